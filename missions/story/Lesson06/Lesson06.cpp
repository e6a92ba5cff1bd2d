// Lesson06, the simulator course on the heavy torpedo, the heavy beam weapon and the lance: its
// record values, the targets of its four waves, its victory numbers and its step table.
#include "Lesson06.h"

#include "ClassRegistry/ClassAllocator.h"

#include <new>
#include <typeinfo>

// Describes a course through constant tables that the shared simulator classes carry out. The
// mission object receives kTutorialCourse, which joins the lesson state, the victory class, the
// pupil's ship and the wave data. Kills drive both the release of new waves and the waiting steps,
// so the two tables have to agree on the totals. The victory class is the one named for Lesson05,
// and it is registered here as well because this course's record uses it.
REGISTER_CLASS_ALLOCATOR(tLesson06);
REGISTER_SIMULATOR_CLASSES();
REGISTER_CLASS_ALLOCATOR(tLesson05VictoryCondition);

namespace {

using tLesson = tPlayerTeamInitialState;

const tCourseShip kPupilShips[] = {{&typeid(tPlayerTeamShip), "X-TUT3", 0, kShipFlagsFleet}};

const tSimulatorTarget kInterceptor[] = {{"J-INT", 0, -2, kShipFlagWantsGroup | mShipFlagGroup(2)}};
// Unlike the offsets in the other waves, these two differ, so the containers do not share one
// position. Both are in group 1.
const tSimulatorTarget kContainers[] = {{"N-BOX", 0, -2, kShipFlagWantsGroup | mShipFlagGroup(1)},
                                        {"N-BOX", -2, 0, kShipFlagWantsGroup | mShipFlagGroup(1)}};
const tSimulatorTarget kFrigate[] = {{"V-FF", 0, -2, kShipFlagWantsGroup | mShipFlagGroup(1)}};
// The last two waves share one target array, so an edit to kFrigate changes both. The second
// number in each pair has to match the length of its array.
const tSimulatorWave kWaves[] = {{kInterceptor, 1}, {kContainers, 2}, {kFrigate, 1}, {kFrigate, 1}};
// Totals count from the start of the course: the interceptor makes 1 and releases wave 1 after 25,
// then its two containers bring the total to 3 and release wave 2 after 15.
const tWaveTrigger kTriggers[] = {{1, 1, 25.0f}, {3, 2, 15.0f}, {4, 3, 10.0f}};

}  // namespace

tScript* CreateMissionScript()
{
    // A failed allocation gives null instead of an exception, so the caller has to expect it.
    return new (std::nothrow) tLesson06;
}

extern const tTutorialCourse kTutorialCourse =
    mSimulatorCourse<tPlayerTeamInitialState, tLesson05VictoryCondition>(kSimulatorCourse, 9, "WD",
                                                                         kPupilShips, 24, 25);

extern const tSimulatorCourse kSimulatorCourse = {
    55.0f, kWaves, 4, kTriggers, 3, eTargetCount::kKills, 4, 23, 8.0f,
};

const std::vector<tLessonStep<tLesson>>& tPlayerTeamInitialState::mSteps()
{
    using W = tStepWords<tLesson>;
    // The timers of steps 0 to 8 add up to 64, when step 9 first looks for 1 kill; it then repeats
    // every 3. Step 14 waits for 3 kills, the interceptor and both containers. Step 18 waits for a
    // hit, not a kill, and no step clears fTargetHit, so a flag already set passes at once. Its
    // Goto leads to 19, past the end of the table.
    static const std::vector<tLessonStep<tLesson>> steps = {
        W::Show(0, {W::Text(3), W::Alert(2), W::Timer0(3)}),
        W::Show(1, {W::Text(4), W::Timer0(3)}),
        W::Show(2, {W::Text(5), W::Timer0(4)}),
        W::Show(3, {W::Text(10), W::Timer1(7)}),
        W::Show(4, {W::Text(11), W::Timer1(9)}),
        W::Show(5, {W::Flash("PlayerSchem.Weapon4"), W::Text(12), W::Timer1(11)}),
        W::Show(6, {W::Text(13), W::Timer1(8)}),
        W::Show(7, {W::Text(14), W::Timer1(10)}),
        W::Show(8, {W::Text(15), W::StopFlash("PlayerSchem.Weapon4"), W::Timer1(9)}),
        W::Step(9,
                {W::IfReached(&tLesson::fKills, 1, {W::Goto(10), W::Timer1(3)}), W::Always({W::Timer1(3)})}),
        W::Show(10, {W::Flash("PlayerSchem.Weapon3"), W::Text(16), W::Timer1(9)}),
        W::Show(11, {W::Cancel(2), W::Text(17), W::Timer1(11)}),
        W::Show(12, {W::Text(18), W::Timer1(5)}),
        W::Show(13, {W::Text(19), W::StopFlash("PlayerSchem.Weapon3"), W::Timer1(15)}),
        W::Step(14,
                {W::IfReached(&tLesson::fKills, 3, {W::Goto(15), W::Timer1(3)}), W::Always({W::Timer1(3)})}),
        W::Show(15, {W::Flash("PlayerSchem.Weapon1"), W::Text(20), W::Timer1(11)}),
        W::Show(16, {W::Text(21), W::Timer1(6)}),
        W::Show(17, {W::Text(22), W::StopFlash("PlayerSchem.Weapon1"), W::Timer1(4)}),
        W::Step(18, {W::IfSet(&tLesson::fTargetHit, {W::Goto(19), W::Timer1(3)}), W::Always({W::Timer1(3)})}),
    };
    return steps;
}
