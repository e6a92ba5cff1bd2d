// Saga03's victory rules: the target slots, the challenge and the first attack on the miners.
#include "Saga03Victory.h"

#include "Saga03Data.h"
#include "Saga03Roles.h"

#include "ClassRegistry/ClassAllocator.h"

// Turns ship losses, the challenge hail and damage to the miners into counters, bonuses and the
// mission's outcome. The hail sets fChallenge, which a later loss of the legend reads when it
// calls mWin; losses in the mining groups add only to the bonus. When no player ship remains, mEnd
// is called instead.
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

using namespace nSaga03;

namespace {

// Matches the label number of the one entry in the legend's hail menu.
constexpr std::int32_t kChallengeOption = 10;
constexpr std::int32_t kMinersTurnText = 21;
constexpr std::int32_t kAllObjectivesText = 34;
constexpr std::int32_t kPrimaryText = 35;
constexpr std::int32_t kSecondaryText = 36;
constexpr std::int32_t kLegendTeam = 2;
constexpr std::int32_t kMiningTeam = 3;
constexpr std::int32_t kFirstMiningSlot = 4;
constexpr std::int32_t kMiningBaseSlot = 16;
constexpr std::int32_t kMiningShipBonus = 200;
constexpr std::int32_t kMiningBaseBonus = 700;
constexpr std::int32_t kFirstAttackBonus = 500;

}  // namespace

void tBaseVictoryState::mOnPlayerShipLoss(const nStory::tSlotRow& row, tShipInfo& /*ship*/,
                                          nStory::eLossKind kind)
{
    // While another player ship remains, a loss is neither reported nor counted here.
    if (!fRoster || !nStory::mPlayerShipsGone(*fRoster)) {
        return;
    }
    mShow(row.fReport[kind]);
    // Disengaging keeps fFailed at 0, so with the legend still alive the counters rate 2 instead
    // of 3 or 4.
    if (kind != nStory::kLossDisengaged) {
        mCounters().fFailed = 1;
    }
    mEnd(nStory::kEndOwnLoss[kind]);
}

void tBaseVictoryState::mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& /*ship*/,
                                      nStory::eLossKind /*kind*/)
{
    tCounters& counters = mCounters();
    switch (row.fGroup) {
    case kLegend:
        // Set before mWin, so the counters already rate the win: 0 after the challenge, 1 without
        // it.
        counters.fLegend = 1;
        mShow(kPrimaryText, kTextAnnouncement);
        mWin(counters.fChallenge != 0, kAllObjectivesText);
        break;
    case kMiningShips: mAddBonus(kMiningShipBonus); break;
    case kMiningBase: mAddBonus(kMiningBaseBonus); break;
    default: break;
    }
}

void tBaseVictoryState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* /*other*/)
{
    if (option != kChallengeOption || !fOwnerT || !fRoster) {
        return;
    }
    mCounters().fChallenge = 1;
    fRoster->mSetRelation(kLegendTeam, 0, kRelationWar, kStanceD, 1.0f, eRelationWay::kOneWay);
    mShow(kSecondaryText, kTextAnnouncement);
}

void tBaseVictoryState::mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t /*kind*/)
{
    if (!ship || !fOwnerT || !nStory::mTeam0(fRoster) || !attacker || attacker->mGetHostID() == 0) {
        return;
    }
    const std::int32_t slot = ship->mGetCustomID();
    // Slots 4 to 16 span the mining ships and the base. Once team 3 is at war with team 0 this is
    // no longer the first attack, so neither text nor bonus is repeated.
    if (slot < kFirstMiningSlot || slot > kMiningBaseSlot ||
        fRoster->mGetRelation(kMiningTeam, 0) == kRelationWar) {
        return;
    }
    mShow(kMinersTurnText);
    mAddBonus(kFirstAttackBonus);
}
