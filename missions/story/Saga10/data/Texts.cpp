// Saga10's text table: 25 texts for the spec, the briefing and log, the captain's demand, the hail
// labels and replies of the captain, his escorts and the Corsan allies, the debriefs and the text
// for a team that left.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0 to 2: mission name, title, team 0's title
    "Saga10",
    "The Ruse",
    "The Ruse",
    // 3: briefing
    "OBJECTIVES:\n"
    "Delay the QSV until a proper Corsan strike force can assemble.\n"
    "\n"
    "The QSV have come to enforce their justice on the Corsan pirates. You are to meet their "
    "representative and reassure him of our peaceful intentions for as long as you can. Once the "
    "strike force arrives the fighting will be heavy: stay alive.\n"
    "\n"
    "Green: [PLAYER_NAME]\n"
    "Red: QSV ships\n",
    // 4: the ship's log
    "Ship's log [STARDATE].  We have arrived to meet a QSV captain. We are to keep him occupied "
    "until our mates can greet him properly.",
    // 5: the captain's demand
    "QSV Captain: I am Captain Marotz of the QSV. On the authority of the Halcyrans you are "
    "ordered to surrender within 30 standard time units, or be destroyed.",
    // 6 to 9: option labels
    "HAIL",
    "SURRENDER",
    "STALL",
    "HAIL",
    // 10: reply to the first HAIL
    "[PLAYER_NAME]: Greetings, Captain. I understand you bring an offer of peace?\n"
    "QSV Captain: My offer is simple. Surrender within 30 standard time units.",
    // 11: reply to SURRENDER
    "[PLAYER_NAME]: We recognize the superiority of the QSV.  We surrender.\nQSV Captain: A wise choice.",
    // 12: reply to the first STALL
    "[PLAYER_NAME]: Before we go on, Captain, where do you stand on the tariffs of the outer "
    "colonies? And on the mining rights of the rim? And the pilots' guild?\n"
    "QSV Captain: I must confer with the others on these matters. You still have 30 standard time "
    "units.",
    // 13: reply to the second STALL
    "[PLAYER_NAME]: How can we trust the word of the QSV?\n"
    "QSV Captain: The word of the QSV is beyond question. I vouch for it myself. 30 standard time "
    "units.",
    // 14: the escorts' reply
    "Communications Officer: No response [PLAYER_RANK].",
    // 15 to 18: the allies' remarks
    "Corsan Captain: Try to stay out of the way and not get yourself killed, little one.",
    "Corsan Captain: It is time to watch real pros at work [PLAYER_NAME]",
    "Corsan Captain: Perhaps you should get behind me.  It could get very messy out here.",
    "Corsan Captain: We will teach those QSV pigs a lesson in humility today.",
    // 19 to 23: debriefs of levels 0 to 4
    "Astounding Victory\n\n"
    "You stalled the QSV until the team could take them out, and you captured one of their "
    "vessels besides.",
    "Victory\n\n"
    "You stalled the QSV long enough, and you survived.",
    "Draw\n\n",
    "Defeat\n\n"
    "Your poor decisions have caused us a great deal of trouble.",
    "Devastating Defeat\n\n",
    // 24: a team that left
    "Forfeit.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
