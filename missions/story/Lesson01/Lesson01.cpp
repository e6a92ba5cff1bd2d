// Lesson01, the fleet course: its record values, teams and ships, the start hooks and hail menu of
// its ships, the lesson's handlers and its step table.
#include "Lesson01.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"

#include <new>
#include <typeinfo>

// Sets up the fleet lesson from tables and moves it along by events. kTutorialCourse gathers the
// teams, ship lists, relations and factory functions, and tLesson01 passes it to its base class.
// Each ship names itself and places its orders in its start hook, and the fleet ships also
// subscribe to events and add a hail entry. The lesson state follows mSteps, whose waiting steps
// read fControlUsed and fBattleOver; its event handlers set these flags.
REGISTER_CLASS_ALLOCATOR(tLesson01);
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tTrevaskTeam);
REGISTER_CLASS_ALLOCATOR(tPropTeam);
REGISTER_CLASS_ALLOCATOR(tThornby);
REGISTER_CLASS_ALLOCATOR(tTarnmoor);
REGISTER_CLASS_ALLOCATOR(tLarkspur);
REGISTER_CLASS_ALLOCATOR(tTrevask);
REGISTER_CLASS_ALLOCATOR(tStarBase18);
REGISTER_CLASS_ALLOCATOR(tPatrolShips);
REGISTER_CLASS_ALLOCATOR(tParagon);
REGISTER_CLASS_ALLOCATOR(tCommand590Victory);

namespace {

using tLesson = tPlayerTeamInitialState;

// kTutorialCourse repeats the lengths of these three ship lists by hand as 3, 3 and 4, so a row
// added or removed here needs its number changed there too.
const tCourseShip kFleetShips[] = {
    {&typeid(tThornby), "V-CA", 0, kShipFlagsFleet},
    {&typeid(tTarnmoor), "V-DD", 0, kShipFlagsFleet},
    {&typeid(tLarkspur), "V-NCL", 0, kShipFlagsFleet},
};
const tCourseShip kOpponentShips[] = {
    {&typeid(tTrevask), "N-D6", 6, kShipFlagWantsGroup},
    {&typeid(tTrevask), "N-F5", 6, kShipFlagWantsGroup},
    {&typeid(tTrevask), "N-E4", 6, kShipFlagWantsGroup},
};
const tCourseShip kPropShips[] = {
    {&typeid(tStarBase18), "V-SB", 19, kShipFlagsFleet},
    {&typeid(tPatrolShips), "V-DD+", 3, kShipFlagsFleet},
    {&typeid(tPatrolShips), "V-POL", 4, kShipFlagsFleet},
    {&typeid(tParagon), "V-BCE", 15, kShipFlagsFleet},
};

// A hexagon around the starbase's cell; the two patrol ships start at opposite corners.
const tRoutePoint kPatrolRoute[] = {{21, 5}, {24, 7}, {24, 9}, {21, 11}, {18, 9}, {18, 7}};

// The fleet's hail menu: "Hail" at level 0 shows the captain's reply and moves on to level 1.
constexpr std::int32_t kHailOption = 48;

}  // namespace

tScript* CreateMissionScript()
{
    // Without memory this returns null instead of throwing.
    return new (std::nothrow) tLesson01;
}

// The nine relation strings form a three by three matrix with "--" on the diagonal, so a fourth
// team would change its shape as well as the name and class lists.
extern const tTutorialCourse kTutorialCourse = {
    9999,
    9999,
    6,
    6,
    {"Player Team", "Team 2", "Team 3"},
    1,
    {&typeid(tPlayerTeam), &typeid(tTrevaskTeam), &typeid(tPropTeam)},
    {"--", "NI", "AI", "AI", "--", "AI", "AI", "AI", "--"},
    {{kFleetShips, 3}, {kOpponentShips, 3}, {kPropShips, 4}},
    -1,
    55,
    56,
    false,
    &mNewLessonState<tPlayerTeamInitialState>,
    &mNewCourseVictory<tCommand590Victory>,
};

void tFleetShip::mAfterRegistered()
{
    tTeamInfo* pupil = fRoster ? fRoster->mGetTeam(kPupilTeam) : nullptr;
    if (!pupil) {
        return;
    }
    // The entry and the level are both keyed by this ship's host ID, which keeps the three
    // captains' menus apart. The entry moves the menu from level 0 to level 1, where this code
    // adds nothing, so the hail is offered once.
    pupil->mAddHailEntry(0, 1, mGetHostID(), kHailOption, mHailReply(), -1, kTextReport);
    pupil->mSetHailLevel(mGetHostID(), 0, -1);
}

void tFleetShip::mStartFleetShip(std::int32_t nameText)
{
    mSetDisplayName(nameText);
    mSubscribe(kEvCode8000 | kEvShipDamaged);
    mMoveTo(-1, -1);
    mSubscribe(kEvTractorLocked);
}

void tThornby::mOnStart()
{
    // These are the steps of mStartFleetShip with text 5, plus a code sent between the name and
    // the subscriptions. A change to the shared steps must be made here as well.
    mSetDisplayName(5);
    mSendCode8000(10);
    mSubscribe(kEvCode8000 | kEvShipDamaged);
    mMoveTo(-1, -1);
    mSubscribe(kEvTractorLocked);
}

void tTarnmoor::mOnStart()
{
    mStartFleetShip(7);
}

void tLarkspur::mOnStart()
{
    mStartFleetShip(6);
}

void tTrevask::mOnStart()
{
    mSetSystem(0, 5);
    for (const std::int32_t option : {9, 6, 5}) {
        mSetOrderOption(option, 0);
    }
}

void tStarBase18::mOnStart()
{
    mSetDisplayName(3);
}

void tPatrolShips::mOnStart()
{
    // The 6 equals the number of points in kPatrolRoute; both patrol ships get the same route.
    mOrder3(22.0f, 6, kPatrolRoute, 10);
    mSendValue8000(12);
}

void tParagon::mOnStart()
{
    mMoveTo(-1, -1);
    mSendValue8000(10);
    mSetDisplayName(4);
}

void tPlayerTeamInitialState::mCountOpponents()
{
    const tTeamInfo* opponents = mTeam(kTargetTeam);
    if (!opponents) {
        return;
    }
    // A captured opponent stays in team 1's list and in play, but another team owns it now: it is
    // out of this battle, or the battle could never end once one opponent is taken.
    for (const tShipInfo* ship : opponents->mGetShipList()) {
        if (ship->mIsInPlay() && ship->mGetOwnerTeam() == opponents->mGetIndex()) {
            return;
        }
    }
    // Reached only when no ship in the list is both in play and still owned by team 1. With two
    // opponents destroyed and the third captured, the loop finds none and the battle ends. The
    // timer is requested here because step 33 may have advanced without one.
    fBattleOver = true;
    mRequestTimer(kTimerKindDefault, kTimerSpeech, 1.0f);
}

void tPlayerTeamInitialState::mOnShipDestroyed(tShipInfo* ship)
{
    // Tests the present owner, so the later destruction of an opponent already captured by another
    // team starts no new count.
    if (mOwnedBy(ship, kTargetTeam)) {
        mCountOpponents();
    }
}

void tPlayerTeamInitialState::mOnShipCaptured(tShipInfo* ship)
{
    const tTeamInfo* opponents = mTeam(kTargetTeam);
    // Tests the starting team, because a captured ship has already changed owner and a test like
    // the one in mOnShipDestroyed would miss it.
    if (ship && opponents && ship->mGetStartTeam() == opponents->mGetIndex()) {
        mCountOpponents();
    }
}

void tPlayerTeamInitialState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/)
{
    if (!ship) {
        return;
    }
    // Exactly 50 does not end the battle; 51 does.
    if (ship->mQueryDamage() > kBattleOverDamage) {
        fBattleOver = true;
    }
    // Asks for the next damage report, so that a ship hit for 20 now can still pass the limit with
    // a later hit.
    ship->mSubscribe(kEvShipDamaged);
}

void tPlayerTeamInitialState::mRunHook(std::int32_t hook)
{
    if (!fRoster) {
        return;
    }
    if (hook == kHookOpponentsHostile) {
        // Step 26 runs this while the instructor is still talking: only the opponents turn
        // hostile. Step 33 later sets the relation in both directions.
        fRoster->mSetRelation(kTargetTeam, kPupilTeam, kRelationWar, kStanceD, 1.0f, eRelationWay::kOneWay);
    } else if (hook == kHookOpenHostility) {
        fRoster->mSetRelation(kPupilTeam, kTargetTeam, kRelationWar, kStanceD, 1.0f, eRelationWay::kBothWays);
    }
}

const std::vector<tLessonStep<tLesson>>& tPlayerTeamInitialState::mSteps()
{
    using W = tStepWords<tLesson>;
    // Built on the first call and then shared, so the steps name flags by member pointer and hold
    // no lesson object. In step 7 the reminder, text 20, returns every 7 seconds until
    // fControlUsed is set. That step leaves the flag set, because step 8 tests it again before it
    // shows text 21 and clears it.
    static const std::vector<tLessonStep<tLesson>> steps = {
        W::Show(0, {W::Text(8), W::Timer0(3)}),
        W::Show(1, {W::Text(9), W::Timer0(3)}),
        W::Show(2, {W::Text(10), W::Timer0(4)}),
        W::Show(3, {W::Text(16), W::Timer1(13)}),
        W::Show(4, {W::Text(17), W::Timer1(8)}),
        W::Show(5, {W::Flash("A3_OFFICER_FLEET"), W::Text(18), W::Timer1(15)}),
        W::Show(6, {W::Flash("A3_OFFICER_FLEET"), W::Text(19), W::Timer1(12)}),
        // The nag has no budget: it repeats until the pupil operates a control.
        W::Step(7, {W::IfSet(&tLesson::fControlUsed, {W::Advance(), W::Timer1(1)}),
                    W::Always({W::Text(20), W::Timer1(7)})}),
        W::Step(8, {W::IfSet(&tLesson::fControlUsed,
                             {W::Text(21), W::Clear(&tLesson::fControlUsed), W::Timer1(22), W::Advance()}),
                    W::Always({W::Timer1(3)})}),
        W::Show(9, {W::Text(22), W::Timer1(10)}),
        W::Show(10, {W::Text(23), W::Timer1(15)}),
        W::Show(11, {W::Text(24), W::Timer1(10)}),
        W::Show(12, {W::Text(25), W::Timer1(20)}),
        W::Show(13, {W::Text(26), W::Timer1(10)}),
        W::Show(14, {W::Text(27), W::Timer1(19)}),
        W::Show(15, {W::Text(28), W::Timer1(7)}),
        W::Show(16, {W::Text(29), W::Timer1(9)}),
        W::Show(17, {W::Text(30), W::Timer1(11)}),
        W::Show(18, {W::Text(31), W::Timer1(14)}),
        W::Show(19, {W::Text(32), W::Timer1(12)}),
        W::Show(20, {W::Flash("A4_FormTight"), W::Text(33), W::Timer1(7)}),
        W::Show(21, {W::Set(&tLesson::fControlUsed), W::Timer1(0.5f)}),
        W::Step(22, {W::IfSet(&tLesson::fControlUsed,
                              {W::Clear(&tLesson::fControlUsed), W::Goto(23), W::Timer1(0.5f)}),
                     W::Always({W::Timer1(3)})}),
        W::Show(23, {W::Text(35), W::Clear(&tLesson::fControlUsed), W::Timer1(12)}),
        W::Show(24, {W::Text(36), W::Timer1(9)}),
        W::Show(25, {W::Text(37), W::Timer1(10)}),
        W::Show(26, {W::Text(38), W::Hook(kHookOpponentsHostile), W::Timer1(23)}),
        W::Show(27, {W::Flash("A4_FireNow"), W::Text(39), W::Timer1(11)}),
        W::Show(28, {W::Text(40), W::Timer1(8)}),
        W::Show(29, {W::Text(41), W::Timer1(16)}),
        W::Show(30, {W::Text(42), W::Timer1(12)}),
        W::Show(31, {W::Text(43), W::Timer1(17)}),
        W::Show(32, {W::Text(44), W::Timer1(17)}),
        // No timer: the battle's end (or a fleet ship badly damaged) moves the lesson on; when the
        // battle is already over, the lesson goes on at once.
        W::Step(33,
                {W::IfSet(&tLesson::fBattleOver, {W::Hook(kHookOpenHostility), W::Advance(), W::Timer1(1)}),
                 W::Always({W::Hook(kHookOpenHostility), W::Advance()})}),
        W::Step(34,
                {W::IfSet(&tLesson::fBattleOver, {W::Advance(), W::Timer1(1)}), W::Always({W::Timer1(7)})}),
        W::Step(35, {W::IfSet(&tLesson::fBattleOver, {W::Text(46), W::Advance(), W::Timer1(7)}),
                     W::Always({W::Timer1(3)})}),
        W::Step(36, {W::Always({W::Win(), W::Advance()})}),
    };
    return steps;
}
