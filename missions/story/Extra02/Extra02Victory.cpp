// Extra02's victory rules: the player ship, the target slots and the offer of help.
#include "Extra02Victory.h"

#include "Extra02Data.h"

#include "ClassRegistry/ClassAllocator.h"

// Turns ship losses and one hail choice into counters, bonuses and the end of the battle. The
// group in a ship's slot row picks the rule for a lost target, and the counters raised here are
// the ones mRateResult rates.
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

using namespace nExtra02;

namespace {

constexpr std::int32_t kOfferHelpOption = 13;
constexpr std::int32_t kAllZDBText = 39;
constexpr std::int32_t kFailedText = 47;
constexpr std::int32_t kDestroyedBonus = 100;
constexpr std::int32_t kCapturedBonus = 200;

}  // namespace

void tBaseVictoryState::mOnPlayerShipLoss(const nStory::tSlotRow& row, tShipInfo& ship,
                                          nStory::eLossKind kind)
{
    if (kind != nStory::kLossDisengaged) {
        tStoryVictoryState::mOnPlayerShipLoss(row, ship, kind);
        return;
    }
    if (!fRoster || !fRoster->mGetTeam(ship.mGetOwnerTeam())) {
        return;
    }
    mShow(row.fReport[kind]);
    // This counter alone makes mRateResult return 4, even when the gangster ship is already out.
    mCounters().fFailed = 1;
    mEnd(nStory::kEndOwnLoss[kind]);
}

void tBaseVictoryState::mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& /*ship*/,
                                      nStory::eLossKind kind)
{
    tCounters& counters = mCounters();
    switch (row.fGroup) {
    case kGangster:
        counters.fGangster = 1;
        // Disengaging sets the counter as well but earns no bonus; capture pays 200 against 100
        // for destruction.
        if (kind == nStory::kLossDestroyed) {
            mAddBonus(kDestroyedBonus);
        } else if (kind == nStory::kLossCaptured) {
            mAddBonus(kCapturedBonus);
        }
        break;
    case kZDBShips:
        // Any kind of loss counts. The first makes the count 1 and does nothing more here; the
        // second makes it 2 and loses the objective.
        if (++counters.fZDBLost >= kZDBCount) {
            mShow(kAllZDBText);
            mObjectiveLost(kFailedText);
        }
        break;
    case kPlanet:
        counters.fPlanet = 1;
        mEnd(nStory::kEndObjectiveLost);
        break;
    default: break;
    }
}

void tBaseVictoryState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* /*other*/)
{
    if (option != kOfferHelpOption || !fOwnerT || !nStory::mTeam0PlayerTeam(fRoster)) {
        return;
    }
    mEnd(nStory::kEndObjectivesMet);
}
