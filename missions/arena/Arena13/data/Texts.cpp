// The monster battle's ten texts: name, rules card, the side note naming the monsters, the
// spectate notice and the debriefs.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Monster Brawl",
    // 1: description, the rules card
    "Custom Ships: No\n"
    "Computer Teams: Yes\n"
    "Sides: No\n"
    "Start Positions: Fixed\n"
    "\n"
    "The players take the role of a space monster: everyone for themselves.\n",
    // 2: empty
    "",
    // 3: side note
    "A-E: Determines your monster.\n"
    "A: Rockgrazer\n"
    "B: Hollow Snare\n"
    "C: Hullgorger\n"
    "D: Glimmerwing\n"
    "E: Voidconch",
    // 4: empty
    "",
    // 5: spectate notice
    "Press 'T' to spectate.\n",
    // 6: winner debrief
    "Winner!",
    // 7: loser debrief
    "Loser!",
    // 8: debrief of a team that left
    "Disconnect.\n\n",
    // 9: draw debrief
    "Draw.\n\n",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
