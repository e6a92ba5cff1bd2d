// Saga02's victory counters and the level they rate.
#pragma once

#include <cstdint>

namespace nSaga02 {

// The counters of team 0's victory condition, in the order the mission keeps them. The escort and
// freighter counts are set by the teams that request those ships, before the battle starts.
struct tCounters {
    std::int32_t fFailed = 0;  // a player ship loss failed the mission
    std::int32_t fFreightersLost = 0;
    std::int32_t fEscortsLost = 0;
    std::int32_t fFreighterCount = 1;
    std::int32_t fEscortCount = 1;
    std::int32_t fFreightersArrived = 0;
};

// The freighters neither lost nor arrived; the convoy is dealt with at 0 or less.
std::int32_t mFreightersLeft(const tCounters& counters);

// The level 0..4 the counters rate: every freighter lost decides between 0 and 1 by the escorts; a
// failed mission rates 4 unless every freighter was lost.
std::int32_t mRateResult(const tCounters& counters);

}  // namespace nSaga02
