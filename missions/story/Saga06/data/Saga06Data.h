// Saga06's numbers in its tables: the groups of ship slots, as its slot table and its victory
// rules name them, and its ship roles.
#pragma once

#include "StoryTables.h"

namespace nSaga06 {

enum eGroup : std::int32_t {
    kPlayerShips = nStory::kPlayerShipGroup,  // slots 0 to 2
    kAllies,                                  // 3 to 5
    kEscorts,                                 // 6 to 8
    kBaseStation,                             // 9
};

enum eShipRole : std::int32_t { kAllyRole, kEnemyRole, kEnemyBaseRole, kShipRoles };

}  // namespace nSaga06
