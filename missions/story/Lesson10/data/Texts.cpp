// The intermediate helm course's text table: 29 texts (name, briefing, ship and planet names,
// captions, remarks, the instructor's lines, the closing text, the failure remarks and the
// debriefs), by index.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

#include <cstdint>

// Supplies the words of the helm course as one array addressed by position. The step table, the
// ships' display names, the failure handlers, the victory state and the course record all refer to
// a text by its index, so inserting or reordering entries redirects every later reference. For
// example, the collision handler shows 28 and the closing text is 24. The briefing is a macro
// because it is used twice, alone as text 1 and behind a line of objectives in text 2; adjacent
// string literals join at compile time, which a pointer variable could not do. Each line but the
// last needs its trailing backslash, or the macro ends early.
#define LESSON10_BRIEFING                                                   \
    "Command 290: Intermediate Helm Controls\n"                             \
    "\n"                                                                    \
    "This simulation covers the helm controls a starship captain needs in hazardous space.\n" \
    "\n"                                                                    \
    "1. Red alert\n"                                                        \
    "\n"                                                                    \
    "2. Speed throttle\n"                                                   \
    "\n"                                                                    \
    "3. Dust clouds\n"                                                      \
    "\n"                                                                    \
    "4. Asteroid belts\n"                                                   \
    "\n"                                                                    \
    "5. Destroying small asteroids\n"

// The definitions that other code links to stand between this line and MISSION_DATA_END, and a new
// table belongs there too. The briefing macro can stay above it, since the preprocessor ignores
// scopes.
MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Command 290",
    // 1: briefing
    LESSON10_BRIEFING,
    // 2: the briefing with the objectives (not shown)
    ">Red alert, speed throttle, dust clouds, asteroid belts, destroying small asteroids<\n" LESSON10_BRIEFING,
    // 3 to 4: the pupil ship's and the planet's names
    "V.M.C. Stayport",
    "Corvath",
    // 5 to 7: captions
    "Aboard the Stayport KSV-0001",
    "Aethercorps Simulator",
    "Amberlow Plain Shipyard",
    // 8 to 12: remarks (not shown)
    "Captain Thorne: Lieutenant, when I give an order I expect it to be obeyed",
    "Captain Thorne: I don't have all day Lieutenant ",
    "Captain Thorne: [Sigh].  We are all waiting.",
    "We weren't all born to be starship Captains, now were we?",
    "There's always a berth ready for you on the transport 'Solvenna', Lieutenant.",
    // 13 to 15: red alert
    "Captain Thorne: Welcome to Command 290, Lieutenant.  You must pass it before you can advance.",
    "Captain Thorne: Last time I set red alert for you.  Now you set it yourself, with the red alert button.",
    "Captain Thorne: Go to red alert now, with the R key or the red alert button in the lower right corner.",
    // 16 to 19: speed and dust clouds
    "Captain Thorne: The throttle at the bottom of the display sets your speed: drag it, or click where you "
    "want it.",
    "Captain Thorne: Accelerate now, with the S key or the throttle.",
    "Captain Thorne: Full speed is not always what you want: turns are wider and you have less power for "
    "weapons.",
    "Captain Thorne: Dust clouds damage a ship that crosses them fast.  Slow down before you enter one.",
    // 20 to 22: the asteroid field
    "Captain Thorne: Ahead are three large asteroids, a field of small ones and a dust cloud around them.",
    "Captain Thorne: Fly into the field and destroy the small asteroids.  Beware of colliding with the "
    "large ones.",
    "Captain Thorne: What's keeping you, Lieutenant?  The asteroids can be rebuilt.",
    // 23: not shown
    "Captain Thorne: Well done!  You are one step closer to graduation.",
    // 24: closing text
    "Captain Thorne: Well done, Lieutenant.  You are promoted to acting lieutenant commander, to be "
    "confirmed once you pass the science course.",
    // 25: failure remark: fired early
    "Captain Thorne: Firing before you are ordered to is an automatic failure.  Retake the course.",
    // 26 to 27: debriefs
    "You have passed Command 290 and are promoted to acting lieutenant commander.  You may proceed to the "
    "shipyard.",
    "Lieutenant, you have failed to follow orders.  You must repeat course: Command 290 Intermediate Helm "
    "Controls",
    // 28: failure remark: collision
    "Captain Thorne: A collision is an automatic failure.  Retake the course once you can control "
    "yourself.",
};

// Dividing the array's size by that of one pointer gives the number of entries, 29. This works
// only where the full array is visible, so code that sees just an extern declaration without a
// bound has to read this count. The explicit extern is needed because a const at namespace scope
// is otherwise private to its source file.
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
// Guards against a lost comma, which would silently join two neighbours: without the one after
// text 3, the entry would read "V.M.C. StayportCorvath", every later index would shift by one, and
// the count would drop to 28. Two swapped texts keep the count at 29 and pass this check.
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 29, "29 texts");

// Must equal the number of entries in kMapVariantNames; nothing here checks the two against each
// other.
extern const std::int32_t kMapVariantCount = 1;
extern const char* const kMapVariantNames[] = {"Lesson10 Map"};

MISSION_DATA_END
