// Lesson09, the simulator course on two plasma torpedo variants with a frigate as its examination:
// its record values, its one wave, its victory numbers and its step table.
#include "Lesson09.h"

#include "ClassRegistry/ClassAllocator.h"

#include <new>
#include <typeinfo>

// Sets up a simulator course from constant tables: the pupil's single ship, one wave holding one
// frigate, the course record and fourteen lesson steps. The steps only talk, flash weapon buttons
// and set timers; none of them tests a condition or ends the course. The end is left to the
// victory state, which works from the numbers in kSimulatorCourse. Text numbers in the steps and
// records are indexes into the lesson's text table, so both must change together.
REGISTER_CLASS_ALLOCATOR(tLesson09);
REGISTER_SIMULATOR_CLASSES();
REGISTER_CLASS_ALLOCATOR(tLesson09VictoryCondition);

namespace {

using tLesson = tPlayerTeamInitialState;

const tCourseShip kPupilShips[] = {{&typeid(tPlayerTeamShip), "X-TUT4", 0, kShipFlagsFleet}};

// The group flags combine to 0x21, the value the data test expects for this frigate.
const tSimulatorTarget kFrigate[] = {{"V-FF", 0, -2, kShipFlagWantsGroup | mShipFlagGroup(2)}};
const tSimulatorWave kWaves[] = {{kFrigate, 1}};

}  // namespace

tScript* CreateMissionScript()
{
    // With nothrow, a failed allocation returns null instead of throwing out of the factory.
    return new (std::nothrow) tLesson09;
}

// 22 and 23 are the debriefs for a pass and a fail; the closing text, 21, is in kSimulatorCourse.
extern const tTutorialCourse kTutorialCourse =
    mSimulatorCourse<tPlayerTeamInitialState, tLesson09VictoryCondition>(kSimulatorCourse, 10, "WD",
                                                                         kPupilShips, 22, 23);

// One wave and no losses that bring another.
extern const tSimulatorCourse kSimulatorCourse = {
    100.0f, kWaves, 1, nullptr, 0, eTargetCount::kKills, 1, 21, 8.0f,
};

const std::vector<tLessonStep<tLesson>>& tPlayerTeamInitialState::mSteps()
{
    using W = tStepWords<tLesson>;
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. A flash runs until a later step stops it: Weapon1 starts in step 5 and stops in
    // step 7, while Weapon3 and Weapon4 (step 9) and Weapon13 (step 10) all stop in step 13.
    // Moving or dropping a step must keep these pairs whole.
    static const std::vector<tLessonStep<tLesson>> steps = {
        W::Show(0, {W::Text(3), W::Alert(2), W::Timer0(3)}),
        W::Show(1, {W::Text(4), W::Timer0(3)}),
        W::Show(2, {W::Text(5), W::Timer0(4)}),
        W::Show(3, {W::Text(10), W::Timer1(6)}),
        W::Show(4, {W::Text(11), W::Timer1(7)}),
        W::Show(5, {W::Flash("PlayerSchem.Weapon1"), W::Text(12), W::Timer1(10)}),
        W::Show(6, {W::Text(13), W::Timer1(9)}),
        W::Show(7, {W::Text(14), W::StopFlash("PlayerSchem.Weapon1"), W::Timer1(9)}),
        W::Show(8, {W::Text(15), W::Timer1(4)}),
        W::Show(9, {W::Flash("PlayerSchem.Weapon3"), W::Flash("PlayerSchem.Weapon4"), W::Text(16),
                    W::Timer1(12)}),
        W::Show(10, {W::Flash("PlayerSchem.Weapon13"), W::Cancel(2), W::Text(17), W::Timer1(9)}),
        W::Show(11, {W::Text(18), W::Timer1(9)}),
        W::Show(12, {W::Text(19), W::Timer1(11)}),
        W::Show(13, {W::StopFlash("PlayerSchem.Weapon3"), W::StopFlash("PlayerSchem.Weapon4"),
                     W::StopFlash("PlayerSchem.Weapon13"), W::Text(20), W::Timer1(11)}),
    };
    return steps;
}
