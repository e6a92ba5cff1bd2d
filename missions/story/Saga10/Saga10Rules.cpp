// Saga10's result level.
#include "Saga10Rules.h"

namespace nSaga10 {

// An own loss is tested first and outranks a beaten enemy; a capture counts only under fEnemyGone.
std::int32_t mRateResult(const tOutcome& outcome)
{
    if (outcome.fOwnLost) {
        return 4;
    }
    if (outcome.fEnemyGone) {
        return outcome.fEnemyCaptured ? 0 : 1;
    }
    return 3;
}

}  // namespace nSaga10
