// The ship ladder's ten texts: name, rules card, objective, team note, the empty start text, the
// elimination notice and the debriefs.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Battlefest",
    // 1: description, the rules card
    "Custom Ships: No\n"
    "Computer Teams: Yes\n"
    "Sides: Yes\n"
    "Start Positions: Random\n"
    "\n"
    "Every team begins with a frigate. As its ships are destroyed it receives more powerful\n"
    "ships in this order: destroyer, light cruiser, heavy cruiser, heavy battlecruiser,\n"
    "dreadnought. A team whose dreadnought is destroyed is out. The last side standing wins.\n",
    // 2: objective line
    ">Destroy all enemy ships. Last side standing wins!<",
    // 3: team note
    "A-F: Determine sides.\nA side is considered the victor if all other sides are eliminated.",
    // 4: start text (empty)
    "",
    // 5: elimination notice
    "Press 'T' to spectate.\n",
    // 6: winner debrief
    "Congratulations!\n\nYou are the Battlefest winner!",
    // 7: loser debrief
    "Tough match!\n\nYou'll do better next time.",
    // 8: debrief of a team that left
    "Disconnect.\n\nYou have disconnected early.",
    // 9: draw debrief
    "Draw.\n\nIt is a tie.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
