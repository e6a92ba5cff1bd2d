// Lesson06, the simulator course "Advanced Direct Fire": the mission class; the lesson state, the
// spawner and the course victory are the simulator weapons lessons'.
#pragma once

#include "TutorialMission.h"
#include "WeaponsLesson.h"

#include <cstdint>

class tLesson06 final : public tAcceptingCourseMission {
public:
    tLesson06() : tAcceptingCourseMission(kTutorialCourse) {}
};
