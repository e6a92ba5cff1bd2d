// Saga03's result level.
#include "Saga03Rules.h"

namespace nSaga03 {

// Rates the counters, testing failure first: {1, 1, 1} gives 3 although the legend is lost.
std::int32_t mRateResult(const tCounters& counters)
{
    if (counters.fFailed) {
        return counters.fChallenge ? 3 : 4;
    }
    if (counters.fLegend) {
        return counters.fChallenge ? 0 : 1;
    }
    return 2;
}

}  // namespace nSaga03
