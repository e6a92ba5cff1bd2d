// Extra03's victory rules: the pirates, the spacedock, the guard ship and the surrender.
#include "Extra03Victory.h"

#include "Extra03Data.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

using namespace nExtra03;

namespace {

constexpr std::int32_t kWaveGoneText = 31;
constexpr std::int32_t kGuardTeamIndex = 4;
// Once the first wave is gone, the guard team turns on team 0, one way: relation 6 with stance 3,
// the hostile pair the other missions send when a team turns on the player.

}  // namespace

void tBaseVictoryState::mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind)
{
    tCounters& counters = mCounters();
    switch (row.fGroup) {
    case kPirates:
        // A pirate captured and later destroyed or disengaged counts once.
        if (mCountPirate(counters, ship.mGetCustomID() - kFirstPirateSlot) &&
            counters.fEnemyLosses == kPirateCount) {
            mShow(kWaveGoneText);
            fRoster->mSetRelation(kGuardTeamIndex, 0, kRelationWar, kStanceD, 1.0f, eRelationWay::kOneWay);
        }
        break;
    case kSpacedock:
        if (kind != nStory::kLossDisengaged) {
            counters.fDockLost = 1;
        }
        break;
    case kGuardShip:
        counters.fGuardLost = 1;
        mEnd(nStory::kEndObjectiveLost);
        break;
    default: break;
    }
}

void tBaseVictoryState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* /*other*/)
{
    if (option == kSurrenderOption && fOwnerT && nStory::mTeam0PlayerTeam(fRoster)) {
        mEnd(nStory::kEndObjectivesMet);
    }
}
