// The base assault's eighteen texts: name, rules card, the side note, the reports of the starbase
// and of attack and defend ships lost, the spectator hint and the debriefs.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Base Assault",
    // 1: description, the rules card
    "Custom Ships: 3\n"
    "Computer Teams: Yes\n"
    "Sides: Yes\n"
    "Start Positions: Fixed\n"
    "\n"
    "Attackers must destroy the starbase. Defenders must neutralize every attack on the starbase.\n"
    "The battle ends when all attackers are neutralized or the starbase is destroyed.\n",
    // 2: empty
    "",
    // 3: team note
    "A: Attackers\nB: Defenders\nThe Starbase assumes the race of the Defender at the top of the list above.",
    // 4: empty
    "",
    // 5: the starbase destroyed, to the attackers
    "Congratulations!\n",
    // 6: the starbase destroyed, to the defenders
    "The base has been destroyed.\n",
    // 7 to 9: an attack ship destroyed (7 or 8), disengaged (8 or 9)
    "Attacking ship has been destroyed.\n",
    "Attacking ship has been neutralized.\n",
    "Attacking ship has disengaged.\n",
    // 10 to 12: a defend ship destroyed (10 or 11), disengaged (11 or 12)
    "Defending ship has been destroyed.\n",
    "Defending ship has been neutralized.\n",
    "Defending ship has disengaged.\n",
    // 13: the team has no ship left in play
    "Press 'T' to spectate.\n",
    // 14: debrief, levels 0 and 1
    "Congratulations!\n\nYou are the Base Assault winner!",
    // 15: debrief, levels 3 and 4
    "Tough match!\n\nYou'll do better next time.",
    // 16: debrief of a team that left
    "Disconnect.\n\nYou have disconnected early.",
    // 17: debrief, any other level
    "Draw.\n\nIt is a tie.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
