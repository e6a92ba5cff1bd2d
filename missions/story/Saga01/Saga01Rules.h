// Saga01's victory counters and the level they rate.
#pragma once

#include <cstdint>

namespace nSaga01 {

// The counters of team 0's victory condition, in the order the mission keeps them.
struct tCounters {
    std::int32_t fFailed = 0;  // a player ship loss failed the mission
    std::int32_t fAlliesLost = 0;
    std::int32_t fFellowPiratesLost = 0;
    std::int32_t fFightersLost = 0;
    std::int32_t fStarbase = 0;  // the starbase is neutralized
};

// The six fighter ships the secondary objective asks for, the two allies and two pirates whose
// loss the officers report as a group.
constexpr std::int32_t kFighterCount = 6;
constexpr std::int32_t kGroupReportAt = 2;

// The level 0..4 the counters rate: the starbase and the fighters decide; a failed mission rates
// 3 with every fighter down, else 4.
std::int32_t mRateResult(const tCounters& counters);

}  // namespace nSaga01
