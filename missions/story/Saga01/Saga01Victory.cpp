// Saga01's victory rules for the target slots.
#include "Saga01Victory.h"

#include "Saga01Data.h"

#include "ClassRegistry/ClassAllocator.h"

// Turns each target loss into a counter change and shows a group or objective text once the raised
// counter reaches its threshold. The fighters and the starbase each look at the other's counter,
// so the two objectives can be met in either order and the second one passes true along with the
// all-objectives text.
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

using namespace nSaga01;

namespace {

// Texts of the group lines and the objective lines.
constexpr std::int32_t kAllAlliesText = 27;
constexpr std::int32_t kAllPiratesText = 28;
constexpr std::int32_t kAllObjectivesText = 49;
constexpr std::int32_t kPrimaryText = 50;
constexpr std::int32_t kSecondaryText = 51;
constexpr std::int32_t kFreighterBonus = 200;

}  // namespace

void tBaseVictoryState::mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& /*ship*/,
                                      nStory::eLossKind kind)
{
    tCounters& counters = mCounters();
    switch (row.fGroup) {
    case kAllies:
        if (++counters.fAlliesLost >= kGroupReportAt) {
            mShow(kAllAlliesText);
        }
        break;
    case kFellowPirates:
        if (++counters.fFellowPiratesLost >= kGroupReportAt) {
            mShow(kAllPiratesText);
        }
        break;
    case kFighters:
        if (++counters.fFightersLost >= kFighterCount) {
            mObjectiveMet(kSecondaryText, counters.fStarbase != 0, kAllObjectivesText);
        }
        break;
    case kStarbase:
        // A flag rather than a count, since the group holds the single slot 18; mRateResult only
        // asks whether it is nonzero.
        counters.fStarbase = 1;
        mObjectiveMet(kPrimaryText, counters.fFightersLost >= kFighterCount, kAllObjectivesText);
        break;
    case kFreighters:
        // A freighter that disengages is gone without pay; every other kind of loss adds 200.
        if (kind != nStory::kLossDisengaged) {
            mAddBonus(kFreighterBonus);
        }
        break;
    default: break;
    }
}
