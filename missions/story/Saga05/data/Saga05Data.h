// Saga05's numbers in its tables: the groups of ship slots, as its slot table and its victory
// rules name them, and its ship roles.
#pragma once

#include "StoryTables.h"

namespace nSaga05 {

enum eGroup : std::int32_t {
    kPlayerShips = nStory::kPlayerShipGroup,  // slots 0 to 2
    kEscorts,                                 // 3 to 5
    kLiner,                                   // 6
};

enum eShipRole : std::int32_t { kEnemyRole, kLinerRole, kShipRoles };

}  // namespace nSaga05
