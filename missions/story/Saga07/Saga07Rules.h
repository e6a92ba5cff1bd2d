// Saga07's victory counters and the level they rate.
#pragma once

#include <cstdint>

namespace nSaga07 {

// The three escorts of the secondary objective.
constexpr std::int32_t kEscortCount = 3;

// The counters of team 0's victory, in the order the mission keeps them; all 0 when the victory
// state is entered.
struct tCounters {
    std::int32_t fFailed = 0;       // team 0 has lost its warships
    std::int32_t fEscortsLost = 0;  // escorts destroyed, captured or disengaged, each once
    std::int32_t fSlaveDestroyed = 0;
    std::int32_t fSlaveCaptured = 0;  // team 0 holds the slave ship
    std::int32_t fSlaveDisengaged = 0;
    std::int32_t fEscortsCounted = 0;  // bit k: the escort of slot 3 + k is counted
};

// Counts the loss of the escort of that number (0 to 2) once; true when it was not counted yet.
bool mCountEscort(tCounters& counters, std::int32_t escort);

// Whether team 0, with n active ships, has lost its warships: none left, or only the captured
// slave ship still in play.
bool mWarshipsGone(const tCounters& counters, std::int32_t activeShips);

// The level 0..4 the counters rate: the slave ship taken out of the system and the escorts decide;
// the loss of team 0's warships rates 3 with every escort down, else 4.
std::int32_t mRateResult(const tCounters& counters);

}  // namespace nSaga07
