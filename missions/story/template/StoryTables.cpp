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

}  // namespace nStory
