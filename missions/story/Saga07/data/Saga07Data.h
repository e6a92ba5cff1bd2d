// Saga07's numbers in its tables: the groups of ship slots, as its slot table and its victory
// rules name them, and its ship roles.
#pragma once

#include "StoryTables.h"

namespace nSaga07 {

enum eGroup : std::int32_t {
    kPlayerShips = nStory::kPlayerShipGroup,  // slots 0 to 2
    kEscorts,                                 // 3 to 5
    kSlaveShip,                               // 6
};

enum eShipRole : std::int32_t { kEnemyRole, kSlaveRole, kShipRoles };

// The slave ship's slot (custom id) and its menu levels on team 0's menu: the refusal before the
// capture, the officer's thanks after it.
constexpr std::int32_t kSlaveSlot = 6;
constexpr std::int32_t kFirstEscortSlot = 3;
constexpr std::int32_t kSlaveRefusesLevel = 0;
constexpr std::int32_t kSlaveAgreesLevel = 1;
// The escorts' menu after the refusal to surrender: nothing offered.
constexpr std::int32_t kEscortsSilentLevel = 1;

}  // namespace nSaga07
