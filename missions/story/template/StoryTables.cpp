// Lookups in a story mission's tables.
#include "StoryTables.h"

#include "Team/TeamResult.h"
#include "Victory/VictoryCondition.h"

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

void mFillStoryResult(tTeamResult& result, tVictoryCondition& victory, std::int32_t level,
                      const tResultRecord& record)
{
    result.fResultLevel = level;
    result.fLevelValue = victory.mGetLevelValue(level);
    result.fBonus = victory.mGetBonus();
    result.fReward = record.fReward;
    result.fNextMission = record.fNextMission ? record.fNextMission : "";
    result.fMedals = mAwardBits(record, level, result.fBonus);
    result.fExtraAward = record.fFurtherValue;
}

}  // namespace nStory
