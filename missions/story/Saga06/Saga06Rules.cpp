// Saga06's result level.
#include "Saga06Rules.h"

namespace nSaga06 {

// Failure is tested first, then the base station; the escorts merely separate level 0 from level
// 1.
std::int32_t mRateResult(const tCounters& counters)
{
    if (counters.fFailed) {
        return counters.fBaseStation ? 3 : 4;
    }
    if (counters.fBaseStation) {
        return counters.fEscortsLost >= kEscortCount ? 0 : 1;
    }
    return 2;
}

}  // namespace nSaga06
