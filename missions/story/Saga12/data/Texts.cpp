// Saga12's text table: 18 texts for the spec, the briefing and log, the hail labels and replies of
// the patrol's escort and the freighter, the patrol captain's challenge, the debriefs and the text
// for a team that left.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0 to 2: mission name, title, team 0's title
    "Saga12",
    "Law and Order",
    "Law and Order",
    // 3: briefing
    "OBJECTIVES:\n"
    "Deliver the shipment of the Sephine drug to our operatives.\n"
    "Leave without blowing their cover.\n"
    "\n"
    "The QSV have hired the cartel for this one. Our operatives wait in a Velmari freighter in the "
    "[SYSTEM_NAME] sector. A Velmari patrol keeps an eye on it: use discretion with any resistance.\n"
    "\n"
    "Green: [PLAYER_NAME]\n"
    "Yellow: the operatives' freighter\n"
    "Red: the Velmari patrol\n",
    // 4: the ship's log
    "Ship's log [STARDATE].  We are to deliver a shipment of the Sephine drug to pirate operatives in this "
    "sector.",
    // 5 to 7: option labels
    "HAIL",
    "DROP SHIELDS",
    "HAIL",
    // 8: the escort's reply
    "Communications Officer: No response [PLAYER_RANK].",
    // 9: reply to DROP SHIELDS
    "Freighter Captain: Affirmative.",
    // 10: reply to the freighter's HAIL
    "[PLAYER_NAME]: Freighter, lower your shields so we can hand over the cargo.\n"
    "Freighter Captain: Not with that patrol watching. Punch through our shields gently and make it "
    "look like an attack, or you will blow my cover.",
    // 11: the patrol captain's challenge
    "Velmari Captain: Pirate vessel, surrender at once!\n"
    "[PLAYER_NAME]: Not with this cargo in my hold, Captain.",
    // 12 to 16: debriefs of levels 0 to 4
    "Astounding Victory\n\n"
    "You delivered the shipment without blowing the operatives' cover, and beat a superior patrol "
    "besides.",
    "Victory\n\n"
    "You delivered the shipment without blowing the operatives' cover.",
    "Draw\n\n"
    "The cargo was transported, but the freighter was lost.",
    "Defeat\n\n"
    "The shipment was never delivered.",
    "Devastating Defeat\n\n",
    // 17: a team that left
    "Forfeit.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
