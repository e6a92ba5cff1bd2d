// Saga11's text table: 24 texts for the spec, the briefing and log, the blockade leader's warning,
// the hail labels and replies of the leader, his escorts, the starbase and the freighters, the
// debriefs and the text for a team that left.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0 to 2: mission name, title, team 0's title
    "Saga11",
    "Honor Amongst Thieves",
    "Honor Amongst Thieves",
    // 3: briefing
    "OBJECTIVES:\n"
    "Break through the QSV blockade.\n"
    "Deliver the sick to the Velmari starbase.\n"
    "\n"
    "An outbreak of Ostrayan Fever threatens the cartel. Three freighters full of sick crew must "
    "reach the Velmari starbase at the far end of the sector, and the QSV have closed the way.\n"
    "\n"
    "Green: [PLAYER_NAME]\n"
    "Blue: allies\n"
    "Red: enemies\n"
    "Yellow: the [TEAM1_RACE] base\n",
    // 4: the ship's log
    "Ship's log [STARDATE].  The sick must reach a Velmari starbase safely. Nothing else matters "
    "today.",
    // 5: the blockade leader's warning
    "QSV Captain: This is Captain Ondrel of the QSV. The Velmari base is under blockade. Leave this "
    "sector now, or be pacified.",
    // 6 to 10: option labels
    "HAIL",
    "SURRENDER",
    "HAIL",
    "HAIL",
    "DISENGAGE",
    // 11: no reply
    "Communications Officer: No response [PLAYER_RANK].",
    // 12: the starbase's reply
    "[PLAYER_NAME]: Velmari base, we carry sick crew and need your help.\n"
    "Commodore Quillon: Your sick are welcome here, but we cannot help you through the blockade.",
    // 13, 14: the leader's replies
    "[PLAYER_NAME]: Captain, these ships carry the sick. Let them pass.\n"
    "QSV Captain: None may enter or leave the base. That is final.",
    "[PLAYER_NAME]: Scan the sick yourself if you doubt us.\n"
    "QSV Captain: You are a thief and a liar. Come closer and we will destroy you.",
    // 15, 16: the freighters' remarks
    "Freighter Captain: We are holding up alright here but we don't have much time left.",
    "Freighter Captain: Things have taken a turn for the worse. The sick need medical attention as "
    "soon as possible.",
    // 17: reply to DISENGAGE
    "Freighter Captain: If we turn back now the sick will die!\n"
    "[PLAYER_NAME]: Better to save the ships than to lose everything.",
    // 18 to 22: debriefs of levels 0 to 4
    "Astounding Victory\n\n"
    "The cartel members are recovering, thanks to you.",
    "Victory\n\n"
    "Many were lost, but those who reached the starbase send their thanks.",
    "Draw\n\n"
    "The sick are lost, but you did not throw the ships away.",
    "Defeat\n\n"
    "All is lost: the personnel and the ships.",
    "Devastating Defeat",
    // 23: a team that left
    "Forfeit",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
