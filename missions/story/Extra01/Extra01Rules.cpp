// Extra01's result level.
#include "Extra01Rules.h"

namespace nExtra01 {

// Failure is tested first, so a failed mission rates 4 whatever else was achieved.
std::int32_t mRateResult(const tCounters& counters)
{
    if (counters.fFailed) {
        return 4;
    }
    return counters.fPiratesLost >= kPirateCount && counters.fSupership ? 0 : 2;
}

}  // namespace nExtra01
