// The advanced direct-fire course's text table: 26 texts (name, spec strings, captions, the
// instructor's lines, the closing text and the debriefs), by index.
#include "Interface/MissionData.h"
#include "CourseTexts.h"
#include "MissionDataScope.h"

#include <cstdint>

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Advanced Direct Fire",
    // 1 to 5: the spec's second name string, a string not shown, the captions
    SIMULATOR_TEXTS_1_TO_5,
    // 6 to 9: the instructor's remarks (not shown)
    SIMULATOR_REMARKS_6_TO_9,
    // 10 to 15: the heavy torpedo
    "Captain Castell: Welcome back, Captain.  Today we look at the new direct-fire weapons.",
    "Captain Castell: First the heavy torpedo, a bigger torpedo built to restore the balance of power.",
    "Captain Castell: It does twice the damage of a standard torpedo, but it is no more accurate.  Fire it "
    "at close range.",
    "Captain Castell: It also takes twice the power to arm.  Watch your power curve.",
    "Captain Castell: The overloaded and proximity modes remain available.",
    "Captain Castell: I have created a simulated fighter.  Destroy it with your heavy torpedoes.",
    // 16 to 19: the heavy beam weapon
    "Captain Castell: Next the heavy disruptor: double the damage for double the arming energy.",
    "Captain Castell: Part of its energy leaks through the target's shields.",
    "Captain Castell: You may also overload the heavy disruptor for optimal damage at close range.",
    "Captain Castell: Destroy the cargo containers I have created using your heavy disruptors.",
    // 20 to 22: the lance weapon
    "Captain Castell: Last the lance, a field projected forward with a tactical range of 6.",
    "Captain Castell: Its damage is slightly below that of an overloaded standard torpedo.",
    "Captain Castell: All right Pirate, use all your weapons to destroy the enemy frigate that has just "
    "appeared.",
    // 23: closing text
    "Captain Castell: That will do it for today.  Tomorrow is your last lesson.   The topic, advanced "
    "plasma torpedoes.",
    // 24 to 25: debriefs
    "Good work, you have passed your course on advance direct fire weapons.",
    "If you want to learn anything you will have to take this course again.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 26, "26 texts");

extern const std::int32_t kMapVariantCount = 1;
extern const char* const kMapVariantNames[] = {"Lesson06 Map"};

MISSION_DATA_END
