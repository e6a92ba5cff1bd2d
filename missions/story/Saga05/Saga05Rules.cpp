// Saga05's princess and result level.
#include "Saga05Rules.h"

namespace nSaga05 {

bool mPrincessOut(const tCounters& counters)
{
    for (std::int32_t k = 0; k < kPlayerShipSlots; ++k) {
        // Both flags must belong to the same ship: the princess on slot 0 while slot 1 disengages
        // does not count.
        if (counters.fHolder[k] && counters.fDisengaged[k]) {
            return true;
        }
    }
    return counters.fLinerDisengaged && counters.fLinerCaptured && counters.fOnLiner;
}

bool mPrincessHeld(const tCounters& counters)
{
    for (const std::int32_t holder : counters.fHolder) {
        if (holder) {
            return true;
        }
    }
    return counters.fLinerCaptured && counters.fOnLiner;
}

std::int32_t mRateResult(const tCounters& counters)
{
    const bool allEscorts = counters.fEscortsLost >= kEscortCount;
    if (counters.fFailed) {
        return allEscorts ? 3 : 4;
    }
    // Tested before the escorts alone are, so getting her out with two of three escorts down rates
    // 1, not 3.
    if (mPrincessOut(counters)) {
        return allEscorts ? 0 : 1;
    }
    if (!allEscorts) {
        return 3;
    }
    // With all escorts down, holding her is enough for 0; she need not have left the battle.
    return mPrincessHeld(counters) ? 0 : 2;
}

}  // namespace nSaga05
