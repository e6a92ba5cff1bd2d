// The wreck's one map.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

// Pairs the map name array with its hand-kept count; change both together.
MISSION_DATA_BEGIN

extern const char* const kMapVariantNames[] = {"Wreck Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
