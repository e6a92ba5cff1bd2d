// The advanced beam weapons course's text table: 29 texts (name, spec strings, captions, the
// instructor's lines, the closing text and the debriefs), by index.
#include "Interface/MissionData.h"
#include "CourseTexts.h"
#include "MissionDataScope.h"

#include <cstdint>

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Advanced Lancers",
    // 1 to 5: the spec's second name string, a string not shown, the captions
    SIMULATOR_TEXTS_1_TO_5,
    // 6 to 9: the instructor's remarks (not shown)
    SIMULATOR_REMARKS_6_TO_9,
    // 10 to 15: the first beam weapon
    "Captain Castell: Welcome aboard, Captain.  This simulated training cruiser carries the new beam "
    "weapons.",
    "Captain Castell: The first is an overloadable beam bank with a rather silly name, the Lancer X.",
    "Captain Castell: Select the Lancer X bank by clicking on it.",
    "Captain Castell: Unlike the standard beam it can be overloaded, at twice the energy.",
    "Captain Castell: Target and destroy the cargo containers in your path using your Lancer X.",
    "Captain Castell: That was simple enough.",
    // 16 to 18: the second beam weapon
    "Captain Castell: The second weapon is an upgrade of a defensive beam you already know, the Lancer G2.",
    "Captain Castell: The Ketrel extended its range, but it still hits lightly.",
    "Captain Castell: I have created a simulated pseudo-fighter of Pardan design.  Use your Lancer G2s to "
    "destroy it.",
    // 19 to 22: the third weapon
    "Captain Castell: The third weapon is closer to a heavy weapon than to a beam: it has no capacitor.",
    "Captain Castell: A hit on the hull disturbs the systems of the whole target for a while.",
    "Captain Castell: An unshielded simulated starship lies ahead.  Hit it a few times with this weapon.",
    "Captain Castell: Good.  Finish her off.",
    // 23 to 25: the fourth weapon
    "Captain Castell: The fourth weapon is similar to the third.",
    "Captain Castell: It does full damage to hulls but is weak against shields.",
    "Captain Castell: Destroy the small target ship with it, and watch how slowly it cuts through the "
    "shields.",
    // 26: closing text
    "Captain Castell: That is all for today.  Next time we look at the other new direct-fire weapons.",
    // 27 to 28: debriefs
    "Congratulations you have complete your course on advanced lancers.",
    "If you want to learn anything you will have to take this course again.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 29, "29 texts");

extern const std::int32_t kMapVariantCount = 1;
extern const char* const kMapVariantNames[] = {"Lesson05 Map"};

MISSION_DATA_END
