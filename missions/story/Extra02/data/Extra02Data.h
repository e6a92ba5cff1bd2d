// Extra02's numbers in its tables: the groups of ship slots, as its slot table and its victory
// rules name them, and its ship roles.
#pragma once

#include "StoryTables.h"

namespace nExtra02 {

enum eGroup : std::int32_t {
    kPlayerShip = nStory::kPlayerShipGroup,  // slot 0
    kGangster,                               // 1
    kZDBShips,                               // 2 and 3
    kPlanet,                                 // 4
};

enum eShipRole : std::int32_t { kGangsterRole, kZDBRole, kPlanetRole, kShipRoles };

}  // namespace nExtra02
