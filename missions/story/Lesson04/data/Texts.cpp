// The defence course's text table: 44 texts (name, briefing, ship names, captions, the
// instructor's lines, the reprimand and debriefs), by index.
#include "Interface/MissionData.h"
#include "CourseTexts.h"
#include "MissionDataScope.h"

#include <cstdint>

// Supplies the lesson with its strings by position. Steps, the reprimand constant and the course
// record know a text only by its index, so inserting or moving a line changes what the later
// indexes show. The table is fixed at compile time, and its length is derived from the array and
// then checked. The briefing is a macro because it is used twice: alone as text 1, and joined to
// the end of text 2 by literal concatenation, which works only with literals and not with a named
// pointer.
#define LESSON04_BRIEFING                                                   \
    "Course Weapons Advanced 480\n"                                         \
    "\n"                                                                    \
    "Purpose: to train a starship captain in the use of his defensive controls.\n" \
    "\n"                                                                    \
    "Topics:\n"                                                             \
    "1. Shield reinforcement\n"                                             \
    "2. Electronic warfare\n"                                               \
    "3. Erratic maneuvers\n"                                                \
    "4. High Energy Turns\n"                                                \
    "5. Emergency deceleration\n"                                           \
    "6. A mock battle\n"

// The array and the counts stand between this macro and MISSION_DATA_END, and new mission data
// belongs inside the pair too. The briefing can stay above it, because a macro takes effect where
// it is used.
MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Weapons Advanced 480",
    // 1: briefing
    LESSON04_BRIEFING,
    // 2: course summary (not shown)
    ">Shield reinforcement, electronic warfare, erratic maneuvers, High Energy Turns, emergency "
    "deceleration, a mock battle<\n" LESSON04_BRIEFING,
    // 3 to 7: ship names; 8 to 10: captions; 11 to 15: remarks (not shown)
    STARBASE3_TEXTS_3_TO_15,
    // 16 to 18: welcome and the order to enter the grounds
    "Captain Teshal: Good morning, Lieutenant Commander. We have a lot to cover today, so let's get moving.",
    "Captain Teshal: This is Weapons Advanced 480. Your promotion depends on passing it.",
    "Captain Teshal: Let's start! Go to Red Alert and move inside the Training Grounds.  Speed, Captain's "
    "discretion.",
    // 19 to 22: shields
    "Captain Teshal: Your ship has six shield arcs, each facing its own direction.",
    "Captain Teshal: Select the blinking shield control panel. From there you can reinforce a shield.",
    "Captain Teshal: Reinforce your forward shield with the slider.",
    "Captain Teshal: You may reinforce several shields, but the energy is then spread more thinly.",
    // 23 to 27: electronic warfare
    "Captain Teshal: Now electronic warfare. Select the blinking electronic warfare panel.",
    "Captain Teshal: Raise your electronic countermeasures to 5.",
    "Captain Teshal: Electronic counter-countermeasures cancel the countermeasures of your enemy.",
    "Captain Teshal: Raise your counter-countermeasures to 4. Together you may spend 6 units at most.",
    "Captain Teshal: Proper use of ECM can effectively raise the range that an enemy is firing from.",
    // 28 to 30: erratic maneuvers
    "Captain Teshal: Engage erratic maneuvers with the blinking helm button.",
    "Captain Teshal: Your ship now jinks from side to side, which gives you a bonus in electronic warfare.",
    "Captain Teshal: But your own fire suffers while you jink.",
    // 31 to 35: turns and deceleration
    "Captain Teshal: Now let's talk about High Energy Turns. Disengage Erratic Maneuvers.",
    "Captain Teshal: A High Energy Turn uses your warp engines to turn the ship sharply.",
    "Captain Teshal: Repeated turns stress the ship's frame; do not make a habit of them.",
    "Captain Teshal: At your discretion you may attempt a reversing High Energy Turn.",
    "Captain Teshal: Emergency deceleration stops the ship at once, but leaves you without power for a "
    "while.",
    // 36 to 37: the mock battle
    "Captain Teshal: Now a mock battle. The Pellworth will enter the grounds; her weapons, like yours, are "
    "harmless today.",
    "Captain Teshal: Fight until there is a clear victor. Do not use your tractor beam on the other "
    "captain's ship.",
    // 38: battle over
    "Captain Teshal: A good clean fight.  Well done.",
    // 39: closing
    "Captain Teshal: You have passed Weapons Advanced 480. Your promotion is confirmed.",
    // 40: reprimand
    "You have directly violated my orders Mister.  This lesson is over.",
    // 41: remark (not shown)
    "Captain Teshal: You will have to do better than that. Retake the course.",
    // 42 to 43: debriefs
    "You are ready for a first command of your own, Captain. Dismissed.",
    "You must do better before you can be given a command. Dismissed.",
};

// Counts pointers, not characters: the size of the array divided by the size of one element. It
// has to come after the array, whose length is known only from its initialiser. Without extern, a
// const at namespace scope would have internal linkage and other source files could not reach it.
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
// Guards the count but not the order. Texts 0 to 2, the 13 entries of the shared macro and texts
// 16 to 43 give 3 + 13 + 28 = 44. A comma lost between two literals would join them, leave 43 and
// stop the build, while two swapped lines would still pass.
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 44, "44 texts");

// Written by hand, unlike the text count, so it has to change together with the array of names
// below.
extern const std::int32_t kMapVariantCount = 1;
extern const char* const kMapVariantNames[] = {"Lesson04 Map"};

MISSION_DATA_END
