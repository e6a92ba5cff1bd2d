// The science course's text table: 49 texts (name, briefing, ship names, captions, the
// instructor's lines, scan results, reprimands and debriefs), by index.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

#include <cstdint>

// Supplies the lesson's wording as one table of string literals, together with its length and the
// name of its map. Other code refers to a text by its position, so the order of the entries is
// part of the interface: step rows, display names, handlers and the course record hold bare
// numbers. The briefing is a macro because two entries use it, text 1 alone and text 2 after a
// summary line. The compiler joins neighbouring literals, so the whole briefing becomes a single
// string.
#define LESSON03_BRIEFING                                           \
    "Course Science 310\n"                                          \
    "\n"                                                            \
    "Purpose: to train a starship captain in the use of his ship's science systems.\n" \
    "\n"                                                            \
    "Topics:\n"                                                     \
    "1. The Science Officer panel\n"                                \
    "2. Probes\n"                                                   \
    "3. Deep scans\n"                                               \
    "4. Transporters\n"                                             \
    "5. Transporter mines\n"                                        \
    "6. The tractor beam\n"

// Commas alone separate the entries. Texts 2, 14 and 22 are written as several literals with no
// comma between them and still count as one; a comma lost elsewhere would merge two texts and move
// the later ones down by one. A text put in the middle moves them up: with a new entry before 31,
// the scan watch's kEmptyBoxText would show the line that was 30. New texts therefore go at the
// end, or the numbers in the lesson and in the record change too.
MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Science 310",
    // 1: briefing
    LESSON03_BRIEFING,
    // 2: course summary (not shown)
    ">The Science Officer panel, probes, deep scans, transporters, transporter mines, the tractor "
    "beam<\n" LESSON03_BRIEFING,
    // 3 to 6: ship and planet names
    "Tiverton",
    "V.M.C. Kestrow",
    "Corvath",
    "Dry Dock",
    // 7 to 9: captions
    "Aboard the Tiverton KSV-600",
    "Amberlow Plain Shipyard - Fleet Training Course",
    "In Orbit, Corvath",
    // 10 to 14: remarks (not shown)
    "Captain Thorne: Lieutenant Commander, that was a direct order.",
    "Captain Thorne: Lieutenant Commander?",
    "Captain Thorne: Should we all wait for you?",
    "Captain Thorne: Whoever designed these interfaces must have had you in mind, Lieutenant Commander.",
    "Captain Thorne: Lieutenant Commander, was that order clearly received? Or will you be needing the "
    "Universal Translator?",
    // 15 to 17: welcome
    "Captain Thorne: Welcome to the fleet training course in orbit over Corvath.",
    "Captain Thorne: You have temporary command of the Tiverton while her torpedoes are serviced.",
    "Captain Thorne: I will observe you from the Kestrow, which is being refitted here.",
    // 18 to 21: the display panel and the way to the course
    "Captain Thorne: The display panel gives you access to your ship's systems.",
    "Captain Thorne: You can hide the panel with the D key.",
    "Captain Thorne: Set speed 17 and head for asteroid course A.",
    "Captain Thorne: Enter course A and reduce your speed below 6.",
    // 22 to 24: the Science Officer panel
    "Captain Thorne: In this course I have placed five standard Velmari cargo boxes. Do not destroy these "
    "containers.",
    "Captain Thorne: The Science Officer Panel icon is now blinking.  Call up the Science officer panel.",
    "Captain Thorne: Click on the Science Officer panel, Lieutenant Commander.",
    // 25 to 30: probes and deep scans
    "Captain Thorne: The Science Officer gives you tactical intelligence from your scanners and probes.",
    "Captain Thorne: Target a container and launch a probe with the blinking button, or press the P key.",
    "Captain Thorne: Please activate the probe now, Lieutenant Commander.",
    "Captain Thorne: A probe reports what it finds about its target.",
    "Captain Thorne: A deep scan uses the deflector dish to look inside a ship or a container.",
    "Captain Thorne: Deep-scan the containers. You must be within range 10.",
    // 31 to 32: scan results
    "Science: Deep Scan complete.  This conatainer holds nothing of interest.",
    "Science: Deep Scan Complete.  This container holds Starship repair parts.",
    // 33 to 35: transporters
    "Captain Thorne: Beam the spare parts aboard. The transporter panel is blinking.",
    "Captain Thorne: Target the container, select the part and energize. You must be within range 5.",
    "Captain Thorne: Those spare parts might come in handy, Lieutenant Commander.",
    // 36 to 39: transporter mines
    "Captain Thorne: Well done.  Now, we shall discuss transporter mines.",
    "Captain Thorne: Select the blinking transporter mine control, or press the B key, and place a mine.",
    "Captain Thorne: The glowing rings show where the mine is dangerous.",
    "Captain Thorne: A well-placed mine can even the odds against a stronger enemy.",
    // 40 to 42: the tractor beam
    "Captain Thorne: Select the blinking tractor beam control and target the closest container.",
    "Captain Thorne: Hold the container and engage the beam. You must be within range 2.5.",
    "Captain Thorne: Push the container into an asteroid. Press engage again to release it.",
    // 43 to 44: reprimands
    "Captain Thorne: You fired against orders. You have failed this course.",
    "Captain Thorne: That is an automatic failure. Learn some self-control, Lieutenant Commander.",
    // 45: closing
    "Captain Thorne: You have passed Science 310. Report to the starbase for your next course.",
    // 46 to 47: debriefs
    "You have a passing score in Science 310. Your next course is Weapons 380.",
    "You cannot follow orders. You must repeat course Science 310.",
    // 48: remark (not shown)
    "Science Officer: Beginning Scan...",
};

// Taken from the array itself, so it follows the table when entries are added. The extern is
// needed because a const at namespace scope is otherwise local to its translation unit.
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
// Stops the build when the number of entries changes, for instance to 48 after a lost comma. It
// cannot notice two texts that have changed places; for that the data test compares chosen texts
// by index.
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 49, "49 texts");

// Written by hand, unlike the text count, so it has to be raised together with the list of names
// that follows.
extern const std::int32_t kMapVariantCount = 1;
// The map test passes this same name to its check, so a new name here has to be made there as
// well.
extern const char* const kMapVariantNames[] = {"Lesson03 Map"};

MISSION_DATA_END
