// Saga01's numbers in its tables: the groups of ship slots, as its slot table and its victory
// rules name them, and its ship roles.
#pragma once

#include "StoryTables.h"

namespace nSaga01 {

enum eGroup : std::int32_t {
    kPlayerShips = nStory::kPlayerShipGroup,  // slots 0 to 2
    kAllies,                                  // 3 to 5
    kFellowPirates,                           // 6 to 11
    kFighters,                                // 12 to 17
    kStarbase,                                // 18
    kFreighters,                              // 19 to 24
};

enum eShipRole : std::int32_t { kAllianceRole, kPirateRole, kBaseRole, kNPCRole, kDefenderRole, kShipRoles };

}  // namespace nSaga01
