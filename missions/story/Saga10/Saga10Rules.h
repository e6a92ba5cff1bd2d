// Saga10's outcome as team 0's victory collects it, and the level it rates.
#pragma once

#include <cstdint>

namespace nSaga10 {

struct tOutcome {
    std::int32_t fEnemyShipsLeft = 1;  // team 2's ships in play at the last recount
    std::int32_t fOwnShipsLeft = 1;    // team 0's
    bool fOwnLost = false;             // team 0 has lost its last ship
    bool fEnemyGone = false;           // team 2 beaten (also set by every capture of a team-2 ship)
    bool fEnemyCaptured = false;       // team 0 has captured a team-2 ship
};

// Own ships lost 4; the QSV beaten with a capture 0, beaten 1; else 3.
std::int32_t mRateResult(const tOutcome& outcome);

}  // namespace nSaga10
