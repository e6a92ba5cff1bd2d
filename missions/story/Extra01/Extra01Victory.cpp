// Extra01's victory rules for the target slots.
#include "Extra01Victory.h"

#include "Extra01Data.h"

#include "ClassRegistry/ClassAllocator.h"

// Counts target losses by slot group and ends the mission once the supership and four pirates are
// gone, in whichever order they fall.
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

using namespace nExtra01;

namespace {

constexpr std::int32_t kAllPiratesText = 30;

}  // namespace

// The kind of loss is ignored, so a capture counts like a destruction.
void tBaseVictoryState::mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& /*ship*/,
                                      nStory::eLossKind /*kind*/)
{
    tCounters& counters = mCounters();
    switch (row.fGroup) {
    case kSupership:
        counters.fSupership = 1;
        if (counters.fPiratesLost >= kPirateCount) {
            mEnd(nStory::kEndObjectivesMet);
        }
        break;
    case kPirates:
        // The fourth loss shows the group line even while the supership still fights.
        if (++counters.fPiratesLost >= kPirateCount) {
            mShow(kAllPiratesText);
            if (counters.fSupership) {
                mEnd(nStory::kEndObjectivesMet);
            }
        }
        break;
    case kPlanet: counters.fPlanet = 1; break;
    default: break;
    }
}
