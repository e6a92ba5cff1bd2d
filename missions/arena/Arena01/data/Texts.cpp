// The historical co-operative mission's ten texts: name, description and team note of the spec
// record, the spectator notice, and the standing texts of the debrief.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Team Voidwars v3.0",
    // 1: description
    "Max Custom Ships: 3\nChoose Sides: No\nStart Positions: Fixed\n\n",
    // 2: empty
    "",
    // 3: team note (empty)
    "",
    // 4: empty
    "",
    // 5: spectator notice (the mission does not show it)
    "Press 'T' to spectate.\n",
    // 6: standing text at levels 0 and 1
    "Winner!\n\nYou have completed the mission.",
    // 7: standing text at levels 3 and 4
    "Loser!\n\nYou have failed the mission.",
    // 8: standing text of a team that left (level -1)
    "Disconnect.\n\n",
    // 9: standing text at any other level
    "Draw.\n\n",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
