// Saga03's numbers in its tables: the groups of ship slots, as its slot table and its victory
// rules name them, and its ship roles.
#pragma once

#include "StoryTables.h"

namespace nSaga03 {

enum eGroup : std::int32_t {
    kPlayerShips = nStory::kPlayerShipGroup,  // slots 0 to 2
    kLegend,                                  // 3
    kMiningShips,                             // 4 to 15
    kMiningBase,                              // 16
};

enum eShipRole : std::int32_t { kLegendRole, kMiningShipRole, kMiningBaseRole, kShipRoles };

}  // namespace nSaga03
