// The planet assault's text table: 38 texts, shown by the front template's teams, ships and
// victory states by index.
#include "FrontTexts.h"
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

#include <cstdint>

// Defines the mission's text table and the names of its map variants, each followed by a count
// taken from the array's own size. Texts are found by position, so an entry added or removed in
// the middle renumbers everything after it. The macros in the table each stand for a run of
// entries and must go on yielding 12, 3 and 2 texts for the numbers beside them to hold.
// Neighbouring string literals join into one text until a comma, so a lost comma merges two
// entries. The static assertions stop the build when a total changes, but they can't notice two
// texts that swapped places.
MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Front01",
    // 1: title
    ">Planet Assault< Assault and secure the Enemy Planet.",
    // 2: briefing
    "[PLAYER_RANK] [PLAYER_NAME],\n"
    "Intelligence has located a strategically important enemy planet in\n"
    "sector [SYSTEM_NAME]. Its shipyards and sensor arrays anchor the enemy's\n"
    "whole line in this sector.\n"
    "Our forces are massing for the assault. Destroy or capture the planet\n"
    "before the enemy can bring up reinforcements.\n",
    // 3..10: opening logs of races 0 to 7
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Velmari command has decided: the enemy planet in this sector must fall.\n"
    "We go in with honour and we take it, or we leave nothing of it standing.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Trevask command has ordered the seizure of the enemy planet.\n"
    "Its factories will serve the Trevask, or they will burn. Orders are clear.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Glory to the Sorelian Empire! The enemy planet lies before our guns.\n"
    "We shall take it for the Emperor, or break it in the attempt.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Pardan Empire has marked this planet for conquest. We hunt it now.\n"
    "Take the world whole if we can; destroy it if we must.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Ketrel command has approved the assault on the enemy planet.\n"
    "Its capture will shorten this war by years. Its loss to them is enough.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Thessk hunger for the enemy world. We are their claws.\n"
    "We will seize the planet, or leave it a cinder among the stars.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "QSV fleet command has assigned us the enemy planet in this sector.\n"
    "Secure it for the fleet, or deny it to the enemy for good.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Vuldrans claim the enemy planet as their prize of war.\n"
    "We will take it, and what we cannot take we will destroy.\n"
    "[PLAYER_RANK] [PLAYER_NAME] commanding.\n",
    // 11..22: the front missions' shared texts
    FRONT_TEXTS_11_TO_22,
    // 23: team title
    "Planet Assault",
    // 24..26: the front missions' shared texts
    FRONT_TEXTS_24_TO_26,
    // 27, 28: the installation lost
    "Planet destroyed.\n\n",
    "Planet captured.\n\n",
    // 29: not shown by the template
    "Planet Team has disengaged.\n\n",
    // 30: communications officer, the enemy's distress call
    "Communications: Sir, the target planet's distress call has been answered.\n"
    "Enemy forces are on their way, about 15 minutes out.\n",
    // 31: the player's reply
    "Then we take that planet sooner rather than later. All ships, press the attack!\n",
    // 32, 33: own reinforcements (not shown by the template)
    "Communications: Sir, our distress call has been answered.\n"
    "Two friendly ships are coming in support.\n",
    "More reinforcements have arrived. Good, now let's finish this.\n",
    // 34: science officer, a new enemy task force
    "Science: Sir, a new enemy task force has entered the sector in support of the target planet.\n",
    // 35: the player's reply
    "More enemy reinforcements. We have to finish the planet off quickly!\n",
    // 36, 37: the template's mercenary notices
    FRONT_MERCENARY_TEXTS,
};

// A const at namespace scope is private to its source file in C++ unless it is declared extern,
// hence the keyword on a definition. Dividing the array's size by that of one pointer counts the
// entries, including those the macros bring in.
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
// The total is 11 entries up to the last opening log, 12 shared, 1 team title, 3 shared, 9 for
// numbers 27 to 35 and 2 mercenary notices: 38.
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 38, "the planet assault has 38 texts");

// The order carries meaning: four rows of four, where v / 4 gives the row (plain, Ast, Neb, Blk)
// and v % 4 the column (Home, Core, Colony, Asteroid). Variant 6 is row 1, column 2:
// "Front01ColonyAst Map". The describe test works out the expected location masks from the same
// arithmetic, so a name moved to another place no longer fits its masks.
extern const char* const kMapVariantNames[] = {
    "Front01Home Map",     "Front01Core Map",     "Front01Colony Map",     "Front01Asteroid Map",
    "Front01HomeAst Map",  "Front01CoreAst Map",  "Front01ColonyAst Map",  "Front01AsteroidAst Map",
    "Front01HomeNeb Map",  "Front01CoreNeb Map",  "Front01ColonyNeb Map",  "Front01AsteroidNeb Map",
    "Front01HomeBlk Map",  "Front01CoreBlk Map",  "Front01ColonyBlk Map",  "Front01AsteroidBlk Map",
};

extern const std::int32_t kMapVariantCount = sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]);
// Four rows of four names; a new row or column has to change this number and the tables in the
// describe test.
static_assert(sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]) == 16, "sixteen map variants");

MISSION_DATA_END
