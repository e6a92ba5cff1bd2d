// Lesson02, the weapons course: its record values, teams and ships, the start hooks of its ships,
// the lesson's handlers and timers, and its step table.
#include "Lesson02.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"

#include <new>
#include <typeinfo>

// Puts the weapons course together and runs it. CreateMissionScript hands out a tLesson02 built on
// kTutorialCourse, the record that names the teams, ships, texts and the factories for lesson
// state and victory. The ships' start hooks subscribe to events, and the handlers of
// tPlayerTeamInitialState turn those events into flags or end the lesson for early fire. The step
// table reads the flags, and its timers set the pace: a step that still waits sets its timer again
// and is run once more. Distance and mine stock are polled through mOnLessonTimer and mRunHook.
REGISTER_CLASS_ALLOCATOR(tLesson02);
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tTargetTeam);
REGISTER_CLASS_ALLOCATOR(tPropTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerTeamShip);
REGISTER_CLASS_ALLOCATOR(tTargetTeamShip);
REGISTER_CLASS_ALLOCATOR(tStarBase3);
REGISTER_CLASS_ALLOCATOR(tPatrolShips);
REGISTER_CLASS_ALLOCATOR(tVisitorShip);
REGISTER_CLASS_ALLOCATOR(tParagon);
REGISTER_CLASS_ALLOCATOR(tWeapons380Victory);

namespace {

using tLesson = tPlayerTeamInitialState;

// The pupil has a single ship, so mFirstInPlay(kPupilTeam) in the timer and the hook can mean no
// other.
const tCourseShip kPupilShips[] = {{&typeid(tPlayerTeamShip), "V-DD", 0, kShipFlagsFleet}};
// Also a single ship: the handlers test only the owning team, so a second ship here would satisfy
// fTargetHit and fTargetDestroyed just as well.
const tCourseShip kTargetShips[] = {{&typeid(tTargetTeamShip), "V-FSPH", 6, kShipFlagsFleet}};
const tCourseShip kPropShips[] = {
    {&typeid(tStarBase3), "V-SB", 19, kShipFlagsFleet},
    {&typeid(tPatrolShips), "V-NCL", 2, kShipFlagsFleet},
    {&typeid(tVisitorShip), "V-CA", 15, kShipFlagsFleet},
    {&typeid(tParagon), "V-BCE", 18, kShipFlagsFleet},
};

// A hexagon around the starbase's cell.
const tRoutePoint kPatrolRoute[] = {{12, 9}, {9, 11}, {6, 9}, {6, 5}, {9, 3}, {12, 5}};

}  // namespace

tScript* CreateMissionScript()
{
    // Running out of memory gives null here instead of an exception, so the caller has to be ready
    // for null.
    return new (std::nothrow) tLesson02;
}

// Each ship list stands beside a count written by hand (1, 1 and 4), which has to change with its
// array, as a count that is too large would lead past the end. The relation codes are a three by
// three table in row order with "--" on the diagonal. 47 and 48 are the indexes of the passing and
// failing debriefs in the text table. The last two entries are function pointers that create the
// lesson state and the victory condition.
extern const tTutorialCourse kTutorialCourse = {
    0,
    99,
    0x7FFF,
    4,
    {"Team 1", "Team 2", "Team 3"},
    0x3DFFFF,
    {&typeid(tPlayerTeam), &typeid(tTargetTeam), &typeid(tPropTeam)},
    {"--", "WD", "AI", "AI", "--", "AI", "AI", "AI", "--"},
    {{kPupilShips, 1}, {kTargetShips, 1}, {kPropShips, 4}},
    -1,
    47,
    48,
    true,
    &mNewLessonState<tPlayerTeamInitialState>,
    &mNewCourseVictory<tWeapons380Victory>,
};

// The kEvCode8000 subscription feeds fControlUsed, on which steps 8, 11, 12 and 24 wait without a
// time limit. Stores reports are left out here because mRunHook subscribes to them before each
// query.
void tPlayerTeamShip::mOnStart()
{
    mSetDisplayName(3);
    mSubscribe(kEvCode8000);
    mMoveTo(-1, -1);
    mSubscribe(kEvTractorLocked);
}

// The damage subscription is what lets a hit on this ship reach mOnShipDamaged and set fTargetHit;
// step 23 waits for that flag.
void tTargetTeamShip::mOnStart()
{
    mSubscribe(kEvShipDamaged);
    for (const std::int32_t store : {20, 19, 27}) {
        mSetStoresFlag(store, 0, 0);
    }
    mSetStores0(3, 4);
}

void tStarBase3::mOnStart()
{
    mSetDisplayName(4);
}

void tPatrolShips::mOnStart()
{
    mSetDisplayName(6);
    // The 6 matches the six points of kPatrolRoute, so the two have to change together.
    mOrder3(22.0f, 6, kPatrolRoute, 10);
    // Damage to this ship matters only until fFireAllowed is set: up to then it ends in the
    // reprimand, and afterwards the owner test in mOnShipDamaged drops it.
    mSubscribe(kEvShipDamaged);
}

void tVisitorShip::mOnStart()
{
    mSetDisplayName(7);
    mMoveTo(11, 8);
}

void tParagon::mOnStart()
{
    mSetDisplayName(5);
}

// Until step 22 sets fFireAllowed, a damage report for whichever ship counts as early fire, and
// the attacker is not looked at. A hit on the patrolling ship during step 20 therefore shows text
// 44 and calls mFiredEarly, while the same hit during step 23 changes nothing.
void tPlayerTeamInitialState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/)
{
    if (!fFireAllowed) {
        mShow(kFiredEarlyText, kTextReport);
        mFiredEarly();
    } else if (mOwnedBy(ship, kTargetTeam)) {
        fTargetHit = true;
    }
}

// The owner test comes first, so the loss of a ship from another team has no effect here.
// Permission to hit and permission to destroy are separate: fFireAllowed comes in step 22 but
// fKillAllowed only in step 25, so a target destroyed during step 23 still brings the reprimand.
void tPlayerTeamInitialState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!mOwnedBy(ship, kTargetTeam)) {
        return;
    }
    if (fKillAllowed) {
        fTargetDestroyed = true;
    } else {
        mShow(kFiredEarlyText, kTextReport);
        mFiredEarly();
    }
}

// Detects a laid mine as a drop in stock. fMineCount starts at 0, so a first report of 5 is not
// lower and becomes the baseline; a later report of 4 is lower and sets fMineLaid. Step 30 asks
// for that first report before step 31 tells the pupil to lay a mine, and without it there would
// be no baseline to fall below.
void tPlayerTeamInitialState::mOnStoresReport(tShipInfo* /*ship*/, std::int32_t /*report*/,
                                              std::int32_t store, std::int32_t /*value*/, std::int32_t count)
{
    // Counts of other stores must not reach fMineCount, or a smaller stock of something else would
    // pass for a laid mine.
    if (store != kMineStore) {
        return;
    }
    if (count < fMineCount) {
        fMineLaid = true;
    } else {
        fMineCount = count;
    }
}

// Serves the two timers the lesson adds. Step 12 starts the proximity timer with a delay of 20;
// from then on it sets itself again every 3 until the pupil is closer than kGroundsDistance. A
// distance of exactly 55 still counts as outside.
void tPlayerTeamInitialState::mOnLessonTimer(std::int32_t timer)
{
    if (timer == kTimerProximity) {
        const tTeamInfo* targets = mTeam(kTargetTeam);
        const tShipInfo* freighter =
            targets && targets->mCountOwnedShipsInPlay() != 0 ? mFirstInPlay(kTargetTeam) : nullptr;
        const tShipInfo* pupil = mFirstInPlay(kPupilTeam);
        const float distance = pupil ? pupil->mQueryDistanceToShip(freighter) : 0.0f;
        if (distance < kGroundsDistance) {
            fInGrounds = true;
            mRequestTimer(kTimerKindDefault, kTimerSpeech, 3.0f);
            // Moves the lesson past the nag steps 13 to 15 directly, without waiting for one of
            // them to see fInGrounds. The speech timer requested just before then brings up step
            // 16.
            fStep = 16;
        } else {
            mRequestTimer(kTimerKindDefault, kTimerProximity, 3.0f);
        }
    } else if (timer == kTimerNag) {
        // Only step 28 reads this flag; it clears it and moves on to step 29, where a control
        // still unused loses the lesson.
        fNagDue = true;
    }
}

// Called for the Hook actions of steps 30 and 32. With no pupil ship in play nothing is asked, and
// step 32 simply tries again after its timer of 2.
void tPlayerTeamInitialState::mRunHook(std::int32_t hook)
{
    if (hook == kHookQueryMines) {
        // The answer is a stores report, which the pupil's ship hears of only while subscribed:
        // each query subscribes first, as each report clears the bit.
        if (tShipInfo* pupil = mFirstInPlay(kPupilTeam)) {
            pupil->mSubscribe(kEvStoresReport);
            pupil->mQueryStores(kMineStore);
        }
    }
}

// The table is built on the first call and the same vector is returned from then on. Each entry's
// number equals its position, 0 to 34, and Goto and the direct fStep = 16 in mOnLessonTimer refer
// to these numbers, so inserting a step means renumbering those targets as well.
const std::vector<tLessonStep<tLesson>>& tPlayerTeamInitialState::mSteps()
{
    using W = tStepWords<tLesson>;
    constexpr std::int32_t kReminder = kTimerKindOnce;
    // Show is a step with one unconditional branch that also advances, while Step spells out its
    // branches and must advance or jump by itself. Step 8 polls: its last branch sets timer 1 for
    // 1 and stays, until fControlUsed lets it show text 21 and go on. Branches that act on
    // fControlUsed clear it, or leave that to step 30, so that one click does not also satisfy a
    // later wait. Texts 42 and 43 are played in reverse, 43 in step 32 and 42 in step 33.
    static const std::vector<tLessonStep<tLesson>> steps = {
        W::Show(0, {W::Text(8), W::Timer0(3)}),
        W::Show(1, {W::Text(9), W::Timer0(3)}),
        W::Show(2, {W::Text(10), W::Timer0(4)}),
        W::Show(3, {W::Text(16), W::Timer1(7)}),
        W::Show(4, {W::Text(17), W::Timer1(12)}),
        W::Show(5, {W::Text(18), W::Timer1(6)}),
        W::Show(6, {W::Text(19), W::Timer1(12)}),
        W::Show(7, {W::Text(20), W::Flash("A5_WEAPONS_SELECT"), W::Timer1(7)}),
        W::Step(8, {W::IfSet(&tLesson::fControlUsed,
                             {W::Text(21), W::Clear(&tLesson::fControlUsed), W::Timer1(7), W::Advance()}),
                    W::Always({W::Timer1(1)})}),
        W::Show(9, {W::Text(22), W::Timer1(10)}),
        W::Show(10, {W::Text(23), W::Flash("PlayerSchem.Weapon1"), W::Timer1(16)}),
        W::Step(11, {W::IfSet(&tLesson::fControlUsed,
                              {W::Text(24), W::Flash("PlayerSchem.Weapon2"), W::Clear(&tLesson::fControlUsed),
                               W::Timer1(5), W::Advance()}),
                     W::Always({W::Timer1(7)})}),
        W::Step(12, {W::IfSet(&tLesson::fControlUsed, {W::Text(25), W::Clear(&tLesson::fControlUsed),
                                                       W::Goto(13), W::Timer(kTimerProximity, 20)}),
                     W::Always({W::Timer1(1)})}),
        // The nag chain for a pupil who stays out of the grounds. Step 12 leaves it to the
        // proximity check, which jumps to step 16, so the chain runs only if it is reached.
        W::Step(13, {W::IfSet(&tLesson::fInGrounds, {W::Goto(16), W::Timer1(6)}),
                     W::Always({W::Text(26), W::Timer1(2, kReminder), W::Advance()})}),
        W::Step(14, {W::IfSet(&tLesson::fInGrounds, {W::Goto(16), W::Timer1(6)}),
                     W::Always({W::Text(34), W::Timer1(1.5f, kReminder), W::Advance()})}),
        W::Step(15, {W::IfSet(&tLesson::fInGrounds, {W::Goto(16), W::Timer1(3)}), W::Always({W::Lose()})}),
        W::Show(16, {W::Text(27), W::Timer1(9)}),
        W::Show(17, {W::Text(28), W::Timer1(7)}),
        W::Show(18, {W::Text(29), W::Timer1(17)}),
        W::Show(19, {W::Text(30), W::Timer1(16)}),
        W::Show(20, {W::Text(31), W::Timer1(12)}),
        W::Show(21, {W::Timer1(0.5f)}),
        W::Show(22, {W::Text(33), W::Set(&tLesson::fFireAllowed), W::Timer1(12)}),
        W::Step(23, {W::IfSet(&tLesson::fTargetHit,
                              {W::Text(35), W::Flash("A6_FUSION_OVERLOAD"), W::Clear(&tLesson::fControlUsed),
                               W::Timer1(14), W::Advance()}),
                     W::Always({W::Timer1(7)})}),
        W::Step(24, {W::IfSet(&tLesson::fControlUsed,
                              {W::Text(36), W::Clear(&tLesson::fControlUsed), W::Timer1(7), W::Advance()}),
                     W::Always({W::Timer1(3)})}),
        W::Show(25, {W::Set(&tLesson::fKillAllowed), W::Text(37), W::Timer1(9)}),
        W::Step(26, {W::IfSet(&tLesson::fTargetDestroyed,
                              {W::Text(38), W::Flash("A3_OFFICER_WEAPONS"), W::Clear(&tLesson::fControlUsed),
                               W::Timer1(17), W::Advance()}),
                     W::Always({W::Timer1(3)})}),
        W::Step(27, {W::IfSet(&tLesson::fControlUsed, {W::Goto(30), W::Timer1(1)}),
                     W::Always({W::Text(39), W::Timer1(1, kReminder), W::Timer(kTimerNag, 1, kReminder),
                                W::Advance()})}),
        W::Step(28, {W::IfSet(&tLesson::fControlUsed, {W::Goto(30), W::Timer1(1)}),
                     W::IfSet(&tLesson::fNagDue, {W::Clear(&tLesson::fNagDue), W::Timer1(1), W::Advance()}),
                     W::Always({W::Timer1(1)})}),
        W::Step(29, {W::IfSet(&tLesson::fControlUsed, {W::Goto(30), W::Timer1(3)}), W::Always({W::Lose()})}),
        W::Show(30, {W::Text(40), W::Clear(&tLesson::fControlUsed), W::Hook(kHookQueryMines), W::Timer1(7)}),
        W::Show(31, {W::Text(41), W::Flash("A3_WEAPONS_LAYMINE"), W::Timer1(0.5f, kReminder)}),
        W::Step(32, {W::IfSet(&tLesson::fMineLaid, {W::StopFlash("A3_WEAPONS_LAYMINE"), W::Text(43),
                                                    W::Timer1(1, kReminder), W::Advance()}),
                     W::Always({W::Hook(kHookQueryMines), W::Timer1(2)})}),
        W::Show(33, {W::Text(42), W::Timer1(7)}),
        W::Step(34, {W::Always({W::Text(46), W::Win()})}),
    };
    return steps;
}
