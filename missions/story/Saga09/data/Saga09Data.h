// Saga09's numbers in its tables: the groups of ship slots, as its slot table and its victory
// rules name them, its ship roles and their menu levels.
#pragma once

#include "StoryTables.h"

namespace nSaga09 {

enum eGroup : std::int32_t {
    kPlayerShips = nStory::kPlayerShipGroup,  // slots 0 to 2
    kRival,                                   // 3
    kBait,                                    // 4
    kCivilians,                               // 5 to 9
};

enum eShipRole : std::int32_t { kBaitRole, kRivalRole, kCivilianRole, kShipRoles };

// The rival's slot (custom id) and the bait's; every civilian has the first civilian slot.
constexpr std::int32_t kRivalSlot = 3;
constexpr std::int32_t kBaitSlot = 4;
constexpr std::int32_t kCivilianSlot = 5;
// The rival's menu offers "Notify" at level 1; a civilian asked three times answers at level 1.
constexpr std::int32_t kNotifyLevel = 1;
constexpr std::int32_t kAnnoyedLevel = 1;
// The hail options the rules follow: the rival's "Notify", a civilian's first and last "Inquire".
constexpr std::int32_t kNotifyOption = 11;
constexpr std::int32_t kInquireOption = 12;
constexpr std::int32_t kLastInquireOption = 13;

}  // namespace nSaga09
