// The free-for-all skirmish's ten texts: name, rules card, objective, team note, the elimination
// notice and the debriefs.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Hostile Skirmish",
    // 1: description, the rules card
    "Max Teams: 6\n"
    "Max Ships per Team: 3\n"
    "Teams: Chosen\n"
    "Start Positions: Random\n"
    "\n"
    "An all-out brawl until only one team is left standing. Each team starts at a random\n"
    "position marked on the map.\n",
    // 2: objective line
    ">Destroy all enemy ships. Last team standing wins!<",
    // 3: team note
    "A-F: Determine sides.\nA team is considered the victor if all other teams are eliminated.",
    // 4: empty
    "",
    // 5: elimination notice
    "Press 'T' to spectate.\n",
    // 6: winner debrief
    "Congratulations!\n\nYou are the winner!",
    // 7: loser debrief
    "Defeat!\n\nYou have lost this battle, but perhaps not the war.",
    // 8: forfeit debrief
    "Forfeit",
    // 9: draw debrief
    "Draw.\n\nIt is a tie.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
