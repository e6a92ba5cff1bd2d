// Lesson03, the science course: its record values, teams and ships, the start hooks of its ships,
// the lesson's handlers, its deep-scan watch and its step table.
#include "Lesson03.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"

#include <new>
#include <typeinfo>

// Sets up a guided lesson and decides when it moves on, is won or is lost. The course record names
// teams and ships by type and hands over the factories for the lesson state and the victory
// condition. Ships subscribe to events when they start, and the handlers turn those events into
// flags and a count, which the step table tests when a step runs. Steps 22, 33 and 34 request no
// timer: there a handler raises fStep itself, so handlers and table must agree on the step
// numbers.
REGISTER_CLASS_ALLOCATOR(tLesson03);
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tTargetTeam);
REGISTER_CLASS_ALLOCATOR(tPropTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerTeamShip);
REGISTER_CLASS_ALLOCATOR(tTargetTeamShip);
REGISTER_CLASS_ALLOCATOR(tSpecialTargetTeamShip);
REGISTER_CLASS_ALLOCATOR(tCorvath);
REGISTER_CLASS_ALLOCATOR(tKestrowShip);
REGISTER_CLASS_ALLOCATOR(tDryDocks);
REGISTER_CLASS_ALLOCATOR(tScience310Victory);

namespace {

using tLesson = tPlayerTeamInitialState;

const tCourseShip kPupilShips[] = {{&typeid(tPlayerTeamShip), "V-FF", 0, kShipFlagsFleet}};
// Boxes J, K, L and M, then the spare-parts box N: the last of team 1's list.
const tCourseShip kBoxShips[] = {
    {&typeid(tTargetTeamShip), "V-BOX", 3, kShipFlagsFleet},
    {&typeid(tTargetTeamShip), "V-BOX", 4, kShipFlagsFleet},
    {&typeid(tTargetTeamShip), "V-BOX", 5, kShipFlagsFleet},
    {&typeid(tTargetTeamShip), "V-BOX", 6, kShipFlagsFleet},
    {&typeid(tSpecialTargetTeamShip), "V-BOX", 7, kShipFlagsFleet},
};
const tCourseShip kPropShips[] = {
    {&typeid(tCorvath), "PL3", 19, 0},    {&typeid(tKestrowShip), "V-DD", 14, 0},
    {&typeid(tDryDocks), "V-FRD", 12, 0}, {&typeid(tDryDocks), "V-FRD", 13, 0},
    {&typeid(tShipInfo), "V-DN", 11, 0},  {&typeid(tShipInfo), "V-CA", 12, 0},
};

// Transfers of this code bring the spare parts aboard.
constexpr std::int32_t kTransferCode = 2;

}  // namespace

// With std::nothrow a failed allocation gives the caller a null pointer instead of an exception.
tScript* CreateMissionScript()
{
    return new (std::nothrow) tLesson03;
}

// A const at namespace scope has internal linkage by default; extern makes the record visible to
// other translation units. The counts beside the ship arrays (1, 5 and 6) are written by hand and
// must change with the arrays. 46 and 47 are the indexes of the passing and failing debriefs.
extern const tTutorialCourse kTutorialCourse = {
    9999,
    9999,
    6,
    3,
    {"Team 1", "Team 2", "Team 3"},
    0x3DFFFF,
    {&typeid(tPlayerTeam), &typeid(tTargetTeam), &typeid(tPropTeam)},
    {"--", "WD", "AI", "AI", "--", "AI", "AI", "AI", "--"},
    {{kPupilShips, 1}, {kBoxShips, 5}, {kPropShips, 6}},
    0,
    46,
    47,
    true,
    &mNewLessonState<tPlayerTeamInitialState>,
    &mNewCourseVictory<tScience310Victory>,
};

void tPlayerTeamShip::mOnStart()
{
    // The argument is an index into the mission's texts: 3 is "Tiverton". The props use 4, 5 and 6
    // in the same way, so moving those texts renames the ships.
    mSetDisplayName(3);
    mSetStores0(2, 3);
    mSubscribe(kEvCode8000 | kEvCode400 | kEvScan | kEvShipTransfer | kEvTractorReleased | kEvTractorLocked);
}

void tTargetTeamShip::mOnStart()
{
    mSubscribe(kEvShipDamaged);
}

void tSpecialTargetTeamShip::mOnStart()
{
    mSubscribe(kEvShipDamaged);
    mSetStores(2, 1, 1);  // one spare part aboard
}

void tCorvath::mOnStart()
{
    mSetDisplayName(5);
}

void tKestrowShip::mOnStart()
{
    mSetDisplayName(4);
}

void tDryDocks::mOnStart()
{
    mSetDisplayName(6);
}

// Treats a hit as firing early until step 34 sets fFireAllowed. The damaged ship's owner is not
// checked: the boxes subscribe to kEvShipDamaged in their start hooks, and a prop given the same
// subscription would count as well.
void tPlayerTeamInitialState::mOnShipDamaged(tShipInfo* /*ship*/, tShipInfo* /*attacker*/,
                                             std::int32_t /*kind*/)
{
    if (!mTeam(kTargetTeam) || fFireAllowed) {
        return;
    }
    mShow(kFiredEarlyText, kTextReport);
    mFiredEarly();
}

// A box lost before fFireAllowed counts as firing early; one lost later moves the lesson on if
// fHolding is set and otherwise changes nothing. Example: a lock at step 33 sets fHolding and
// leads to step 34, which allows fire; the loss of the box then leads to step 35, which wins.
void tPlayerTeamInitialState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!mOwnedBy(ship, kTargetTeam)) {
        return;
    }
    if (!fFireAllowed) {
        mShow(kFiredEarlyText, kTextReport);
        mFiredEarly();
    } else if (fHolding) {
        mRequestTimer(kTimerKindDefault, kTimerSpeech, 1.0f);
        // Cleared so that a second box lost before another lock cannot raise fStep past the
        // closing step 35.
        fHolding = false;
        ++fStep;
    }
}

// Notes whether the scan is on and leaves the judging to the watch timer, which mOnLessonTimer
// keeps going. A zero scanFlag requests the timer too, but mWatchScan is not run while fScanning
// is false.
void tPlayerTeamInitialState::mOnScan(tShipInfo* ship, std::uint8_t scanFlag)
{
    fScanning = scanFlag != 0;
    if (ship) {
        ship->mSubscribe(kEvScan);
    }
    mRequestTimer(kTimerKindOnce, kTimerScanWatch, 0.75f);
}

// Compares host IDs, because mQueryCounterpart gives an ID and not a ship pointer. The flag
// latches: a later report about something else leaves it set, so steps 17 to 19 can read it when
// their own timers run.
void tPlayerTeamInitialState::mOnCode400(tShipInfo* ship)
{
    const tShipInfo* pupil = mFirstShip(kPupilTeam);
    const tTeamInfo* boxes = mTeam(kTargetTeam);
    if (pupil && boxes) {
        const std::int32_t counterpart = pupil->mQueryCounterpart();
        const std::vector<tShipInfo*>& list = boxes->mGetShipList();
        for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(kBoxes); ++i) {
            if (list[i]->mGetHostID() == counterpart) {
                fProbeOnBox = true;
            }
        }
    }
    // Each link report clears the subscription: a probe that reached something else first does
    // not keep the next one, on a box, from being reported.
    if (ship) {
        ship->mSubscribe(kEvCode400);
    }
}

void tPlayerTeamInitialState::mOnTractorLocked(tShipInfo* other, tShipInfo* /*ship*/)
{
    if (mOwnedBy(other, kTargetTeam)) {
        // The step test keeps a lock made earlier, or repeated during step 34, from moving the
        // lesson on; such a lock just sets fHolding.
        if (fStep == 33) {
            mRequestTimer(kTimerKindDefault, kTimerSpeech, 1.0f);
            ++fStep;
        }
        fHolding = true;
    }
    if (mOwnedBy(other, kPropTeam)) {
        mShow(kForbiddenActText, kTextReport);
        mChangeOutcome(eStepOp::kLose);
    }
    if (tShipInfo* pupil = mFirstShip(kPupilTeam)) {
        pupil->mSubscribe(kEvTractorLocked);
    }
}

void tPlayerTeamInitialState::mOnTractorReleased(tShipInfo* /*other*/, tShipInfo* ship)
{
    fHolding = false;
    if (ship) {
        ship->mSubscribe(kEvTractorReleased);
    }
}

// Counts from the start of the lesson and is not reset here. Steps 12 to 14 compare the count with
// exactly 1, so neither 0 nor 2 passes.
void tPlayerTeamInitialState::mOnCode8000()
{
    ++fControlCount;
    if (tShipInfo* pupil = mFirstShip(kPupilTeam)) {
        pupil->mSubscribe(kEvCode8000);
    }
}

// A transfer counts when the pupil's ship comes first and the code is kTransferCode. Another
// transfer renews the subscription, so it does not use up the pupil's chance; after the right one
// fTransferDone stays set and no further report is needed.
void tPlayerTeamInitialState::mOnShipTransfer(tShipInfo* first, tShipInfo* /*second*/, std::int32_t code)
{
    tShipInfo* pupil = mFirstShip(kPupilTeam);
    if (pupil && first == pupil && code == kTransferCode) {
        fTransferDone = true;
    } else if (pupil) {
        pupil->mSubscribe(kEvShipTransfer);
    }
}

void tPlayerTeamInitialState::mWatchScan()
{
    const tShipInfo* pupil = mFirstShip(kPupilTeam);
    const tTeamInfo* boxes = mTeam(kTargetTeam);
    if (!pupil || !boxes) {
        return;
    }
    const std::int32_t counterpart = pupil->mQueryCounterpart();
    const std::vector<tShipInfo*>& list = boxes->mGetShipList();
    // fScanned is indexed by place in the ship list, so the second bound keeps i within its kBoxes
    // entries should the list be longer.
    for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(kBoxes); ++i) {
        const tShipInfo* box = list[i];
        // The range limit is exclusive: a distance of 9.9 counts, 10.0 does not.
        if (box->mGetHostID() != counterpart || fScanned[i] ||
            pupil->mQueryDistanceToShip(box) >= kScanRange) {
            continue;
        }
        // Marked before the report, so the repeating watch does not show the same result again and
        // the parts box cannot raise fStep twice.
        fScanned[i] = true;
        if (dynamic_cast<const tSpecialTargetTeamShip*>(box)) {
            mShow(kPartsBoxText, kTextScanNotice);
            fPartsFound = true;
            // From step 22 this gives 23. The timer requested next is what runs that step, as step
            // 22 requests none.
            ++fStep;
            mRequestTimer(kTimerKindDefault, kTimerSpeech, 2.0f);
        } else {
            mShow(kEmptyBoxText, kTextScanNotice);
        }
        return;
    }
}

void tPlayerTeamInitialState::mOnLessonTimer(std::int32_t timer)
{
    if (timer == kTimerScanWatch) {
        if (fScanning) {
            mWatchScan();
        }
        // Tested after mWatchScan, so the pass that finds the parts is the last to request
        // another. Until then the watch repeats even with the scan off, and picks up a scan that
        // is switched on again.
        if (!fPartsFound) {
            mRequestTimer(kTimerKindOnce, kTimerScanWatch, 0.5f);
        }
    } else if (timer == kTimerNag) {
        fNagDue = true;
    }
}

// Step 0 runs this through W::Hook. Another hook number, or no pupil ship, leaves everything as it
// is.
void tPlayerTeamInitialState::mRunHook(std::int32_t hook)
{
    if (hook == kHookScienceStores) {
        if (tShipInfo* pupil = mFirstShip(kPupilTeam)) {
            for (const std::int32_t store : {49, 50}) {
                pupil->mSetStoresFlag(store, 0, 0);
            }
        }
    }
}

const std::vector<tLessonStep<tLesson>>& tPlayerTeamInitialState::mSteps()
{
    using W = tStepWords<tLesson>;
    constexpr std::int32_t kReminder = kTimerKindOnce;
    // Built on the first call and shared afterwards; the rows hold member pointers, not flag
    // values. Show rows advance by themselves, Step rows where they say so. Example: with no
    // control operation, step 12 shows text 24, starts the nag timer with 1 and waits 11; step 13
    // finds fNagDue, clears it and advances; step 14 loses. With a count of 1, these steps go to
    // 15, which cancels the nag timer.
    static const std::vector<tLessonStep<tLesson>> steps = {
        W::Show(0, {W::Hook(kHookScienceStores), W::Text(7), W::Timer0(3)}),
        W::Show(1, {W::Text(8), W::Timer0(3)}),
        W::Show(2, {W::Text(9), W::Timer0(4)}),
        W::Show(3, {W::Text(15), W::Timer1(10)}),
        W::Show(4, {W::Text(16), W::Timer1(6)}),
        W::Show(5, {W::Text(17), W::Timer1(9)}),
        W::Show(6, {W::Text(20), W::Timer1(17)}),
        W::Show(7, {W::Text(21), W::Timer1(13)}),
        W::Show(8, {W::Text(18), W::Timer1(15)}),
        W::Show(9, {W::Text(19), W::Timer1(8)}),
        W::Show(10, {W::Text(22), W::Timer1(7)}),
        W::Show(11, {W::Text(23), W::Flash("A3_OFFICER_SCIENCE"), W::Timer1(11)}),
        // The science panel's nag chain: exactly one control operation passes.
        W::Step(12,
                {W::IfCount(&tLesson::fControlCount, 1, {W::Goto(15), W::Timer1(4)}),
                 W::Always({W::Text(24), W::Timer(kTimerNag, 1, kReminder), W::Timer1(11), W::Advance()})}),
        W::Step(13, {W::IfCount(&tLesson::fControlCount, 1, {W::Goto(15), W::Timer1(1)}),
                     W::IfSet(&tLesson::fNagDue, {W::Clear(&tLesson::fNagDue), W::Timer1(1), W::Advance()}),
                     W::Always({W::Timer1(1)})}),
        W::Step(14, {W::IfCount(&tLesson::fControlCount, 1, {W::Goto(15), W::Timer1(1)}),
                     W::Always({W::Lose()})}),
        W::Show(15, {W::Timer(kTimerNag, 0.1f, kTimerCancel), W::Text(25), W::Timer1(19)}),
        W::Show(16, {W::Text(26), W::Flash("A3_SCIENCE_PROBE_FIRE"), W::Timer1(16)}),
        // The probe's nag chain.
        W::Step(17,
                {W::IfSet(&tLesson::fProbeOnBox, {W::Goto(20), W::Timer1(1)}),
                 W::Always({W::Text(27), W::Timer1(1), W::Timer(kTimerNag, 1, kReminder), W::Advance()})}),
        W::Step(18, {W::IfSet(&tLesson::fProbeOnBox, {W::Goto(20), W::Timer1(1)}),
                     W::IfSet(&tLesson::fNagDue, {W::Clear(&tLesson::fNagDue), W::Timer1(1), W::Advance()}),
                     W::Always({W::Timer1(1)})}),
        W::Step(19, {W::IfSet(&tLesson::fProbeOnBox, {W::Goto(20), W::Timer1(1)}), W::Always({W::Lose()})}),
        W::Show(20, {W::Timer(kTimerNag, 0.1f, kTimerCancel), W::StopFlash("A3_SCIENCE_PROBE_FIRE"),
                     W::Text(28), W::Timer1(13)}),
        W::Show(21, {W::Text(29), W::Timer1(20)}),
        // No timer: the deep-scan watch moves the lesson on once the spare parts are found.
        W::Step(22, {W::Always({W::Text(30)})}),
        W::Show(23, {W::Text(33), W::Flash("PlayerSchem.Transporter"), W::Timer1(13)}),
        W::Show(24, {W::Text(34), W::Timer1(1.3f, kReminder)}),
        // The transporter's nag never fails.
        W::Step(25, {W::IfSet(&tLesson::fTransferDone, {W::Goto(28), W::Timer1(4)}),
                     W::Always({W::Text(35), W::Timer1(7), W::Advance()})}),
        W::Step(26, {W::IfSet(&tLesson::fTransferDone, {W::Goto(28), W::Timer1(1)}),
                     W::Always({W::Timer1(1), W::Advance()})}),
        W::Step(27,
                {W::IfSet(&tLesson::fTransferDone, {W::Goto(28), W::Timer1(1)}), W::Always({W::Timer1(1)})}),
        W::Show(28, {W::Text(36), W::Timer1(4)}),
        W::Show(29, {W::Text(37), W::Flash("TRANSPORT_BOMB"), W::Timer1(14)}),
        W::Show(30, {W::Text(38), W::Timer1(6)}),
        W::Show(31, {W::StopFlash("TRANSPORT_BOMB"), W::Text(39), W::Timer1(7)}),
        W::Show(32, {W::Text(40), W::Flash("PlayerSchem.Tractor"), W::Timer1(13)}),
        // No timer: a tractor lock on a box moves the lesson on.
        W::Step(33, {W::Always({W::Text(41)})}),
        // No timer: a box destroyed while held moves the lesson on.
        W::Step(34, {W::Always({W::Text(42), W::Set(&tLesson::fFireAllowed)})}),
        W::Step(35, {W::Always({W::Text(45), W::Win()})}),
    };
    return steps;
}
