// Saga05's victory counters, where they place the princess, and the level they rate.
#pragma once

#include <cstdint>

namespace nSaga05 {

constexpr std::int32_t kPlayerShipSlots = 3;
constexpr std::int32_t kEscortCount = 3;

// The counters of team 0's victory condition, in the order the mission keeps them. The princess
// starts on the liner; a player ship's holder flag says she is aboard it.
struct tCounters {
    std::int32_t fFailed = 0;  // a player ship loss failed the mission
    std::int32_t fEscortsLost = 0;
    std::int32_t fLinerCaptured = 0;
    std::int32_t fLinerDisengaged = 0;
    std::int32_t fOnLiner = 1;
    std::int32_t fDisengaged[kPlayerShipSlots] = {0, 0, 0};
    std::int32_t fHolder[kPlayerShipSlots] = {0, 0, 0};
};

// She is out of the battle: with a player ship that disengaged holding her, or with the captured
// liner that disengaged.
bool mPrincessOut(const tCounters& counters);
// She is held: aboard a player ship, or aboard the captured liner.
bool mPrincessHeld(const tCounters& counters);

// The level 0..4 the counters rate: the princess out and the escorts decide; a failed mission
// rates 3 with every escort down, else 4.
std::int32_t mRateResult(const tCounters& counters);

}  // namespace nSaga05
