// Saga13's result level.
#include "Saga13Rules.h"

namespace nSaga13 {

// The order settles overlaps: a freighter captured, sent home and later lost, with the starship
// beaten, misses 0 but returns 1 before the test for 2.
std::int32_t mRateResult(const tOutcome& outcome)
{
    const bool starshipBeaten = outcome.fEnemyShipsLeft < 1;
    if (outcome.fOwnLost) {
        return 4;
    }
    if (!outcome.fFreighterLost && outcome.fFreighterCaptured && starshipBeaten) {
        return 0;
    }
    if (outcome.fFreighterSentHome && outcome.fFreighterCaptured) {
        return 1;
    }
    if (outcome.fFreighterLost && starshipBeaten) {
        return 2;
    }
    return 3;
}

}  // namespace nSaga13
