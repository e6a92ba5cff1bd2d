// The homeworld defence text table: 38 texts, shown by the front template's teams, ships and
// victory states by index.
#include "FrontTexts.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

#include <cstdint>

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Front03",
    // 1: title
    ">Homeworld Defence< Defend Homeworld against Enemy attack.",
    // 2: briefing
    "[PLAYER_RANK] [PLAYER_NAME],\n"
    "Sizeable enemy activity has been reported in our home sector [SYSTEM_NAME].\n"
    "An assault on the homeworld itself is expected. Your orders: make that\n"
    "assault fail, whatever the cost.\n",
    // 3: opening log of race 0 (Velmari)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Velmari command has entrusted us with the homeworld. We stand between it and the enemy.\n"
    "No raider will touch it while a Velmari ship still flies.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 4: opening log of race 1 (Trevask)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Trevask command orders us to hold the homeworld. Failure is not an option the Trevask accept.\n"
    "Every Trevask gun is trained on the approaches.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 5: opening log of race 2 (Sorelian)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "For the Emperor! The homeworld is under Sorelian protection.\n"
    "Let the enemy come; the Sorelian fleet will break them.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 6: opening log of race 3 (Pardan)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Pardan will not see the homeworld fall. The hunters become the guardians today.\n"
    "Any Pardan who retreats shames the hunt.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 7: opening log of race 4 (Ketrel)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Ketrel command has charged us to protect the homeworld.\n"
    "The Ketrel way is patience: let them come to our guns.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 8: opening log of race 5 (Thessk)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Thessk guard their own. The homeworld is ours, and the Thessk claws are sharp.\n"
    "Nothing passes the swarm.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 9: opening log of race 6 (QSV)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "QSV fleet command has assigned us to the homeworld.\n"
    "Hold the line until relieved; the fleet is counting on us.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 10: opening log of race 7 (Vuldran)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Vuldrans keep what they hold. The homeworld will not fall while a Vuldran breathes.\n"
    "The enemy will pay for every step.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 11..22: the front missions' shared texts
    FRONT_TEXTS_11_TO_22,
    // 23: team title
    "Homeworld Defence",
    // 24..26: the front missions' shared texts
    FRONT_TEXTS_24_TO_26,
    // 27: the objective destroyed
    "Homeworld destroyed!!\n"
    "\n",
    // 28: the objective captured
    "Homeworld captured!!\n"
    "\n",
    // 29: not shown
    "Planet Team has disengaged.\n"
    "\n",
    // 30: dialogue
    "Serious trouble ahead. Call for back-up, we will need every ship we can get!\n",
    // 31: dialogue
    "Communications: Sir, calling for support on all frequencies.\n"
    "The closest group is about 10 minutes away.\n",
    // 32: own support
    "Communications: Sir, our distress call has been answered.\n"
    "Two friendly ships are coming in support.\n",
    // 33: own support
    "More reinforcements have arrived. Now sweep the enemy out of the sector!\n",
    // 34: enemy task force
    "Science: Sir, a new enemy task force has entered the sector in support of the target homeworld.\n",
    // 35: enemy task force
    "More enemy reinforcements. We have to finish the planet off!\n",
    // 36, 37: the template's mercenary notices
    FRONT_MERCENARY_TEXTS,
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 38, "38 texts");

extern const char* const kMapVariantNames[] = {
    "Front03Home Map",
    "Front03Core Map",
    "Front03Colony Map",
    "Front03Asteroid Map",
    "Front03HomeAst Map",
    "Front03CoreAst Map",
    "Front03ColonyAst Map",
    "Front03AsteroidAst Map",
    "Front03HomeNeb Map",
    "Front03CoreNeb Map",
    "Front03ColonyNeb Map",
    "Front03AsteroidNeb Map",
    "Front03HomeBlk Map",
    "Front03CoreBlk Map",
    "Front03ColonyBlk Map",
    "Front03AsteroidBlk Map",
};

extern const std::int32_t kMapVariantCount = sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]);
static_assert(sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]) == 16, "16 map variants");

MISSION_DATA_END
