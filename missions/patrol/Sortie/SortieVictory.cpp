// The campaign-map patrol's victory conditions and states: the recorder's part in every loss, the
// result timer and the rating from the objectives.
#include "SortieVictory.h"

#include "MissionStatistics.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamRoster.h"

REGISTER_CLASS_ALLOCATOR(tAttacker1Victory);
REGISTER_CLASS_ALLOCATOR(tAttacker2Victory);
REGISTER_CLASS_ALLOCATOR(tAttacker3Victory);
REGISTER_CLASS_ALLOCATOR(tDefender1Victory);
REGISTER_CLASS_ALLOCATOR(tDefender2Victory);
REGISTER_CLASS_ALLOCATOR(tDefender3Victory);

namespace {

constexpr std::int32_t kScanText = 20;

// The attackers' level by 8 Pa + 4 Sa + 2 Pd + Sd (P primary, S secondary; a attackers, d
// defenders). The defenders' level is the same table with the two sides exchanged.
constexpr std::int32_t kLevelByKey[16] = {2, 4, 4, 4, 1, 2, 3, 3, 1, 1, 2, 3, 0, 0, 1, 2};

}  // namespace

namespace nSortieVictory {

std::int32_t mLevelOf(std::int32_t side)
{
    const std::int32_t own = side == 1 ? 1 : 0;
    const std::int32_t other = 1 - own;
    const std::int32_t key =
        8 * gMissionStatistics.mIsPrimaryComplete(own) + 4 * gMissionStatistics.mIsSecondaryComplete(own) +
        2 * gMissionStatistics.mIsPrimaryComplete(other) + gMissionStatistics.mIsSecondaryComplete(other);
    return kLevelByKey[key];
}

void mOnScan(std::int32_t team, std::uint8_t scanFlag)
{
    if (scanFlag == 0) {
        return;
    }
    gMissionStatistics.mCheckSides();
    if (tTeamRoster* roster = gScriptInterface.mGetRoster()) {
        roster->mShowText(team, kScanText, kTextScanNotice, nullptr);
    }
}

void mOnTeamLeft()
{
    gMissionStatistics.mCheckSides();
}

void mOnTimer(std::int32_t timerID)
{
    if (timerID == tMissionStatistics::kResultTimer) {
        gMissionStatistics.mSetResults();
    }
}

}  // namespace nSortieVictory
