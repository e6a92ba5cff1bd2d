// The homeworld assault text table: 38 texts, shown by the front template's teams, ships and
// victory states by index.
#include "FrontTexts.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

#include <cstdint>

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Front04",
    // 1: title
    ">Homeworld Assault< Assault and secure the Enemy Homeworld.",
    // 2: briefing
    "[PLAYER_RANK] [PLAYER_NAME],\n"
    "The enemy's defences are weakening in their home sector [SYSTEM_NAME].\n"
    "Our forces are massing for an assault on the enemy's bastion itself.\n"
    "Take or destroy their homeworld and this war is ours.\n",
    // 3: opening log of race 0 (Velmari)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Velmari command has decided: the enemy homeworld must fall.\n"
    "We go in with honour, for the Velmari, and we do not come back empty-handed.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 4: opening log of race 1 (Trevask)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Trevask command has ordered us against the enemy homeworld.\n"
    "The Trevask do not fail their commanders. Orders are clear.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 5: opening log of race 2 (Sorelian)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Glory to the Sorelian Empire! The enemy homeworld lies before our guns.\n"
    "We strike for the Emperor, or break in the attempt.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 6: opening log of race 3 (Pardan)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Pardan Empire has marked the enemy homeworld for the hunt. We hunt it now.\n"
    "The Pardan take what they want.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 7: opening log of race 4 (Ketrel)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Ketrel command has approved the strike on the enemy homeworld.\n"
    "The Ketrel plan is sound; now we carry it out.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 8: opening log of race 5 (Thessk)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Thessk hunger for the enemy homeworld. Our claws are sharp.\n"
    "We strike, and we leave nothing of use to the enemy.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 9: opening log of race 6 (QSV)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "QSV fleet command has assigned us the enemy homeworld.\n"
    "Strike hard and fast; the fleet is counting on us.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 10: opening log of race 7 (Vuldran)
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Vuldrans claim the enemy homeworld as their prize of war.\n"
    "The Vuldran take, and what they cannot take they destroy.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 11..22: the front missions' shared texts
    FRONT_TEXTS_11_TO_22,
    // 23: team title
    "Homeworld Assault",
    // 24..26: the front missions' shared texts
    FRONT_TEXTS_24_TO_26,
    // 27: the objective destroyed
    "Enemy Homeworld destroyed!!\n"
    "\n",
    // 28: the objective captured
    "Enemy Homeworld captured!!\n"
    "\n",
    // 29: not shown
    "Homeworld Team has disengaged.\n"
    "\n",
    // 30: dialogue
    "Communications: Sir, the target planet's distress call was answered.\n"
    "Enemy forces are on their way, about 15 minutes out.\n",
    // 31: dialogue
    "Then we take over that planet sooner rather than later. All ships, press the attack!\n",
    // 32: own support
    "Communications: Sir, our distress call has been answered.\n"
    "Two friendly ships are coming in support.\n",
    // 33: own support
    "More reinforcements have arrived. Good, now let's finish this.\n",
    // 34: enemy task force
    "Science: Sir, a new enemy task force has entered the sector in support of the enemy homeworld.\n",
    // 35: enemy task force
    "More enemy reinforcements. Let's finish this war off!\n",
    // 36, 37: the template's mercenary notices
    FRONT_MERCENARY_TEXTS,
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 38, "38 texts");

extern const char* const kMapVariantNames[] = {
    "Front04Home Map",
    "Front04Core Map",
    "Front04Colony Map",
    "Front04Asteroid Map",
    "Front04HomeAst Map",
    "Front04CoreAst Map",
    "Front04ColonyAst Map",
    "Front04AsteroidAst Map",
    "Front04HomeNeb Map",
    "Front04CoreNeb Map",
    "Front04ColonyNeb Map",
    "Front04AsteroidNeb Map",
    "Front04HomeBlk Map",
    "Front04CoreBlk Map",
    "Front04ColonyBlk Map",
    "Front04AsteroidBlk Map",
};

extern const std::int32_t kMapVariantCount = sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]);
static_assert(sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]) == 16, "16 map variants");

MISSION_DATA_END
