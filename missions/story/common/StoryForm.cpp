// A story mission's result record and its award rule.
#include "StoryForm.h"

#include "Team/TeamResult.h"
#include "Victory/VictoryCondition.h"

namespace nStory {

// Copies a mission's fixed record into a team result and grants its award bits whole or not at
// all: with fAwardLevel 1, levels 0 and 1 can earn them, while 2 and -1 cannot.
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
    // Set before fMedals, whose bonus test reads it back from the result.
    result.fBonus = victory.mGetBonus();
    result.fReward = record.fReward;
    result.fNextMission = record.fNextMission ? record.fNextMission : "";
    result.fMedals = mAwardBits(record, level, result.fBonus);
    result.fExtraAward = record.fFurtherValue;
}

}  // namespace nStory
