// Lesson05, the simulator course on four new beam weapons: its record values, the targets of its
// four waves, its victory numbers and its step table.
#include "Lesson05.h"

#include "ClassRegistry/ClassAllocator.h"

#include <new>
#include <typeinfo>

// Defines a course almost wholly as data: constant tables describe the pupil's ship, the target
// waves and the steps, and shared simulator classes act on them. CreateMissionScript makes the
// mission, whose constructor takes kTutorialCourse, and that record is built from kSimulatorCourse
// and the ship list. Waves and steps run side by side and meet only in the kill count, so a change
// to the targets of a wave affects the triggers, the waiting steps and the victory number
// together.
REGISTER_CLASS_ALLOCATOR(tLesson05);
REGISTER_SIMULATOR_CLASSES();
REGISTER_CLASS_ALLOCATOR(tLesson05VictoryCondition);

namespace {

using tLesson = tPlayerTeamInitialState;

const tCourseShip kPupilShips[] = {{&typeid(tPlayerTeamShip), "X-TUT2", 0, kShipFlagsFleet}};

// Both containers have the same offset and differ only in their group, 2 and 1, which gives the
// flag values 0x21 and 0x11.
const tSimulatorTarget kContainers[] = {{"N-BOX", 0, -2, kShipFlagWantsGroup | mShipFlagGroup(2)},
                                        {"N-BOX", 0, -2, kShipFlagWantsGroup | mShipFlagGroup(1)}};
const tSimulatorTarget kInterceptor[] = {{"D-INT", 0, -2, kShipFlagWantsGroup | mShipFlagGroup(1)}};
const tSimulatorTarget kUnshielded[] = {{"X-TUT5", 0, -2, kShipFlagWantsGroup | mShipFlagGroup(1)}};
const tSimulatorTarget kSmallShip[] = {{"V-FF", 0, -2, kShipFlagWantsGroup | mShipFlagGroup(1)}};
const tSimulatorWave kWaves[] = {{kContainers, 2}, {kInterceptor, 1}, {kUnshielded, 1}, {kSmallShip, 1}};
// Each entry holds a kill total, the index of the wave it releases and a delay. Totals run over
// the whole course: the two containers of wave 0 make 2 and release wave 1, the interceptor makes
// 3 and releases wave 2. Wave 0 has no entry.
const tWaveTrigger kTriggers[] = {{2, 1, 15.0f}, {3, 2, 15.0f}, {4, 3, 10.0f}};

}  // namespace

// Returns null when memory runs out, because of the nothrow form of new. No pointer is kept here,
// so the object belongs to the caller.
tScript* CreateMissionScript()
{
    return new (std::nothrow) tLesson05;
}

extern const tTutorialCourse kTutorialCourse =
    mSimulatorCourse<tPlayerTeamInitialState, tLesson05VictoryCondition>(kSimulatorCourse, 8, "AI",
                                                                         kPupilShips, 27, 28);

// The 4 and 3 are the lengths of the two arrays, counted by hand. The 5 equals all targets, 2 + 1
// + 1 + 1, and 26 is the closing text, which no step shows.
extern const tSimulatorCourse kSimulatorCourse = {
    45.0f, kWaves, 4, kTriggers, 3, eTargetCount::kKills, 5, 26, 9.0f,
};

const std::vector<tLessonStep<tLesson>>& tPlayerTeamInitialState::mSteps()
{
    using W = tStepWords<tLesson>;
    // Built once, on the first call, and kept, so the returned reference stays valid. Show moves
    // on to the next step by itself but Step does not, so a waiting step needs its own Goto. Step
    // 8 first runs after 10 + 42 = 52 and repeats every 3 until there are 2 kills. The later waits
    // use 3 and 4 because kills are never reset by a step.
    static const std::vector<tLessonStep<tLesson>> steps = {
        W::Show(0, {W::Text(3), W::Alert(2), W::Timer0(3)}),
        W::Show(1, {W::Text(4), W::Timer0(3)}),
        W::Show(2, {W::Text(5), W::Timer0(4)}),
        W::Show(3, {W::Text(10), W::Timer1(12)}),
        W::Show(4, {W::Text(11), W::Timer1(8)}),
        W::Show(5, {W::Flash("PlayerSchem.Weapon12"), W::Text(12), W::Timer1(3)}),
        W::Show(6, {W::Text(13), W::StopFlash("PlayerSchem.Weapon12"), W::Timer1(14)}),
        W::Show(7, {W::Text(14), W::Timer1(5)}),
        W::Step(8,
                {W::IfReached(&tLesson::fKills, 2, {W::Goto(9), W::Timer1(3)}), W::Always({W::Timer1(3)})}),
        W::Show(9, {W::Text(15), W::Timer1(3)}),
        W::Show(10, {W::Flash("PlayerSchem.Weapon13"), W::Cancel(2), W::Text(16), W::Timer1(7)}),
        W::Show(11, {W::Text(17), W::Timer1(12)}),
        W::Show(12, {W::Text(18), W::Timer1(9)}),
        W::Step(13,
                {W::IfReached(&tLesson::fKills, 3, {W::Goto(14), W::Timer1(3)}), W::Always({W::Timer1(3)})}),
        W::Show(14, {W::StopFlash("PlayerSchem.Weapon13"), W::Flash("PlayerSchem.Weapon1"), W::Text(19),
                     W::Timer1(14)}),
        W::Show(15, {W::Text(20), W::Timer1(15)}),
        W::Show(16, {W::Text(21), W::Timer1(8)}),
        W::Step(17, {W::IfSet(&tLesson::fTargetHit,
                              {W::Goto(18), W::StopFlash("PlayerSchem.Weapon1"), W::Timer1(3)}),
                     W::Always({W::Timer1(3)})}),
        W::Show(18, {W::Text(22), W::Timer1(4)}),
        W::Step(19,
                {W::IfReached(&tLesson::fKills, 4, {W::Goto(20), W::Timer1(3)}), W::Always({W::Timer1(3)})}),
        W::Show(20, {W::Flash("PlayerSchem.Weapon3"), W::Flash("PlayerSchem.Weapon4"), W::Text(23),
                     W::Timer1(15)}),
        W::Show(21, {W::Text(24), W::Timer1(10)}),
        W::Show(22, {W::Text(25), W::StopFlash("PlayerSchem.Weapon3"), W::StopFlash("PlayerSchem.Weapon4"),
                     W::Timer1(11)}),
    };
    return steps;
}
