// The starbase battle's five maps around their black holes.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMapVariantNames[] = {
    "Short Dash",
    "Medium Dash",
    "Long Dash",
    "Inner Circle",
    "Outer Circle",
};

extern const std::int32_t kMapVariantCount = sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]);

MISSION_DATA_END
