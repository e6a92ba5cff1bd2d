// Saga04's victory counters, the guard count of a difficulty and the level the counters rate.
#pragma once

#include <cstdint>

namespace nSaga04 {

// The counters of team 0's victory condition, in the order the mission keeps them.
struct tCounters {
    std::int32_t fFailed = 0;  // a player ship loss failed the mission
    std::int32_t fGuardsLost = 0;
    std::int32_t fBrainwashed = 0;
    std::int32_t fGlimmerwingDestroyed = 0;
};

// The Ketrel guards of a difficulty: 2 at 0, 4 at 1, 6 at any other.
std::int32_t mGuardCount(std::int32_t difficulty);

// The level 0..4 the counters rate with that many guards: a failed mission 3 when the Glimmerwing
// was destroyed, else 4; a destroyed Glimmerwing 2; a brainwashed one 0; else 1 with every guard
// down and 2 without.
std::int32_t mRateResult(const tCounters& counters, std::int32_t guardCount);

}  // namespace nSaga04
