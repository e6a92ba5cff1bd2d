// Extra01's numbers in its tables: the groups of ship slots, as its slot table and its victory
// rules name them, and its ship roles.
#pragma once

#include "StoryTables.h"

namespace nExtra01 {

enum eGroup : std::int32_t {
    kPlayerShips = nStory::kPlayerShipGroup,  // slots 0 to 2
    kSupership,                               // 3
    kPirates,                                 // 4 to 7
    kPlanet,                                  // 8
};

enum eShipRole : std::int32_t { kEnemyRole, kPirateRole, kPlanetRole, kShipRoles };

}  // namespace nExtra01
