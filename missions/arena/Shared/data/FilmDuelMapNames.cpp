// The film duel's one map (the skirmish of the same duel plays it too).
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMapVariantNames[] = {"Ambush Map"};
extern const std::int32_t kMapVariantCount = 1;

MISSION_DATA_END
