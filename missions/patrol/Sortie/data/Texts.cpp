// The campaign-map patrol's text table: 21 texts, the same in Sortie01 and Sortie02 but for the
// mission name.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "SortieName.h"

// The close of both briefings: the objectives and the mission's version.
#define SORTIE_BRIEFING_OBJECTIVES            \
  "\n"                                        \
  "PRIMARY OBJECTIVE: Destroy all enemy vessels\n" \
  "SECONDARY OBJECTIVE: None\n"               \
  "\n"                                        \
  "Version 1.4\n"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    SORTIE_NAME,
    // 1, 2: titles of the attacker and defender team specs
    "Patrol",
    "Patrol",
    // 3: the spec's briefing; 4: the text of the mission's own index query
    "",
    "",
    // 5: the attackers' briefing (team 1 is the own race, team 2 the enemy's)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "[TEAM1_RACE] Command has sent us on patrol into the [SYSTEM_NAME] system,\n"
    "where our lines meet the forces of the [TEAM2_RACE].\n"
    "Scouts report [TEAM2_RACE_PLURAL] warships on patrol in the system.\n"
    "We are to find them and drive them out before they can dig in.\n"
    "Expect a hard fight: they will not give up the system easily.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n"
    SORTIE_BRIEFING_OBJECTIVES,
    // 6: the defenders' briefing (team 2 is the own race, team 1 the enemy's)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "We are on patrol in the [SYSTEM_NAME] system, guarding the border of\n"
    "[TEAM2_RACE] space. Long-range sensors have picked up [TEAM1_RACE_PLURAL]\n"
    "warships crossing into the system on an attack course.\n"
    "Command orders us to meet them before they reach the inner worlds.\n"
    "No [TEAM1_RACE] ship is to leave the system intact.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n"
    SORTIE_BRIEFING_OBJECTIVES,
    // 7: not used
    "",
    // 8, 9: start notices of the attackers and the defenders
    "Entering the [SYSTEM_NAME] system. Enemy patrol ships on long-range sensors.\n",
    "Battle stations! Battle stations!\n"
    "Enemy ships are approaching on an attack course.\n",
    // 10 to 13: debrief, primary and secondary objective
    "PRIMARY OBJ. Complete\n",
    "PRIMARY OBJ. Failed\n",
    "SECONDARY OBJ. None\n",
    "SECONDARY OBJ. None\n",
    // 14 to 19: debrief, levels 0 to 4 and -1
    "Astounding Victory!\n\n",
    "Victory!\n\n",
    "Draw.\n\n",
    "Defeat!\n\n",
    "Devastating Defeat!\n\n",
    "Abnormal mission termination\n",
    // 20: scan reaction of the victory states
    "Beginning scan\n",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 21, "the campaign-map patrol has 21 texts");

MISSION_DATA_END
