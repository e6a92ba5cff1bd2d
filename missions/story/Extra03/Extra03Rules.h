// Extra03's victory counters and the level they rate.
#pragma once

#include <cstdint>

namespace nExtra03 {

// The two pirates of the first attack wave.
constexpr std::int32_t kPirateCount = 2;

// The counters of team 0's victory, in the order the mission keeps them; all 0 when the victory
// state is entered.
struct tCounters {
    std::int32_t fFailed = 0;          // the player ship lost
    std::int32_t fEnemyLosses = 0;     // pirates destroyed, captured or disengaged, each once
    std::int32_t fDockLost = 0;        // the spacedock destroyed or captured
    std::int32_t fGuardLost = 0;       // the guard ship lost in any way
    std::int32_t fPiratesCounted = 0;  // bit k: the pirate of slot 1 + k is counted
};

// Counts the loss of the pirate of that number (0 or 1) once; true when it was not counted yet.
bool mCountPirate(tCounters& counters, std::int32_t pirate);

// The level 0..4 the counters rate: 4 with the player ship lost, else 3 with the guard ship lost,
// else 0 with both pirates gone and 1 without.
std::int32_t mRateResult(const tCounters& counters);

}  // namespace nExtra03
