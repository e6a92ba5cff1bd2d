// The monster hunt's eighteen maps: six terrains in the sizes L, M and S. The monster battle
// plays on the same maps without the monster's letter.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMapVariantNames[] = {
    "Open Space - L",
    "Open Space - M",
    "Open Space - S",
    "Planets - L",
    "Planets - M",
    "Planets - S",
    "Asteroid Field - L",
    "Asteroid Field - M",
    "Asteroid Field - S",
    "Asteroid Belt - L",
    "Asteroid Belt - M",
    "Asteroid Belt - S",
    "Nebula - L",
    "Nebula - M",
    "Nebula - S",
    "Black Hole - L",
    "Black Hole - M",
    "Black Hole - S",
};

extern const std::int32_t kMapVariantCount = sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]);

MISSION_DATA_END
