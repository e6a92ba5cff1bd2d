// Lookups in a story mission's tables.
#include "StoryTables.h"

namespace nStory {

const tSlotRow* mFindSlotRow(const tStoryTables& tables, std::int32_t slot)
{
    if (slot < kFirstSlot || slot > kLastSlot || !tables.fSlots) {
        return nullptr;
    }
    for (std::int32_t i = 0; i < tables.fSlotRowCount; ++i) {
        const tSlotRow& row = tables.fSlots[i];
        if (slot >= row.fFirstSlot && slot <= row.fLastSlot) {
            return &row;
        }
    }
    return nullptr;
}

const tShipRole& mShipRole(const tStoryTables& tables, std::int32_t role)
{
    static const tShipRole kNoRole = {kNoText, nullptr, 0, 0};
    return tables.fShipRoles && role >= 0 && role < tables.fShipRoleCount ? tables.fShipRoles[role] : kNoRole;
}

std::int32_t mAwardBits(const tResultRecord& record, std::int32_t level, std::int32_t bonus)
{
    const bool earned = level >= 0 && level <= record.fAwardLevel && (!record.fAwardNeedsBonus || bonus > 0);
    return earned ? record.fAwardBits : 0;
}

}  // namespace nStory
