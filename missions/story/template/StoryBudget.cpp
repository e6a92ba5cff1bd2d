// The story missions' budget rule by difficulty level.
#include "StoryBudget.h"

#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

#include <cstdint>
#include <limits>

namespace nStory {

namespace {

// Sizes a generated ship's budget: team 0's total value goes through the factor chosen by
// difficulty, and mShare can then split the result. The arithmetic runs in 64 bits and is clamped
// here, so doubling 2147483647 gives 2147483647 instead of wrapping to a negative budget.
std::int32_t mHold(std::int64_t value)
{
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t mAdjustBudget(std::int32_t total, std::int32_t difficulty, const tBudgetRule& rule)
{
    // The rule's own fallback level is checked too, so the array index stays within 0 to 2:
    // difficulty 5 with fOutsideLevel 7 uses level 1.
    const std::int32_t outside =
        rule.fOutsideLevel >= 0 && rule.fOutsideLevel <= 2 ? rule.fOutsideLevel : kMiddleDifficulty;
    const eBudgetFactor factor =
        rule.fByDifficulty[difficulty >= 0 && difficulty <= 2 ? difficulty : outside];
    const std::int64_t b = total;
    switch (factor) {
    case eBudgetFactor::kWhole: return total;
    case eBudgetFactor::kHalf: return mHold(b >> 1);
    case eBudgetFactor::kLessHalf: return mHold(b - (b >> 1));
    case eBudgetFactor::kLessQuarter: return mHold(b - (b >> 2));
    case eBudgetFactor::kOneAndQuarter: return mHold(b + (b >> 2));
    case eBudgetFactor::kOneAndHalf: return mHold(b + (b >> 1));
    case eBudgetFactor::kQuarter: return mHold(b >> 2);
    case eBudgetFactor::kTwice: return mHold(b * 2);
    // Matches kOneAndQuarter for totals of 0 or more; they part below zero, where -101 gives -126
    // here but -127 by the shift, which rounds down.
    case eBudgetFactor::kOneAndQuarterReal:
        return mHold(static_cast<std::int64_t>(static_cast<double>(b) + static_cast<double>(b) * 0.25));
    }
    return total;
}

std::optional<std::int32_t> mTeam0Budget(const tTeamRoster& roster, const tBudgetRule& rule)
{
    const tTeamInfo* team0 = roster.mGetTeam(0);
    if (!team0) {
        return std::nullopt;
    }
    return mAdjustBudget(team0->mGetTotalBPV(), roster.mQueryGameInfo(), rule);
}

std::int32_t mShare(std::int32_t budget, std::int32_t n)
{
    // The remainder is dropped: 100 shared by 3 gives 33 each, 99 in all.
    return n > 0 ? budget / n : 0;
}

}  // namespace nStory
