// The monster hunt's eleven texts: name, rules card, the side note, the spectate notice, the
// monster's announcement and the debriefs.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Monster",
    // 1: description, the rules card
    "Custom Ships: 3\n"
    "Computer Teams: Yes\n"
    "Sides: No\n"
    "Start Positions: Fixed\n"
    "\n"
    "The players take part in a simulation to wipe out a space monster.\n",
    // 2: empty
    "",
    // 3: side note
    "A, B, C: Vote for a weak, average or strong monster.\n"
    "All players fight together against the monster.",
    // 4: empty
    "",
    // 5: spectate notice
    "Press 'T' to spectate.\n",
    // 6: the monster announced
    "Simulation generating monster...\n",
    // 7: winner debrief
    "Winner!",
    // 8: loser debrief
    "Loser!",
    // 9: debrief of a team that left
    "Disconnect.\n\n",
    // 10: draw debrief
    "Draw.\n\n",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
