// Saga02's victory rules for the target slots and the freighters' arrival.
#include "Saga02Victory.h"

#include "Saga02Data.h"
#include "Saga02Roles.h"

#include "ClassRegistry/ClassAllocator.h"

// Keeps the tally of escorts lost, freighters lost and freighters arrived, and decides from it
// when an objective is met or the battle ends. Losses and arrivals come in through separate
// handlers, but both ask mFreightersLeft whether the convoy is dealt with. The arrival handler
// relies on fArrived, which the freighter's own base state sets.
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

using namespace nSaga02;

namespace {

constexpr std::int32_t kAllObjectivesText = 31;
constexpr std::int32_t kPrimaryText = 32;
constexpr std::int32_t kSecondaryText = 33;
constexpr std::int32_t kFailedText = 34;
constexpr std::int32_t kCaptureBonus = 200;

}  // namespace

void tBaseVictoryState::mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind)
{
    tCounters& counters = mCounters();
    switch (row.fGroup) {
    case kEscorts:
        if (++counters.fEscortsLost >= counters.fEscortCount) {
            mObjectiveMet(kSecondaryText, mFreightersLeft(counters) <= 0, kAllObjectivesText);
        }
        break;
    case kFreighters: {
        ++counters.fFreightersLost;
        const auto* convoy = dynamic_cast<const tConvoy*>(&ship);
        // The bonus needs a capture by team 0 while fCaptureBonus is still set; arriving under
        // another owner clears it.
        if (kind == nStory::kLossCaptured && convoy && convoy->fCaptureBonus && ship.mGetOwnerTeam() == 0) {
            mAddBonus(kCaptureBonus);
        }
        if (mFreightersLeft(counters) <= 0) {
            mObjectiveMet(kPrimaryText, counters.fEscortsLost >= counters.fEscortCount, kAllObjectivesText);
        }
        break;
    }
    default: break;  // the colony is reported only
    }
}

void tBaseVictoryState::mOnShipArrived(tShipInfo* ship)
{
    auto* convoy = dynamic_cast<tConvoy*>(ship);
    // A freighter is ordered on after arriving and could report again, so fArrivalCounted keeps it
    // from being counted twice.
    if (!convoy || !fOwnerT || !convoy->fArrived || convoy->fArrivalCounted) {
        return;
    }
    convoy->fArrivalCounted = true;
    tCounters& counters = mCounters();
    ++counters.fFreightersArrived;
    if (mFreightersLeft(counters) > 0) {
        return;
    }
    // A captured freighter counts as lost yet can still arrive, so losses are tested first: with 1
    // of 1 captured, its arrival ends the battle as met.
    if (counters.fFreightersLost >= counters.fFreighterCount) {
        mEnd(nStory::kEndObjectivesMet);
        return;
    }
    if (counters.fFreightersArrived < counters.fFreighterCount) {
        mShow(kFailedText);
    }
    mEnd(nStory::kEndObjectiveLost);
}
