// Saga03's victory counters and the level they rate.
#pragma once

#include <cstdint>

namespace nSaga03 {

// The counters of team 0's victory condition, in the order the mission keeps them.
struct tCounters {
    std::int32_t fFailed = 0;     // a player ship loss failed the mission
    std::int32_t fLegend = 0;     // the legend is lost to its team
    std::int32_t fChallenge = 0;  // the "Challenge" hail was chosen
};

// The level 0..4 the counters rate: the legend and the challenge decide; a failed mission rates 3
// after the challenge, else 4.
std::int32_t mRateResult(const tCounters& counters);

}  // namespace nSaga03
