// The advanced plasma torpedoes course's text table: 24 texts (name, spec strings, captions, the
// instructor's lines, the closing text and the debriefs), by index.
#include "Interface/MissionData.h"
#include "CourseTexts.h"
#include "MissionDataScope.h"

#include <cstdint>

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Advanced Plasma Torpedoes",
    // 1 to 5: the spec's second name string, a string not shown, the captions
    SIMULATOR_TEXTS_1_TO_5,
    // 6 to 9: the instructor's remarks (not shown)
    SIMULATOR_REMARKS_6_TO_9,
    // 10 to 15: the high-speed torpedo
    "Captain Castell: Welcome to your last class, Captain: the advanced plasma torpedoes.",
    "Captain Castell: The class is short, as little is new about plasma torpedoes.",
    "Captain Castell: The first variant is a high-speed torpedo produced by the Sorelians.",
    "Captain Castell: It flies faster but no further, and its damage falls off at the same rate.",
    "Captain Castell: It costs as much power to arm as a larger torpedo.",
    "Captain Castell: All right, lets move on.  You'll get a chance to destroy things later.",
    // 16 to 20: the snare torpedo and the examination
    "Captain Castell: The second variant is a snare torpedo built by the Thessk.",
    "Captain Castell: It looks like a plain torpedo, but on the hull it hampers the target.",
    "Captain Castell: Each hit lowers the target's top speed by 5 for a while, and the hits add up.",
    "Captain Castell: It also does the damage of a standard torpedo.",
    "Captain Castell: Your final examination: I am creating a simulated Velmari frigate.  Destroy it with "
    "both variants.",
    // 21: closing text
    "Captain Castell: Good job Pirate.  I believe its time for you to be on your way and start earning "
    "your keep in the cartel.",
    // 22 to 23: debriefs
    "Good work, you have passed your course on advance direct fire weapons.",
    "If you want to learn anything you will have to take this course again.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 24, "24 texts");

extern const std::int32_t kMapVariantCount = 1;
extern const char* const kMapVariantNames[] = {"Lesson09 Map"};

MISSION_DATA_END
