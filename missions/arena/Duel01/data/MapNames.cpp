// The lone-ship skirmish's one battle map.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMapVariantNames[] = {
    "Duel01 Map",
};

extern const std::int32_t kMapVariantCount = sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]);

MISSION_DATA_END
