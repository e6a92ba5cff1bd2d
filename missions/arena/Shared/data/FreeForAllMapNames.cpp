// The eighteen battle maps of the free-for-all skirmish, in the order of its map text: six terrains
// in the sizes S, M and L. The ship ladder uses the same maps.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMapVariantNames[] = {
    "Open Space - S",     "Open Space - M",     "Open Space - L",
    "Planets - S",        "Planets - M",        "Planets - L",
    "Asteroid Field - S", "Asteroid Field - M", "Asteroid Field - L",
    "Asteroid Belt - S",  "Asteroid Belt - M",  "Asteroid Belt - L",
    "Nebula - S",         "Nebula - M",         "Nebula - L",
    "Black Hole - S",     "Black Hole - M",     "Black Hole - L",
};

extern const std::int32_t kMapVariantCount = sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]);

MISSION_DATA_END
