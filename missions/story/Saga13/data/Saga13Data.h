// Saga13's numbers in its tables: it has no hail menus.
#pragma once

#include <cstdint>

namespace nSaga13 {

enum eShipRole : std::int32_t { kShipRoles };

}  // namespace nSaga13
