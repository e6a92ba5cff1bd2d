// Lesson09, the simulator course "Advanced Plasma Torpedoes": the mission class and the course
// victory; the lesson state and the spawner are the simulator weapons lessons'.
#pragma once

#include "TutorialMission.h"
#include "WeaponsLesson.h"

#include <cstdint>

class tLesson09 final : public tAcceptingCourseMission {
public:
    tLesson09() : tAcceptingCourseMission(kTutorialCourse) {}
};

class tLesson09VictoryState;
class tLesson09VictoryCondition final : public tCourseVictory<tLesson09VictoryState> {
public:
    using tCourseVictory::tCourseVictory;
};
class tLesson09VictoryState final : public tSimulatorVictoryState<tLesson09VictoryCondition> {
    MISSION_STATE(tLesson09VictoryState)
};
