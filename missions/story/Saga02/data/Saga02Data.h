// Saga02's numbers in its tables: the groups of ship slots, as its slot table and its victory
// rules name them, and its ship roles.
#pragma once

#include "StoryTables.h"

namespace nSaga02 {

enum eGroup : std::int32_t {
    kPlayerShips = nStory::kPlayerShipGroup,  // slots 0 to 2
    kEscorts,                                 // 3, 4
    kFreighters,                              // 5 to 8
    kColony,                                  // 9
};

enum eShipRole : std::int32_t { kEnemyRole, kConvoyRole, kColonyRole, kShipRoles };

}  // namespace nSaga02
