// Lesson05, the simulator course "Advanced Lancers": the mission class; the lesson state, the
// spawner and the course victory are the simulator weapons lessons'.
#pragma once

#include "TutorialMission.h"
#include "WeaponsLesson.h"

#include <cstdint>

class tLesson05 final : public tTutorialMission {
public:
    // Two operations of the mission's own after the framework's; nothing in the plug-in calls them.
    virtual bool mAcceptValue(std::int32_t /*value*/) { return true; }
    virtual std::int32_t mGetCourseValue() const { return 2; }
};
