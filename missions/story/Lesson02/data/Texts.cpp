// The weapons course's text table: 49 texts (name, briefing, ship names, captions, the
// instructor's lines, reprimands and debriefs), by index.
#include "Interface/MissionData.h"
#include "CourseTexts.h"
#include "MissionDataScope.h"

#include <cstdint>

// Holds the course's words in one array whose positions are the only link to the rest of the
// lesson. Ship start hooks use 3 to 7 as display names, the step table shows captions and spoken
// lines by number, the handlers use 44, and the course record points at 47 and 48. The briefing is
// a macro of plain string literals so that it can be entry 1 and also be joined to the end of
// entry 2 at compile time. Adding or removing an entry in the middle shifts the later numbers, and
// each of those users has to follow.
#define LESSON02_BRIEFING                                                    \
    "Course Weapons 380\n"                                                   \
    "\n"                                                                     \
    "Purpose: to train a starship captain in the use of his ship's weapons.\n" \
    "\n"                                                                     \
    "Topics:\n"                                                              \
    "1. Weapon groupings\n"                                                  \
    "2. Firing arcs\n"                                                       \
    "3. Fusion torpedoes\n"                                                  \
    "4. Fusion torpedo settings\n"                                           \
    "5. Overloads\n"                                                         \
    "6. The Weapons Officer panel\n"                                         \
    "7. Mine laying\n"                                                       \
    "8. Fire discipline\n"

// Entries count by commas, not by lines: neighbouring literals without a comma between them join
// into one text. STARBASE3_TEXTS_3_TO_15 has to expand to thirteen entries without a closing
// comma, since the comma stands after it here. With the three entries before it that makes
// sixteen, so the first welcome line gets index 16, which step 3 shows. The order in the table is
// not the order of play: 26 and 34 belong to the nag steps, and 43 is shown before 42.
MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Weapons 380",
    // 1: briefing
    LESSON02_BRIEFING,
    // 2: course summary (not shown)
    ">Weapon groupings, firing arcs, fusion torpedoes, torpedo settings, overloads, the Weapons "
    "Officer panel, mine laying, fire discipline<\n" LESSON02_BRIEFING,
    // 3 to 7: ship names; 8 to 10: captions; 11 to 15: remarks (not shown)
    STARBASE3_TEXTS_3_TO_15,
    // 16 to 18: welcome
    "Captain Teshal: Welcome to Starbase 3, Lieutenant Commander. You have been given temporary command "
    "of the Calloway KSV-509.",
    "Captain Teshal: You will complete this course with the Calloway. She is an old ship, but she has seen "
    "more action than most of the fleet.",
    "Captain Teshal: I will observe and direct the action from Command Center here on Starbase 3.",
    // 19 to 25: orders and lessons on weapon groupings
    "Captain Teshal: Go to Red Alert, set speed 15 and set a course past the large asteroid that marks "
    "the Training Grounds.",
    "Captain Teshal: First, weapon groupings. Click on the blinking All Weapons button.",
    "Captain Teshal: Good. You can make groupings of your own: select the weapons, then hold down the "
    "control key and press a number key.",
    "Captain Teshal: You may keep four groups, on the keys 1 to 4.",
    "Captain Teshal: Now select the blinking Starboard fusion bank. Its firing arc is shown on the pie "
    "chart.",
    "Captain Teshal: Now hold down the shift key and click on the Port bank.",
    "Captain Teshal: Assign both fusion banks to key 1.",
    // 26: nag
    "Captain Teshal: Enter the Training Grounds now Lieutenant Commander.",
    // 27 to 32: fusion torpedoes
    "Captain Teshal: The Training Grounds are diamond shaped. At their centre is a decommissioned freighter.",
    "Captain Teshal: Before you take on the freighter, we need to talk about Fusion Torpedoes.",
    "Captain Teshal: Fusion torpedoes are powerful and hard to stop with electronic warfare, but their "
    "range is narrow.",
    "Captain Teshal: A fusion torpedo has four settings: normal, overload, proximity and offline.",
    "Captain Teshal: At Red Alert your torpedoes are armed in normal mode.",
    "Captain Teshal: Below range 2 the torpedoes are myopic and lose much of their effect.",
    // 33 to 38: firing
    "Captain Teshal: You have permission to fire a spread of fusion torpedoes at the freighter once you "
    "are within range four.",
    "Captain Teshal: I'm waiting Lieutenant...and waiting...and waiting...",
    "Captain Teshal: Good hit. Now click on the Overload button: an overloaded torpedo takes more power "
    "and costs you speed.",
    "Captain Teshal: Overloads work only below range 1 and are wasted beyond range 8.",
    "Captain Teshal: Finish off the freighter with overloads.",
    "Captain Teshal: Well done. Now mine laying: open the Weapons Officer panel.",
    // 39: nag
    "Captain Teshal: Please click on the Weapons Officer panel. We don't have all day.",
    // 40 to 43: mines
    "Captain Teshal: You can drop mines from the shuttle bay, or beam transporter mines into place.",
    "Captain Teshal: Lay a mine with the blinking Mine Deploy button, or press the M key.",
    "Captain Teshal: Once you have moved 20,000km from the mine, the mine will be armed and dangerous.",
    "Captain Teshal: Beware of fast enemies. A mine in their path will make a pursuer think twice.",
    // 44 to 45: reprimands
    "Captain Teshal: You fired without an order, Lieutenant Commander. You will have to repeat this course.",
    "You have directly violated my orders, Mister.  This lesson is over.",
    // 46: closing
    "Captain Teshal: You have passed Weapons 380. Report to the starbase for your next course.",
    // 47 to 48: debriefs
    "Congratulations, you have passed course Weapons 380. Your next course is Weapons Advanced 480.",
    "Due to your inability to follow orders, you must retake course Weapons 380. Your current grade - fail.",
};

// Taken from the array itself, so the count follows the table. The extern matters because a const
// at namespace scope is otherwise visible only within its own source file.
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
// Stops the build when an entry or a comma is lost: two texts run together would leave 48. It
// cannot notice two entries that have changed places, as the count stays 49; for that there are
// only the wordings pinned in the data test.
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 49, "49 texts");

// Written by hand, unlike the text count, so it has to be raised together with the list of names
// below it.
extern const std::int32_t kMapVariantCount = 1;
// The data test expects the same words in the title line of the map, there with comment slashes in
// front.
extern const char* const kMapVariantNames[] = {"Lesson02 Map"};

// Closes the scope opened by MISSION_DATA_BEGIN; the texts, their count and the two map variant
// definitions all have to stand before it.
MISSION_DATA_END
