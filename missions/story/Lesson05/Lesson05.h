// Lesson05, the simulator course "Advanced Lancers": the mission class; the lesson state, the
// spawner and the course victory are the simulator weapons lessons'.
#pragma once

#include "TutorialMission.h"
#include "WeaponsLesson.h"

#include <cstdint>

class tLesson05 final : public tAcceptingCourseMission {
public:
    tLesson05() : tAcceptingCourseMission(kTutorialCourse) {}
};
