// Saga04's numbers in its tables: the groups of ship slots, as its slot table and its victory
// rules name them, and its ship roles.
#pragma once

#include "StoryTables.h"

namespace nSaga04 {

enum eGroup : std::int32_t {
    kPlayerShips = nStory::kPlayerShipGroup,  // slots 0 to 2
    kGuards,                                  // 3 to 8
    kGlimmerwing,                             // 9
    kMonsters,                                // 10 to 12
};

// tMonster is no role ship: its remark is the mission's kMonsterRemarkText.
enum eShipRole : std::int32_t { kGuardRole, kGlimmerwingRole, kShipRoles };
constexpr std::int32_t kMonsterRemarkText = 24;

}  // namespace nSaga04
