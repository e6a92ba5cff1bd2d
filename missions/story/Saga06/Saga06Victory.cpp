// Saga06's victory rules for the target slots.
#include "Saga06Victory.h"

#include "Saga06Data.h"

#include "ClassRegistry/ClassAllocator.h"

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
    return row.fGroup != kEscorts || kind == nStory::kLossCaptured || ship.mGetOwnerTeam() != 0;
}

void tBaseVictoryState::mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& /*ship*/,
                                      nStory::eLossKind /*kind*/)
{
    tCounters& counters = mCounters();
    switch (row.fGroup) {
    case kEscorts:
        if (++counters.fEscortsLost >= kEscortCount) {
            mShow(kSecondaryText, kTextAnnouncement);
            if (counters.fBaseStation) {
                mShow(kAllObjectivesText, kTextAnnouncement);
                mEnd(nStory::kEndObjectivesMet);
            }
        }
        break;
    case kBaseStation:
        mShow(kPrimaryText, kTextAnnouncement);
        counters.fBaseStation = 1;
        if (counters.fEscortsLost >= kEscortCount) {
            mShow(kAllObjectivesText, kTextAnnouncement);
            mEnd(nStory::kEndObjectivesMet);
        }
        break;
    default: break;  // the allies are reported only
    }
}
