// The squadron action text table: 27 texts, shown by the squadron builds' teams, ships and victory
// states by index.
#include "FrontTexts.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

#include <cstdint>

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Front09",
    // 1: title
    ">Squadron Action< Engage and destroy the enemy fleet.",
    // 2: briefing
    "Identity acknowledged, [PLAYER_RANK] [PLAYER_NAME].\n"
    "A minor enemy force has entered [SYSTEM_NAME]. Link up with the allied ships\n"
    "in the system and destroy the enemy squadron. Good luck.\n"
    "\n"
    "Front09 - Squadron Action\n"
    "Version 1.0\n",
    // 3: opening log of race 0 (Velmari)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Velmari command has sent us against the enemy squadron.\n"
    "We fight with honour, for the Velmari. We engage the enemy squadron at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 4: opening log of race 1 (Trevask)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Trevask command orders the enemy squadron destroyed.\n"
    "The Trevask do not fail their commanders. We engage the enemy squadron at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 5: opening log of race 2 (Sorelian)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Sorelian Senate asks us to break the enemy squadron.\n"
    "Sorelian patience ends here. We engage the enemy squadron at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 6: opening log of race 3 (Pardan)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Pardan are hungry, and the enemy squadron is near.\n"
    "A Pardan does not wait for permission. We engage the enemy squadron at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 7: opening log of race 4 (Ketrel)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Ketrel command has marked the enemy squadron for destruction.\n"
    "The Ketrel strike first and strike hard. We engage the enemy squadron at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 8: opening log of race 5 (Thessk)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Thessk honour demands the enemy squadron be crushed.\n"
    "The Thessk know no retreat. We engage the enemy squadron at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 9: opening log of race 6 (QSV)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "QSV fleet control has found the enemy squadron in our space.\n"
    "The QSV will not yield an inch. We engage the enemy squadron at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 10: opening log of race 7 (Vuldran)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Vuldran command has named the enemy squadron our prey.\n"
    "Vuldran hunters close the net. We engage the enemy squadron at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 11..22: the front missions' shared texts
    FRONT_TEXTS_11_TO_22,
    // 23: team title
    "Squadron Action",
    // 24..26: the front missions' shared texts
    FRONT_TEXTS_24_TO_26,
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 27, "27 texts");

extern const char* const kMapVariantNames[] = {
    "Front09 Map",
    "Front09 Map -- Sun",
    "Front09 Map -- Asteroids",
    "Front09 Map -- Nebula",
    "Front09 Map -- BlackHole",
};

extern const std::int32_t kMapVariantCount = sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]);
static_assert(sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]) == 5, "5 map variants");

MISSION_DATA_END
