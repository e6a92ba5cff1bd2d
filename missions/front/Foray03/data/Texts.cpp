// The Foray03 patrol's text table: 27 texts, shown by the foray template's teams, ships and
// victory states by index, and the map names in the order of the map table.
#include "ForayTexts.h"

#include "Interface/MissionData.h"
#include "MissionDataScope.h"

#include <cstdint>

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    "Foray03",
    FORAY_PATROL_TEXTS(FORAY_BRIEFING, FORAY_OPENING_LOG_7, FORAY_FORFEIT),
};
extern const std::int32_t kMissionTextCount = sizeof kMissionTexts / sizeof kMissionTexts[0];
static_assert(sizeof kMissionTexts / sizeof kMissionTexts[0] == 27, "a foray patrol has 27 texts");

extern const char* const kMapVariantNames[] = {FORAY_MAP_NAMES("Foray03")};
extern const std::int32_t kMapVariantCount = sizeof kMapVariantNames / sizeof kMapVariantNames[0];

MISSION_DATA_END
