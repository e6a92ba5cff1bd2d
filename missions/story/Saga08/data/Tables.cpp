// The legendary-captain raid's five maps, in the order of its map text.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMapVariantNames[] = {"Nightfall Map", "Nightfall Map -- Sun", "Nightfall Map -- Asteroids",
                                               "Nightfall Map -- Nebula", "Nightfall Map -- BlackHole"};
extern const std::int32_t kMapVariantCount = 5;

MISSION_DATA_END
