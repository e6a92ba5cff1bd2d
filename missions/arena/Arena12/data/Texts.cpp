// The random-class battle's ten texts: name, rules card, objective, team note, the elimination
// notice and the debriefs.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Random Space Battle",
    // 1: description, the rules card
    "A class of ship from frigate to battleship is chosen at random. Play in teams or every\n"
    "player for himself: the last team or player left alive wins.\n"
    "\n"
    "Computer Teams: Yes\n"
    "Sides: Yes\n"
    "Start Positions: Random\n",
    // 2: objective line
    ">Destroy all enemy ships. Last side standing wins!<",
    // 3: team note
    "A-F: Determine sides.\nA side is considered the victor if all other sides are eliminated.",
    // 4: empty
    "",
    // 5: elimination notice
    "Press 'T' to spectate.\n",
    // 6: winner debrief
    "Congratulations!\n\nYou are the winner!",
    // 7: loser debrief
    "Defeat!\n\nYour forces were defeated.",
    // 8: debrief of a team that left
    "Forfeit.\n\nYou have disconnected early.",
    // 9: draw debrief
    "Draw.\n\nIt is a tie.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
