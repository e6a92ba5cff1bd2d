// Lesson09, the simulator course "Advanced Plasma Torpedoes": the mission class and the course
// victory; the lesson state and the spawner are the simulator weapons lessons'.
#pragma once

#include "TutorialMission.h"
#include "WeaponsLesson.h"

#include <cstdint>

class tLesson09 final : public tTutorialMission {
public:
    // Two operations of the mission's own after the framework's; nothing in the plug-in calls them.
    virtual bool mAcceptValue(std::int32_t /*value*/) { return true; }
    virtual std::int32_t mGetCourseValue() const { return 2; }
};

class tLesson09VictoryState;
class tLesson09VictoryCondition final : public tCourseVictory<tLesson09VictoryState> {
public:
    using tCourseVictory::tCourseVictory;
};
class tLesson09VictoryState final : public tSimulatorVictoryState<tLesson09VictoryCondition> {
    MISSION_STATE(tLesson09VictoryState)
};
