// The data tables of a small fixture mission, for test programs of a template that hold no
// deliverable: what the framework reads (texts, map names, an empty map text), none of it any
// mission's.
#include "Interface/MissionData.h"

#include <cstdint>

extern const char* const kMissionTexts[] = {"Fixture", "A fixture mission", "", "Fixture team"};
extern const std::int32_t kMissionTextCount = sizeof kMissionTexts / sizeof kMissionTexts[0];
extern const char* const kMapVariantNames[] = {"Fixture Map"};
extern const std::int32_t kMapVariantCount = sizeof kMapVariantNames / sizeof kMapVariantNames[0];
extern const char* const kMapTextLines[] = {nullptr};
