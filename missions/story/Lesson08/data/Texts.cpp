// The basic helm course's text table: 26 texts (name, briefing, ship name, captions, remarks, the
// instructor's lines and reminders, the closing text and the debriefs), by index.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

#include <cstdint>

// Supplies the course's wording, which the rest of the lesson reaches by position: the step table
// asks for text 11 to greet the pupil, and the course records name 23 for the closing text and 24
// and 25 for the debriefs. An entry put in or taken out therefore shifts every later number used
// in Lesson08.cpp. The briefing is a macro because it is needed twice, alone as text 1 and joined
// to the objectives line as text 2, and only literals can be joined by standing side by side.
#define LESSON08_BRIEFING                                                   \
    "Command 190: Basic Controls\n"                                         \
    "\n"                                                                    \
    "This simulation covers the basic controls of a starship.\n"            \
    "\n"                                                                    \
    "1. Basic helm control\n"                                               \
    "\n"                                                                    \
    "2. Targeting\n"                                                        \
    "\n"                                                                    \
    "3. Beam fire\n"                                                        \
    "\n"                                                                    \
    "4. Destroying simple targets\n"

// The definitions between this macro and its closing partner say extern because a const at
// namespace scope is otherwise private to its source file. In the table, literals with no comma
// between them form one entry, as in text 10, so a lost comma merges two texts and moves the later
// ones down by one.
MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Command 190",
    // 1: briefing
    LESSON08_BRIEFING,
    // 2: the briefing with the objectives (not shown)
    ">Basic helm control, targeting, beam fire, destroying simple targets<\n" LESSON08_BRIEFING,
    // 3: the pupil ship's name
    "V.M.C. Stayport",
    // 4 to 6: captions
    "Aboard the Stayport KSV-0001",
    "Aethercorps Simulator",
    "Amberlow Plain Shipyard Corvath",
    // 7 to 10: remarks (not shown)
    "Captain Thorne: Lieutenant, when I give an order I expect it to be obeyed",
    "Captain Thorne: I don't have all day, Lieutenant.",
    "Captain Thorne: [Sigh].  We are all waiting.",
    "Captain Thorne: Lieutenant, make up your mind before I make it up for you - and give you a failing "
    "grade.",
    // 11 to 15: the helm
    "Captain Thorne: Welcome to the command school, Lieutenant.  You must pass two courses to be promoted.",
    "Captain Thorne: Controlling a starship is simple, but it takes practice.  First, helm control.",
    "Captain Thorne: To turn, left-click on the tactical display where you want to go.",
    "Captain Thorne: To turn, left-click anywhere on the tactical display.",
    "Captain Thorne: The further the point is from your current heading, the tighter the turn.",
    // 16 to 18: targeting
    "Captain Thorne: Now beam weapons.  I have created replicas of cargo containers as targets.",
    "Captain Thorne: To target a container, point at it and right-click.",
    "Captain Thorne: C'mon Lieutenant. It doesn't take that long to target a container.",
    // 19 to 22: beam fire
    "Captain Thorne: To fire, left-click the fire button in the lower left corner of the display, or use "
    "the key.",
    "Captain Thorne: Now destroy all three targets.",
    "Captain Thorne: What's keeping you? Most midshipmen enjoy this part of the tutorial.",
    "Captain Thorne: Good!  Aethercorps doesn't approve of mindless destruction, but lancers do have their "
    "uses.",
    // 23: closing text
    "Captain Thorne: Well done, Lieutenant.  The next course will be a greater challenge.",
    // 24 to 25: debriefs
    "You have passed Command 190.  You may proceed to the next course, \"Command 290\".",
    "Lieutenant, you have failed to follow orders.  You must repeat course: Command 190 Basic Controls.",
};

// Dividing the array's size by that of one pointer counts the entries, whatever the length of the
// strings: with 8-byte pointers, 208 / 8 = 26.
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
// Stops the build when an entry is lost or added, before any index can point at the wrong text.
// The same 26 stands in the data test and has to change with it.
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 26, "26 texts");

// Written by hand, not worked out from the array below, so a further map name needs a higher count
// as well.
extern const std::int32_t kMapVariantCount = 1;
// The name carries a "b" that the lesson's own name lacks; the map test expects "Lesson08b" too.
extern const char* const kMapVariantNames[] = {"Lesson08b Map"};

MISSION_DATA_END
