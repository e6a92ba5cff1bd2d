// Saga04's guard count and result level.
#include "Saga04Rules.h"

namespace nSaga04 {

std::int32_t mGuardCount(std::int32_t difficulty)
{
    switch (difficulty) {
    case 0: return 2;
    case 1: return 4;
    default: return 6;
    }
}

std::int32_t mRateResult(const tCounters& counters, std::int32_t guardCount)
{
    // A failed mission is rated before anything else, so a brainwashed Glimmerwing cannot lift it
    // above 4.
    if (counters.fFailed) {
        return counters.fGlimmerwingDestroyed ? 3 : 4;
    }
    if (counters.fGlimmerwingDestroyed) {
        return 2;
    }
    // Destruction was tested first, so a Glimmerwing brainwashed and later destroyed rates 2, not
    // 0.
    if (counters.fBrainwashed) {
        return 0;
    }
    return counters.fGuardsLost < guardCount ? 2 : 1;
}

}  // namespace nSaga04
