// The fleet action text table: 27 texts, shown by the squadron builds' teams, ships and victory
// states by index.
#include "FrontTexts.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

#include <cstdint>

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Front08",
    // 1: title
    ">Fleet Action< Engage and destroy the enemy fleet.",
    // 2: briefing
    "[PLAYER_RANK] [PLAYER_NAME],\n"
    "Intelligence reports a major enemy force in sector [SYSTEM_NAME]. Link up with\n"
    "the allied forces there and destroy the enemy fleet.\n"
    "\n"
    "Front08 - a front-line mission of the campaign team, version 1.0, 2026-12-19.\n",
    // 3: opening log of race 0 (Velmari)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Velmari command has sent us against the enemy fleet.\n"
    "We fight with honour, for the Velmari. We engage the enemy fleet at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 4: opening log of race 1 (Trevask)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Trevask command orders the enemy fleet destroyed.\n"
    "The Trevask do not fail their commanders. We engage the enemy fleet at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 5: opening log of race 2 (Sorelian)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Sorelian Senate asks us to break the enemy fleet.\n"
    "Sorelian patience ends here. We engage the enemy fleet at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 6: opening log of race 3 (Pardan)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Pardan are hungry, and the enemy fleet is near.\n"
    "A Pardan does not wait for permission. We engage the enemy fleet at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 7: opening log of race 4 (Ketrel)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Ketrel command has marked the enemy fleet for destruction.\n"
    "The Ketrel strike first and strike hard. We engage the enemy fleet at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 8: opening log of race 5 (Thessk)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Thessk honour demands the enemy fleet be crushed.\n"
    "The Thessk know no retreat. We engage the enemy fleet at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 9: opening log of race 6 (QSV)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "QSV fleet control has found the enemy fleet in our space.\n"
    "The QSV will not yield an inch. We engage the enemy fleet at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 10: opening log of race 7 (Vuldran)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Vuldran command has named the enemy fleet our prey.\n"
    "Vuldran hunters close the net. We engage the enemy fleet at once.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 11..22: the front missions' shared texts
    FRONT_TEXTS_11_TO_22,
    // 23: team title
    "Fleet Action",
    // 24..26: the front missions' shared texts
    FRONT_TEXTS_24_TO_26,
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 27, "27 texts");

extern const char* const kMapVariantNames[] = {
    "Front08 Map",
    "Front08 Map -- Sun",
    "Front08 Map -- Asteroids",
    "Front08 Map -- Nebula",
    "Front08 Map -- BlackHole",
};

extern const std::int32_t kMapVariantCount = sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]);
static_assert(sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]) == 5, "5 map variants");

MISSION_DATA_END
