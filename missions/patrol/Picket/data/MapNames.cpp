// The patrol mission's 19 map variants by name, in the order of its map text and location masks.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMapVariantNames[] = {
    "PicketMission Space Map",       "PicketMission Asteroids1 Map",  "PicketMission Asteroids2 Map",
    "PicketMission Asteroids3 Map",  "PicketMission Asteroids4 Map",  "PicketMission Asteroids5 Map",
    "PicketMission Asteroids6 Map",  "PicketMission Nebula1 Map",     "PicketMission Nebula2 Map",
    "PicketMission Nebula3 Map",     "PicketMission Nebula4 Map",     "PicketMission Nebula5 Map",
    "PicketMission Nebula6 Map",     "PicketMission Blackholes1 Map", "PicketMission Blackholes2 Map",
    "PicketMission Blackholes3 Map", "PicketMission Blackholes4 Map", "PicketMission Blackholes5 Map",
    "PicketMission Blackholes6 Map",
};

// The element count follows the list by itself, since it divides the array's bytes by those of one
// pointer. A const at namespace scope is private to its file by default, so extern is what lets
// other files link to it.
extern const std::int32_t kMapVariantCount = sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]);
// Stops the build when a name is added or dropped: one space map and three groups of six make 19.
// It can't notice two names that changed places.
static_assert(sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]) == 19, "the patrol mission has 19 maps");

MISSION_DATA_END
