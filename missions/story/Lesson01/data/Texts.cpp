// The fleet course's text table: 57 texts (name, briefing, ship names, captions, the instructor's
// lines, the hail menu and its replies, the reprimand and debriefs), by index.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

#include <cstdint>

// Holds the words of the fleet course in one table that the lesson code addresses by position. The
// start hooks take ship names from 3 to 7, the step table takes captions and spoken lines from 8
// to 46, and the hail menu uses 48 with the replies 52 to 54. The course record names the debriefs
// 55 and 56. The briefing is a macro because adjacent string literals join at compile time: it
// stands alone as text 1 and is joined to the summary in text 2, which a pointer variable could
// not do.
#define LESSON01_BRIEFING                                  \
    "Course Command 590\n"                                 \
    "\n"                                                   \
    "Purpose: to train a starship captain to command a fleet.\n" \
    "\n"                                                   \
    "Topics:\n"                                            \
    "1. The fleet control panel\n"                         \
    "2. Formations\n"                                      \
    "3. Formation discipline\n"                            \
    "4. The Fire Now order\n"                              \
    "5. Weapon states\n"                                   \
    "6. Offensive options\n"

// Position is the only link between a text and its users, so new texts belong at the end unless
// every number in the lesson code is moved too. One line inserted before 48, for example, would
// make the fleet's hail option show the present text 47, the instructor's "Your performance was
// unacceptable."
MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Command 590",
    // 1: briefing
    LESSON01_BRIEFING,
    // 2: course summary (not shown)
    ">The fleet control panel, formations, formation discipline, the Fire Now order, weapon states, "
    "offensive options<\n" LESSON01_BRIEFING,
    // 3 to 7: ship names
    "Starbase 18",
    "Paragon KSV-2000",
    "Thornby KSV-1727",
    "Larkspur KSV-1504",
    "Tarnmoor KSV-512",
    // 8 to 10: captions
    "Aboard the VMC Thornby KSV-1727",
    "Starbase 18",
    "Near the Dormant Zone",
    // 11 to 15: remarks (not shown)
    "Teshal: I have other classes today Lieutenant Commander.",
    "Teshal: Perhaps today isn't good for you.",
    "Teshal: That was a direct order Lieutenant Commander.",
    "Teshal: Do you want to fail this course?",
    "Teshal: Relax.  Try to focus on the problem at hand.",
    // 16 to 18: welcome
    "Captain Teshal: This war needs great captains, and great captains must lead fleets.",
    "Captain Teshal: You have proven yourself as a captain. Today you begin to become a fleet captain.",
    "Captain Teshal: You command the Thornby, with the Tarnmoor and the Larkspur as your fleet.",
    // 19 to 20: the fleet control panel
    "Captain Teshal: The fleet control button is flashing. Open the fleet control panel.",
    "Captain Teshal: It's still flashing...",
    // 21 to 32: the panel, formations and discipline
    "Captain Teshal: The panel lists the ships of your fleet. The command icon marks the ship you are "
    "aboard.",
    "Captain Teshal: Click on another ship of the list to jump to its command.",
    "Captain Teshal: This toggle decides whether a ship takes part in the formation.",
    "Captain Teshal: Beside it are the formation detail and formation selection panels.",
    "Captain Teshal: There are six formations to choose from.",
    "Captain Teshal: Try several formations and watch your fleet take up its stations.",
    "Captain Teshal: The formation detail control has four areas; the last holds the offensive options.",
    "Captain Teshal: The ship state panel shows the condition of every ship of the fleet.",
    "Captain Teshal: Formation discipline decides how closely your ships hold their stations.",
    "Captain Teshal: The weapons state control decides when your ships may fire.",
    "Captain Teshal: The discipline buttons form a chain, from very loose to very tight.",
    "Captain Teshal: Think of it as a chain: the tighter it is held, the less each link may move.",
    // 33 to 34: the tight formation
    "Captain Teshal: Now put your fleet in a tight formation.",
    "Captain Teshal: The formation button is flashing.",
    // 35 to 43: formations, fire now, weapons and offensive options
    "Captain Teshal: In a tight formation your ships fire together when you press the Fire Now button.",
    "Captain Teshal: A medium formation gives your ships more room.",
    "Captain Teshal: A medium formation helps against an enemy that spreads its fire.",
    "Captain Teshal: A loose formation lets every ship fight on its own.",
    "Captain Teshal: The Fire Now button orders every ship of the fleet to fire at once.",
    "Captain Teshal: The weapons state control sets how your fleet uses its weapons.",
    "Captain Teshal: There are four weapon settings, from holding fire to firing at will.",
    "Captain Teshal: The stealth button keeps your fleet quiet on the enemy's sensors.",
    "Captain Teshal: The offensive options tell your ships how to press an attack.",
    // 44: the opponents enter
    "Captain Teshal: Three captured ships are entering the area. Destroy them or capture them.",
    // 45: reprimand
    "You have directly violated my orders, Mister.  This lesson is over.",
    // 46 to 47: closing
    "Captain Teshal: Well done, Captain. You are ready to command a fleet.",
    "Captain Teshal: Your performance was unacceptable.",
    // 48: hail option
    "Hail",
    // 49 to 51: replies (not shown)
    "Starbase 18: Maintain radio silence",
    "Communications Officer: We have already established communications with Captain Teshal",
    "Communications Officer: No response",
    // 52 to 54: the fleet captains' replies
    "Commander Ashdown:  Awaiting orders, Captain.",
    "Captain Morel: Awaiting orders, Captain.",
    "Captain Haskins: Standing by for your next command.",
    // 55 to 56: debriefs
    "You are prepared for fleet command. Dismissed.",
    "You must work harder if you are to become a fleet commander. Dismissed.",
};

// The count comes from the array itself and follows each added text. The word extern matters on
// these definitions: a const object at namespace scope is otherwise private to its own source
// file.
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
// Stops the build when the number of texts changes. A forgotten comma joins two neighbouring texts
// into one and leaves 56, which fails here. Two texts that swapped places still make 57 and pass,
// so the order has to be checked by eye. Adding a text on purpose means raising this number.
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 57, "57 texts");

// Written by hand, unlike the text count, so it must be kept equal to the number of names in
// kMapVariantNames.
extern const std::int32_t kMapVariantCount = 1;
extern const char* const kMapVariantNames[] = {"Lesson04b Map"};

// Closes what MISSION_DATA_BEGIN opened; further tables of this mission's data go above it.
MISSION_DATA_END
