// Extra03's numbers in its tables: the groups of ship slots, as its slot table and its victory
// rules name them, its ship roles and their menu levels.
#pragma once

#include "StoryTables.h"

namespace nExtra03 {

enum eGroup : std::int32_t {
    kPlayerShip = nStory::kPlayerShipGroup,  // slot 0
    kPirates,                                // 1 and 2
    kSpacedock,                              // 3
    kGuardShip,                              // 4
};

enum eShipRole : std::int32_t { kPirateRole, kSpacedockRole, kGuardRole, kShipRoles };

constexpr std::int32_t kFirstPirateSlot = 1;
constexpr std::int32_t kGuardSlot = 4;
// The pirates' menu after their reply, and the guard's surrender level.
constexpr std::int32_t kPiratesSilentLevel = 1;
constexpr std::int32_t kSurrenderLevel = 1;
// The hail options the rules follow: the pirates' hail and the guard's surrender.
constexpr std::int32_t kPirateHailOption = 10;
constexpr std::int32_t kSurrenderOption = 12;

}  // namespace nExtra03
