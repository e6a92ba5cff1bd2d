// The monster intruder's one map.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMapVariantNames[] = {"Intruder Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
