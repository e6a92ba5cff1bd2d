// The base defence text table: 38 texts, shown by the front template's teams, ships and
// victory states by index.
#include "FrontTexts.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

#include <cstdint>

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Front06",
    // 1: title
    ">Base Defence< Defend Base against Enemy attack.",
    // 2: briefing
    "[PLAYER_RANK] [PLAYER_NAME],\n"
    "Increased enemy activity has been reported in sector [SYSTEM_NAME].\n"
    "An assault on the sector's base is expected at any time. Your orders:\n"
    "keep this valuable base from falling into enemy hands.\n"
    "\n"
    "Front06 - a front-line mission of the campaign team, version 1.0, 2026-12-19.\n",
    // 3: opening log of race 0 (Velmari)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Velmari command has entrusted us with the local base. We stand between it and the enemy.\n"
    "No raider will touch it while a Velmari ship still flies.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 4: opening log of race 1 (Trevask)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Trevask command orders us to hold the local base. Failure is not an option the Trevask accept.\n"
    "Every Trevask gun is trained on the approaches.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 5: opening log of race 2 (Sorelian)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "For the Emperor! The local base is under Sorelian protection.\n"
    "Let the enemy come; the Sorelian fleet will break them.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 6: opening log of race 3 (Pardan)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Pardan will not see the local base fall. The hunters become the guardians today.\n"
    "Any Pardan who retreats shames the hunt.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 7: opening log of race 4 (Ketrel)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Ketrel command has charged us to protect the local base.\n"
    "The Ketrel way is patience: let them come to our guns.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 8: opening log of race 5 (Thessk)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Thessk guard their own. The local base is ours, and the Thessk claws are sharp.\n"
    "Nothing passes the swarm.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 9: opening log of race 6 (QSV)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "QSV fleet command has assigned us to the local base.\n"
    "Hold the line until relieved; the fleet is counting on us.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 10: opening log of race 7 (Vuldran)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Vuldrans keep what they hold. The local base will not fall while a Vuldran breathes.\n"
    "The enemy will pay for every step.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 11..22: the front missions' shared texts
    FRONT_TEXTS_11_TO_22,
    // 23: team title
    "Base Defence",
    // 24..26: the front missions' shared texts
    FRONT_TEXTS_24_TO_26,
    // 27: the objective destroyed
    "Starbase destroyed.\n"
    "\n",
    // 28: the objective captured
    "Starbase captured.\n"
    "\n",
    // 29: not shown
    "Base Team has disengaged.\n"
    "\n",
    // 30: dialogue
    "Serious trouble ahead. Call for back-up, just in case!\n",
    // 31: dialogue
    "Communications: Sir, calling for support on all frequencies.\n"
    "The closest support group is about 10 minutes away.\n",
    // 32: own support
    "Communications: Sir, our distress call has been answered.\n"
    "Two friendly ships are coming in support.\n",
    // 33: own support
    "More reinforcements have arrived. Now sweep the enemy out of the sector!\n",
    // 34: enemy task force
    "Science: Sir, a new enemy task force has entered the sector in support of the target base.\n",
    // 35: enemy task force
    "More enemy reinforcements. We have to finish the base off!\n",
    // 36, 37: the template's mercenary notices
    FRONT_MERCENARY_TEXTS,
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 38, "38 texts");

extern const char* const kMapVariantNames[] = {
    "Front06LP Map",
    "Front06Defsat Map",
    "Front06BS Map",
    "Front06BATS Map",
    "Front06SB Map",
    "Front06NebLP Map",
    "Front06NebDefsat Map",
    "Front06NebBS Map",
    "Front06NebBATS Map",
    "Front06NebSB Map",
    "Front06AstLP Map",
    "Front06AstDefsat Map",
    "Front06AstBS Map",
    "Front06AstBATS Map",
    "Front06AstSB Map",
};

extern const std::int32_t kMapVariantCount = sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]);
static_assert(sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]) == 15, "15 map variants");

MISSION_DATA_END
