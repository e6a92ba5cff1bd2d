// Saga11's numbers in its tables: the ship roles whose hail menus it offers team 0, and the
// blockade leader's menu levels.
#pragma once

#include <cstdint>

namespace nSaga11 {

enum eShipRole : std::int32_t { kLeaderRole, kEscortRole, kStarbaseRole, kFreighterRole, kShipRoles };

constexpr std::int32_t kLeaderTalkLevel = 1;
constexpr std::int32_t kLeaderSilentLevel = 5;

}  // namespace nSaga11
