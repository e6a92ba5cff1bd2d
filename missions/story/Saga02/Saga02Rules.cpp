// Saga02's result level.
#include "Saga02Rules.h"

namespace nSaga02 {

// A freighter lost after arriving is subtracted twice, so the result can drop below 0: 2 - 1 - 2 =
// -1.
std::int32_t mFreightersLeft(const tCounters& counters)
{
    return counters.fFreighterCount - counters.fFreightersArrived - counters.fFreightersLost;
}

std::int32_t mRateResult(const tCounters& counters)
{
    const bool convoyLost = counters.fFreightersLost >= counters.fFreighterCount;
    if (counters.fFailed) {
        return convoyLost ? 3 : 4;
    }
    if (convoyLost) {
        return counters.fEscortsLost >= counters.fEscortCount ? 0 : 1;
    }
    // With 4 freighters, 1 lost gives 2 and none lost gives 3.
    return counters.fFreightersLost == 0 ? 3 : 2;
}

}  // namespace nSaga02
