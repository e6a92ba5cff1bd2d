// Saga12's outcome as team 0's victory collects it, and the level it rates.
#pragma once

#include <cstdint>

namespace nSaga12 {

struct tOutcome {
    std::int32_t fEnemyShipsLeft = 1;  // team 2's ships in play at the last recount
    std::int32_t fOwnShipsLeft = 1;    // team 0's
    bool fOwnLost = false;
    bool fEnemyGone = false;          // the patrol beaten
    bool fDelivered = false;          // the shipment reached the freighter
    bool fFreighterLost = false;      // the freighter was destroyed
    bool fFreighterWithdrew = false;  // the freighter disengaged
};

// Own loss 4; delivered with the freighter whole: 0 with the patrol beaten, else 1; delivered and
// the freighter lost 2; no delivery 3.
std::int32_t mRateResult(const tOutcome& outcome);

}  // namespace nSaga12
