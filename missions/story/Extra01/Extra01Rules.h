// Extra01's victory counters and the level they rate.
#pragma once

#include <cstdint>

namespace nExtra01 {

// The counters of team 0's victory condition, in the order the mission keeps them.
struct tCounters {
    std::int32_t fFailed = 0;     // a player ship loss failed the mission
    std::int32_t fSupership = 0;  // the supership was destroyed, captured or disengaged
    std::int32_t fPiratesLost = 0;
    std::int32_t fPlanet = 0;  // the planet was hit; it rates nothing
};

// The four pirate ships of the objective.
constexpr std::int32_t kPirateCount = 4;

// The level 0..4 the counters rate: 4 when failed, 0 with the supership and every pirate down,
// else 2.
std::int32_t mRateResult(const tCounters& counters);

}  // namespace nExtra01
