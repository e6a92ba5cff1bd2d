// Saga13's outcome as team 0's victory collects it, and the level it rates.
#pragma once

#include <cstdint>

namespace nSaga13 {

struct tOutcome {
    std::int32_t fOwnShipsLeft = 1;        // team 0's ships in play at the last recount
    std::int32_t fEnemyShipsLeft = 1;      // team 1's (the starship)
    std::int32_t fFreighterShipsLeft = 1;  // team 2's (the freighter)
    bool fFreighterCaptured = false;
    bool fFreighterSentHome = false;  // a ship of team 2's list disengaged
    bool fOwnLost = false;
    bool fFreighterLost = false;  // a ship of team 2's list was destroyed
};

// Own loss 4; the freighter captured whole and the starship beaten 0; the freighter captured and
// sent home 1; the freighter lost and the starship beaten 2; else 3.
std::int32_t mRateResult(const tOutcome& outcome);

}  // namespace nSaga13
