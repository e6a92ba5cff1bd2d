// Saga12's result level.
#include "Saga12Rules.h"

namespace nSaga12 {

// The worst case is tested first, so an own loss gives 4 even after a successful delivery.
std::int32_t mRateResult(const tOutcome& outcome)
{
    if (outcome.fOwnLost) {
        return 4;
    }
    if (!outcome.fDelivered) {
        return 3;
    }
    if (outcome.fFreighterLost) {
        return 2;
    }
    return outcome.fEnemyGone ? 0 : 1;
}

}  // namespace nSaga12
