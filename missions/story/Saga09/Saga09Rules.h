// Saga09's victory counters and the level they rate.
#pragma once

#include <cstdint>

namespace nSaga09 {

// The counters of team 0's victory, in the order the mission keeps them; all 0 when the victory
// state is entered.
struct tCounters {
    std::int32_t fFailed = 0;     // team 0 has no ship left
    std::int32_t fRivalDone = 0;  // the rival neutralized
    std::int32_t fBaitLost = 0;
    std::int32_t fNotified = 0;  // the rival was told who set the trap
};

// The level 0..4 the counters rate: the rival neutralized with the bait kept is a win (0 when he
// was notified, else 1); with team 0's ships gone, 2 or 3 by the bait once the rival is done, else 4.
std::int32_t mRateResult(const tCounters& counters);

}  // namespace nSaga09
