// Extra03's pirate count and result level.
#include "Extra03Rules.h"

#include "StoryTables.h"

namespace nExtra03 {

// Counts each pirate's loss once by its bit and rates the counters, where the lost player ship
// outranks the lost guard ship.
bool mCountPirate(tCounters& counters, std::int32_t pirate)
{
    return nStory::mCountOnce(counters.fPiratesCounted, counters.fEnemyLosses, pirate, kPirateCount);
}

std::int32_t mRateResult(const tCounters& counters)
{
    if (counters.fFailed) {
        return 4;
    }
    if (counters.fGuardLost) {
        return 3;
    }
    return counters.fEnemyLosses < kPirateCount ? 1 : 0;
}

}  // namespace nExtra03
