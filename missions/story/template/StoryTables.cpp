// Lookups in a story mission's tables.
#include "StoryTables.h"

namespace nStory {

// Derives the mission form from the tables and answers lookups in them, with null or an empty role
// where nothing matches, so callers need no range checks of their own. mCountOnce keeps its state
// in the caller's two integers.
tMissionForm mMissionForm(const tStoryTables& tables)
{
    const std::int32_t specCode = tables.fForm == eSpecForm::kStory ? 1 : 0;
    return {tables.fForm,      tables.fLocationMask, tables.fLocationLast, specCode,           tables.fTeams,
            tables.fTeamCount, tables.fRelations,    tables.fLetters,      tables.fLetterCount};
}

const tSlotRow* mFindSlotRow(const tStoryTables& tables, std::int32_t slot)
{
    if (slot < kFirstSlot || slot > kLastSlot || !tables.fSlots) {
        return nullptr;
    }
    // Both ends of a row are inclusive, and the first matching row wins if ranges overlap.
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
    // Static because the function returns a reference to it.
    static const tShipRole kNoRole = {kNoText, nullptr, 0, 0};
    return tables.fShipRoles && role >= 0 && role < tables.fShipRoleCount ? tables.fShipRoles[role] : kNoRole;
}

bool mCountOnce(std::int32_t& counted, std::int32_t& count, std::int32_t index, std::int32_t n)
{
    constexpr std::int32_t kMaxMembers = 32;
    if (index < 0 || index >= n || index >= kMaxMembers) {
        return false;
    }
    // One bit per member: with counted 5, index 1 makes it 7 and raises count, while index 2 is
    // refused. Unsigned arithmetic lets index 31 use the top bit.
    const std::uint32_t bit = 1u << index;
    const std::uint32_t seen = static_cast<std::uint32_t>(counted);
    if (seen & bit) {
        return false;
    }
    counted = static_cast<std::int32_t>(seen | bit);
    ++count;
    return true;
}

}  // namespace nStory
