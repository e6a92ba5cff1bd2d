// Saga12's numbers in its tables: the ship roles whose hail menus it offers team 0, and the
// freighter's two menu levels.
#pragma once

#include <cstdint>

namespace nSaga12 {

enum eShipRole : std::int32_t { kLeaderRole, kEscortRole, kFreighterRole, kShipRoles };

constexpr std::int32_t kDropShieldsLevel = 1;
constexpr std::int32_t kFreighterHailLevel = 2;

}  // namespace nSaga12
