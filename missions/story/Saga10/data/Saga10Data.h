// Saga10's numbers in its tables: the ship roles whose hail menus it offers team 0.
#pragma once

#include <cstdint>

namespace nSaga10 {

enum eShipRole : std::int32_t { kCaptainRole, kEscortRole, kAllyRole, kShipRoles };

}  // namespace nSaga10
