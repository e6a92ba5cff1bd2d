// Saga01's result level.
#include "Saga01Rules.h"

namespace nSaga01 {

// Failure is tested first, so a starbase already taken no longer helps: failed with 6 fighters and
// the starbase down gives 3, not 0.
std::int32_t mRateResult(const tCounters& counters)
{
    const bool allFighters = counters.fFightersLost >= kFighterCount;
    if (counters.fFailed) {
        return allFighters ? 3 : 4;
    }
    if (counters.fStarbase) {
        return allFighters ? 0 : 1;
    }
    return allFighters ? 2 : 3;
}

}  // namespace nSaga01
