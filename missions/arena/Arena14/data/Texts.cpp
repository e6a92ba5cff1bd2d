// The team assault's ten texts: name, rules card, objective, the side note, the spectator hint and
// the debriefs.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Team Assault",
    // 1: description, the rules card
    "Custom Ships: 3\n"
    "Computer Teams: No\n"
    "Sides: Yes\n"
    "Start Positions: Fixed\n"
    "\n"
    "Both sides try to destroy each other's starbase. The first side to do so wins.\n"
    "Ships are replaced when destroyed or disengaged.\n",
    // 2: objective (not shown by the mission)
    ">Destroy the opponent's Starbase before they destroy your Starbase.<",
    // 3: team note
    "A: Side 1\nB: Side 2\nEach Starbase assumes the race of the team allied with each Starbase at the top of the list above.",
    // 4: empty
    "",
    // 5: (not shown by the mission)
    "Press 'T' to spectate.\n",
    // 6: debrief, levels 0 and 1
    "Congratulations!\n\nYou are the Team Assault winner!",
    // 7: debrief, levels 3 and 4
    "Tough match!\n\nYou'll do better next time.",
    // 8: debrief of a team that left
    "Disconnect.\n\nYou have disconnected early.",
    // 9: debrief, any other level
    "Draw.\n\nIt is a tie.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
