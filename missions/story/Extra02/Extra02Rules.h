// Extra02's victory counters and the level they rate.
#pragma once

#include <cstdint>

namespace nExtra02 {

// The counters of team 0's victory condition, in the order the mission keeps them.
struct tCounters {
    std::int32_t fFailed = 0;    // the player ship's loss failed the mission
    std::int32_t fGangster = 0;  // the gangster ship was destroyed, captured or disengaged
    std::int32_t fZDBLost = 0;
    std::int32_t fPlanet = 0;  // the planet was lost
};

// The two ZDB ships that must survive.
constexpr std::int32_t kZDBCount = 2;

// The level 0..4 the counters rate: 4 when failed; else 3 with both ZDB ships lost, 2 with one;
// with none, 0 once the gangster ship is out, else 1.
std::int32_t mRateResult(const tCounters& counters);

}  // namespace nExtra02
