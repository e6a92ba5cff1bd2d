// The replay script's ten texts: its name, empty texts and a debrief for every level.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Rerun01\n\n",
    // 1: empty
    "",
    // 2: description
    "",
    // 3: empty
    "",
    // 4 to 8: debriefs of levels 0 to 4
    "Astounding Victory!",
    "Victory!",
    "Draw",
    "Defeat",
    "Devastating Defeat",
    // 9: debrief of a team that left
    "Disconnect.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
