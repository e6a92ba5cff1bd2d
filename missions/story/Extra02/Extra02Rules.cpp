// Extra02's result level.
#include "Extra02Rules.h"

namespace nExtra02 {

// Tests the worst outcome first, so failure outranks lost ships: fFailed 1 with fZDBLost 2 gives
// 4, not 3.
std::int32_t mRateResult(const tCounters& counters)
{
    if (counters.fFailed) {
        return 4;
    }
    if (counters.fZDBLost >= kZDBCount) {
        return 3;
    }
    if (counters.fZDBLost == 1) {
        return 2;
    }
    return counters.fGangster ? 0 : 1;
}

}  // namespace nExtra02
