// The puck game's fourteen texts: name, rules card, objective, the side note, the face-off, goal
// and score lines, the spectator hint and the debriefs.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Hockey",
    // 1: description, the rules card
    "Custom Ships: 1\n"
    "Computer Teams: Yes\n"
    "Sides: Yes\n"
    "Start Positions: Fixed\n"
    "\n"
    "Each side tows the puck into the opponent's starbase. The first side to score 3 goals wins.\n",
    // 2: objective (not shown by the mission)
    ">Be the first to score 3 goals against your opponents.<",
    // 3: team note
    "A: Green Team\nB: Red Team\nEach Starbase assumes the race of the player on each side at the top of the list above.",
    // 4: (not shown by the mission)
    "Face-off!",
    // 5: (not shown by the mission)
    "Goal!\n",
    // 6: the score line, with the goals of side A and side B
    "Green Team: %i   Red Team: %i\n",
    // 7, 8: (not shown by the mission)
    "Congratulations!\n",
    "Defeat!\n",
    // 9: (not shown by the mission)
    "Press 'T' to spectate.\n",
    // 10: debrief, levels 0 and 1
    "Congratulations!\n\nYou are the Hockey winner!",
    // 11: debrief, levels 3 and 4
    "Tough match!\n\nYou'll do better next time.",
    // 12: debrief of a team that left
    "Disconnect.\n\nYou have disconnected early.",
    // 13: debrief, any other level
    "Draw.\n\nIt is a tie.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
