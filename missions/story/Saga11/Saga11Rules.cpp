// Saga11's result level.
#include "Saga11Rules.h"

namespace nSaga11 {

// Reduces the outcome to n, the freighters saved, and maps n to a level. With the blockade beaten,
// one loss gives n = 2 and level 1, whatever the arrival flags say.
std::int32_t mRateResult(const tOutcome& outcome)
{
    constexpr std::int32_t kFreighters = 3;
    if (outcome.fOwnLost) {
        return 4;
    }
    std::int32_t n = 0;
    if (outcome.fEnemyGone) {
        // Five losses give 0 here, not -2.
        n = outcome.fFreightersLost < kFreighters ? kFreighters - outcome.fFreightersLost : 0;
    } else {
        n = (outcome.fArrived0 ? 1 : 0) + (outcome.fArrived1 ? 1 : 0) + (outcome.fArrived2 ? 1 : 0);
    }
    if (n >= kFreighters) {
        return 0;
    }
    if (n == 2) {
        return 1;
    }
    return outcome.fFreighterWithdrew ? 2 : 3;
}

}  // namespace nSaga11
