// Saga06's victory rules for the target slots.
#include "Saga06Victory.h"

#include "Saga06Data.h"

#include "ClassRegistry/ClassAllocator.h"

// Turns the losses of target ships into the counters that the result level is rated from, and
// announces each objective as it is met. Either objective may be completed first, so each case
// passes on whether the other is already done.
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

using namespace nSaga06;

namespace {

constexpr std::int32_t kAllObjectivesText = 36;
constexpr std::int32_t kPrimaryText = 37;
constexpr std::int32_t kSecondaryText = 38;

}  // namespace

bool tBaseVictoryState::mTargetLossCounts(const nStory::tSlotRow& row, const tShipInfo& ship,
                                          nStory::eLossKind kind) const
{
    // An escort captured by team 0 was counted at its capture; counting its later destruction too
    // would let two ships pass for three.
    return row.fGroup != kEscorts || kind == nStory::kLossCaptured || ship.mGetOwnerTeam() != 0;
}

void tBaseVictoryState::mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& /*ship*/,
                                      nStory::eLossKind /*kind*/)
{
    tCounters& counters = mCounters();
    switch (row.fGroup) {
    case kEscorts:
        if (++counters.fEscortsLost >= kEscortCount) {
            mObjectiveMet(kSecondaryText, counters.fBaseStation != 0, kAllObjectivesText);
        }
        break;
    case kBaseStation:
        counters.fBaseStation = 1;
        mObjectiveMet(kPrimaryText, counters.fEscortsLost >= kEscortCount, kAllObjectivesText);
        break;
    default: break;  // the allies are reported only
    }
}
