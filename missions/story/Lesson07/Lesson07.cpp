// Lesson07, the simulator course on engine doubling, a heavy energy weapon and multiple-warhead
// missiles: its record values, its two waves, its victory numbers, the lesson's handlers and its
// step table.
#include "Lesson07.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"

#include <new>
#include <typeinfo>

// Sets up a lesson in which ship losses and the pupil's action become flags, and a step table
// reads those flags to decide what to show next. The constant tables describe the target waves and
// the victory, and are bundled into the two course records. When a target is lost, the destroy
// handler sets a flag or starts a short timer; the timer handler then sets the flag and asks for
// the speech timer. Steps that wait on a flag set the speech timer again until the flag is up.
REGISTER_CLASS_ALLOCATOR(tLesson07);
REGISTER_SIMULATOR_CLASSES();
REGISTER_CLASS_ALLOCATOR(tCommand190Victory);

namespace {

using tLesson = tPlayerTeamInitialState;

const tCourseShip kPupilShips[] = {{&typeid(tPlayerTeamShip), "X-TUT1", 0, kShipFlagsFleet}};

const tSimulatorTarget kFrigate[] = {{"V-FF", 0, -2, kShipFlagsFleet}};
const tSimulatorTarget kBoxes[] = {{"N-BOX", 0, -2, kShipFlagsFleet}, {"N-BOX", -2, -2, kShipFlagsFleet}};
// The number beside each array is its length and has to change with it. Together the waves hold 1
// + 2 = 3 ships, the kill count in kSimulatorCourse.
const tSimulatorWave kWaves[] = {{kFrigate, 1}, {kBoxes, 2}};
// Only the first loss brings a wave.
const tWaveTrigger kTriggers[] = {{1, 1, 20.0f}};

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tLesson07;
}

// 30 and 31 are the text indices of the passing and the failing debrief.
extern const tTutorialCourse kTutorialCourse = mSimulatorCourse<tPlayerTeamInitialState, tCommand190Victory>(
    kSimulatorCourse, 7, "AI", kPupilShips, 30, 31);

// The 2 and the 1 after the arrays are the lengths of kWaves and kTriggers, and 29 is the index of
// the closing text.
extern const tSimulatorCourse kSimulatorCourse = {
    130.0f, kWaves, 2, kTriggers, 1, eTargetCount::kKills, 3, 29, 7.0f,
};

// The first loss is marked a second later; the second at once; the third a second later.
void tPlayerTeamInitialState::mOnShipDestroyed(tShipInfo* ship)
{
    // A null ship or one of another team, such as the pupil's own, must not count as a target.
    if (!ship || ship->mGetOwnerTeam() != kTargetTeam) {
        return;
    }
    // Losses are told apart by the flags alone, so the first flag has to be up before a second
    // loss. The wave order helps: the boxes come only after the frigate is gone.
    if (!fFirstTargetDown) {
        mRequestTimer(kTimerKindDefault, kTimerFirstDown, 1.0f);
    } else if (!fSecondTargetDown) {
        // No step waits for this flag; it only separates the second loss from the third, so it
        // needs no timer.
        fSecondTargetDown = true;
    } else if (!fThirdTargetDown) {
        mRequestTimer(kTimerKindDefault, kTimerThirdDown, 1.0f);
    }
}

void tPlayerTeamInitialState::mOnLessonTimer(std::int32_t timer)
{
    // The conditional picks the flag itself, not a copy, so the assignment lands in the member
    // that belongs to the timer.
    if (timer == kTimerFirstDown || timer == kTimerThirdDown) {
        (timer == kTimerFirstDown ? fFirstTargetDown : fThirdTargetDown) = true;
        // Has step 21 or 26 look at the new flag a second later.
        mRequestTimer(kTimerKindDefault, kTimerSpeech, 1.0f);
        return;
    }
    // The other timers belong to the base lesson; without this call the speech timer would end
    // here and the steps would stop.
    tSimulatorLesson::mOnLessonTimer(timer);
}

const std::vector<tLessonStep<tLesson>>& tPlayerTeamInitialState::mSteps()
{
    using W = tStepWords<tLesson>;
    // Built on the first call and shared afterwards, so a step may hold no state of its own. Show
    // is a step without conditions that ends in an advance. In the other steps the order matters:
    // step 10 looks at fActionDone before fNagTimerFired, so a pupil who acts just as the time
    // runs out still goes on to 12.
    static const std::vector<tLessonStep<tLesson>> steps = {
        W::Show(0, {W::Text(3), W::Alert(2), W::Timer0(3)}),
        W::Show(1, {W::Text(4), W::Timer0(3)}),
        W::Show(2, {W::Text(5), W::Timer0(4)}),
        W::Show(3, {W::Text(10), W::Timer1(2)}),
        W::Show(4, {W::Text(11), W::Timer1(14)}),
        W::Show(5, {W::Text(12), W::Timer1(7)}),
        W::Show(6, {W::Text(13), W::Timer1(11)}),
        W::Show(7, {W::Text(14), W::Timer1(9)}),
        W::Show(8, {W::Text(15), W::Flash("A3_OFFICER_ENERGY"), W::Timer1(8)}),
        // The energy panel: one reminder, then the nag timeout fails the pupil.
        W::Step(
            9, {W::IfSet(&tLesson::fActionDone, {W::Clear(&tLesson::fActionDone), W::Goto(12), W::Timer1(1)}),
                W::Always({W::TextOneOf(6, 7), W::Timer1(7), W::Timer(2, 1, kTimerKindOnce), W::Advance()})}),
        W::Step(10, {W::IfSet(&tLesson::fActionDone,
                              {W::Clear(&tLesson::fActionDone), W::Goto(12), W::Timer1(1)}),
                     W::IfSet(&tLesson::fNagTimerFired,
                              {W::Clear(&tLesson::fNagTimerFired), W::Advance(), W::Timer1(1)}),
                     W::Always({W::Timer1(1)})}),
        W::Step(11, {W::IfSet(&tLesson::fActionDone, {W::Goto(12), W::Timer1(1)}), W::Always({W::Lose()})}),
        W::Show(12, {W::Cancel(2), W::Text(16), W::Flash("PLASMA_FIRE"), W::Timer1(12)}),
        W::Show(13, {W::Text(17), W::Timer1(6)}),
        W::Show(14, {W::Text(18), W::Timer1(5)}),
        W::Show(15, {W::Text(19), W::Timer1(3)}),
        W::Show(16, {W::Text(20), W::Timer1(7)}),
        W::Show(17, {W::Text(21), W::Timer1(7)}),
        W::Show(18, {W::Text(22), W::Timer1(12)}),
        W::Show(19, {W::Text(23), W::Timer1(12)}),
        W::Show(20, {W::Text(24), W::Timer1(8)}),
        W::Step(21, {W::IfSet(&tLesson::fFirstTargetDown, {W::Goto(22), W::Timer1(3)}),
                     W::Always({W::Timer1(3)})}),
        W::Show(22, {W::Text(25), W::Timer1(16)}),
        W::Show(23, {W::Text(26), W::Timer1(7)}),
        W::Show(24, {W::Text(27), W::Timer1(10)}),
        W::Show(25, {W::Text(28), W::Timer1(7)}),
        W::Step(26, {W::IfSet(&tLesson::fThirdTargetDown, {W::Goto(27), W::Timer1(3)}),
                     W::Always({W::Timer1(3)})}),
        // Nothing more: the course ends through the victory state.
        W::Show(27, {}),
    };
    return steps;
}
