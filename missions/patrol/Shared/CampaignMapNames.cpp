// The 27 map variants of the campaign-map missions, one per campaign terrain, by name.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "SortieName.h"

// The argument has to be a string literal, since the name is joined from adjacent literals: with
// SORTIE_NUMBER 1, SORTIE_MAP("Space1") becomes "Sortie01
// TerrainSpace1_PlanetAnyPlanet_BaseAnyBase_Map".
#define SORTIE_MAP(terrain) SORTIE_NAME " Terrain" terrain "_PlanetAnyPlanet_BaseAnyBase_Map"

MISSION_DATA_BEGIN

extern const char* const kMapVariantNames[] = {
    SORTIE_MAP("Space1"),     SORTIE_MAP("Space2"),       SORTIE_MAP("Space3"),     SORTIE_MAP("Space4"),
    SORTIE_MAP("Space5"),     SORTIE_MAP("Space6"),       SORTIE_MAP("Asteroids1"), SORTIE_MAP("Asteroids2"),
    SORTIE_MAP("Asteroids3"), SORTIE_MAP("Asteroids4"),   SORTIE_MAP("Asteroids5"), SORTIE_MAP("Asteroids6"),
    SORTIE_MAP("Nebula1"),    SORTIE_MAP("Nebula2"),      SORTIE_MAP("Nebula3"),    SORTIE_MAP("Nebula4"),
    SORTIE_MAP("Nebula5"),    SORTIE_MAP("Nebula6"),      SORTIE_MAP("BlackHole1"), SORTIE_MAP("BlackHole2"),
    SORTIE_MAP("BlackHole3"), SORTIE_MAP("BlackHole4"),   SORTIE_MAP("BlackHole5"), SORTIE_MAP("BlackHole6"),
    SORTIE_MAP("Dustclouds"), SORTIE_MAP("ShippingLane"), SORTIE_MAP("None"),
};

// A const at namespace scope is private to its source file by default; extern makes the count
// visible to others.
extern const std::int32_t kMapVariantCount = sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]);
// Adding or dropping a name stops the build here, but a changed order goes unnoticed.
static_assert(sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]) == 27, "one map per campaign terrain");

MISSION_DATA_END
