// The team assault's fifteen maps: five terrains, each large, medium and small.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMapVariantNames[] = {
    "Open Space - L",     "Open Space - M",     "Open Space - S",
    "Planets - L",        "Planets - M",        "Planets - S",
    "Asteroid Field - L", "Asteroid Field - M", "Asteroid Field - S",
    "Asteroid Belt - L",  "Asteroid Belt - M",  "Asteroid Belt - S",
    "Nebula - L",         "Nebula - M",         "Nebula - S",
};

extern const std::int32_t kMapVariantCount = sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]);

MISSION_DATA_END
