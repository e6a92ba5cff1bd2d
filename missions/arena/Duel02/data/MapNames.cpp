// The lone-defender skirmish's five maps, in the order of its map text: the small map and the four
// large ones of the ambush skirmish's layout.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMapVariantNames[] = {"Ardent Map", "Ardent Map -- Sun", "Ardent Map -- Asteroids",
                                               "Ardent Map -- Nebula", "Ardent Map -- BlackHole"};
extern const std::int32_t kMapVariantCount = 5;

MISSION_DATA_END
