// Saga11's outcome as team 0's victory collects it, and the level it rates.
#pragma once

#include <cstdint>

namespace nSaga11 {

struct tOutcome {
    std::int32_t fEnemyShipsLeft = 1;  // team 2's ships in play at the last recount
    std::int32_t fOwnShipsLeft = 1;    // team 0's
    bool fOwnLost = false;
    bool fEnemyGone = false;  // the blockade beaten
    bool fArrived0 = false;   // the freighter of that custom id reached its cell
    bool fArrived1 = false;
    bool fArrived2 = false;
    bool fFreighterWithdrew = false;   // a freighter disengaged
    std::int32_t fFreightersLost = 0;  // freighters destroyed
};

// Own loss 4. Otherwise n freighters count: with the blockade beaten those not destroyed, else
// those that arrived; 3 rates 0, 2 rates 1, fewer 2 when a freighter withdrew, else 3.
std::int32_t mRateResult(const tOutcome& outcome);

}  // namespace nSaga11
