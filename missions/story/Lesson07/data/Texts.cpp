// The unique weapons course's text table: 32 texts (name, spec strings, captions, the reminders,
// the instructor's lines, the closing text and the debriefs), by index.
#include "Interface/MissionData.h"
#include "CourseTexts.h"
#include "MissionDataScope.h"

#include <cstdint>

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Unique Weapons Training",
    // 1 to 5: the spec's second name string, a string not shown, the captions
    SIMULATOR_TEXTS_1_TO_5,
    // 6 to 7: reminders of step 9 (one of the two)
    "Captain Castell: Whats the matter, Captain?  Bad hair day?",
    "Captain Castell:\tHow are we going to make a Pirate of you when you don't even listen?",
    // 8 to 9: remarks (not shown)
    "Captain Castell: I'm waiting.",
    "Captain Castell: You may have all day but, I don't!",
    // 10 to 15: engine doubling
    "Captain Castell: Greetings young Captain.",
    "Captain Castell: You have proven yourself in battle.  Today I show you something old and something "
    "new.",
    "Captain Castell: Decent folk call the next tactic too dangerous.  Nothing is too dangerous for "
    "pirates.",
    "Captain Castell: Engine doubling runs your engines on overload for twice the energy.",
    "Captain Castell: The drawback: the engines become unstable, and in the end they are damaged.",
    "Captain Castell: Let's test it out.  Go to the energy panel.",
    // 16 to 19: the 2x button
    "Captain Castell: Press the 2x button beside the battery button.  Your available energy doubles.",
    "Captain Castell: It is no free ride: your engines take a beating.",
    "Captain Castell: All right stop your engine doubling now by clicking on the 2x button again.",
    "Captain Castell: Lets move on.",
    // 20 to 24: the heavy energy weapon
    "Captain Castell: The simulated ships do not carry realistic weapons.",
    "Captain Castell: Today's ship carries a heavy energy weapon.",
    "Captain Castell: It pours the energy of your batteries straight into the target.",
    "Captain Castell: It is best against bases with a fleet, and at short range.",
    "Captain Castell: I have created a target ship.  Close in and destroy it with that weapon.",
    // 25 to 28: the multiple-warhead missiles
    "Captain Castell: These missiles carry six small warheads instead of one.",
    "Captain Castell: Six hits equal the damage of the regular warhead.",
    "Captain Castell: They overload automatic defences.",
    "Captain Castell: I have created two boxes.  Destroy them with these missiles.",
    // 29: closing text
    "Captain Castell: Well done today.  Next you will learn about the new Lancer types that have begun to "
    "appear on the market.",
    // 30 to 31: debriefs
    "Good work, you have passed today's course on unique weapons and Engine Doubling.",
    "If you want to learn anything you will have to take this course again.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 32, "32 texts");

extern const std::int32_t kMapVariantCount = 1;
extern const char* const kMapVariantNames[] = {"Lesson07 Map"};

MISSION_DATA_END
