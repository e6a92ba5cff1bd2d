// Saga09's result level.
#include "Saga09Rules.h"

namespace nSaga09 {

std::int32_t mRateResult(const tCounters& counters)
{
    if (counters.fFailed) {
        if (!counters.fRivalDone) {
            return 4;
        }
        return counters.fBaitLost ? 3 : 2;
    }
    if (counters.fRivalDone && !counters.fBaitLost) {
        return counters.fNotified ? 0 : 1;
    }
    // Team 0 still has ships, but the bait is lost or the rival not done: {0, 1, 1, 1} rates 3.
    return 3;
}

}  // namespace nSaga09
