// Saga07's escort count, own-loss test and result level.
#include "Saga07Rules.h"

#include "StoryTables.h"

namespace nSaga07 {

// Keeps Saga07's scoring in free functions over tCounters: escort losses are recorded there, and
// the warship test and the rating only read what the events have left.
bool mCountEscort(tCounters& counters, std::int32_t escort)
{
    return nStory::mCountOnce(counters.fEscortsCounted, counters.fEscortsLost, escort, kEscortCount);
}

bool mWarshipsGone(const tCounters& counters, std::int32_t activeShips)
{
    const bool slaveShipInPlay =
        counters.fSlaveCaptured && !counters.fSlaveDisengaged && !counters.fSlaveDestroyed;
    return activeShips == 0 || (activeShips == 1 && slaveShipInPlay);
}

std::int32_t mRateResult(const tCounters& counters)
{
    // With 2 of 3 escorts lost e is 1, so a captured slave ship that got away rates 1, not 0.
    const std::int32_t e = counters.fEscortsLost < kEscortCount ? 1 : 0;
    // Tested first, so own loss outranks a completed capture.
    if (counters.fFailed) {
        return 3 + e;
    }
    if (counters.fSlaveCaptured && counters.fSlaveDisengaged) {
        return e;
    }
    return 2 + e;
}

}  // namespace nSaga07
