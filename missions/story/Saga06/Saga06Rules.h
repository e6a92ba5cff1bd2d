// Saga06's victory counters and the level they rate.
#pragma once

#include <cstdint>

namespace nSaga06 {

// The counters of team 0's victory, in the order the mission keeps them; all 0 when the victory
// state is entered.
struct tCounters {
    std::int32_t fFailed = 0;       // a player ship loss failed the mission
    std::int32_t fBaseStation = 0;  // the base station is lost to its team
    std::int32_t fEscortsLost = 0;
};

// The three escorts of the secondary objective.
constexpr std::int32_t kEscortCount = 3;

// The level 0..4 the counters rate: the base station and its escorts decide; a failed mission rates
// 3 with the base station down, else 4.
std::int32_t mRateResult(const tCounters& counters);

}  // namespace nSaga06
