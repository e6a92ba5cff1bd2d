// Saga13's text table: 13 texts for the spec, the briefing and log, the detection report, the
// starship's arrival, the debriefs and the text for a team that left.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0 to 2: mission name, title, team 0's title
    "Saga13",
    "The Test",
    "The Test",
    // 3: briefing
    "OBJECTIVES:\n"
    "Intercept the Velmari freighter, capture it and return with it.\n"
    "\n"
    "This is your final test before you are given full command. A Velmari freighter loaded with "
    "medical supplies is crossing the sector. Take it, and bring it home. The cartel is watching.\n"
    "\n"
    "Green: [PLAYER_NAME]\n"
    "Yellow: the freighter\n",
    // 4: the ship's log
    "Ship's log [STARDATE].  We are to capture the freighter and return with it to the cartel's "
    "space. An easy task, and yet I sense something is not right.",
    // 5: the detection report
    "Science Officer: [PLAYER_RANK], the target has sent a distress signal. All our frequencies "
    "are being jammed.",
    // 6: the starship's arrival
    "A Velmari starship has just entered this sector [PLAYER_RANK]!",
    // 7 to 11: debriefs of levels 0 to 4
    "Astounding Victory\n\n"
    "You captured the freighter and sent it back, and you handled the snooping Vel as well.",
    "Victory\n\n"
    "You captured the freighter and sent it back, despite the Vel.",
    "Draw\n\n"
    "The cargo is lost, but the freighter's crew went down with it: nobody will talk.",
    "Defeat\n\n"
    "The cargo is lost to the authorities.",
    "Devastating Defeat\n\n",
    // 12: a team that left
    "Forfeit.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
