// Saga07's victory rules: the player's warships, the escorts and the slave ship.
#include "Saga07Victory.h"

#include "Saga07Data.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

using namespace nSaga07;

namespace {

constexpr std::int32_t kSlaveCapturedText = 24;
constexpr std::int32_t kAllObjectivesText = 35;
constexpr std::int32_t kPrimaryText = 36;
constexpr std::int32_t kSecondaryText = 37;
constexpr std::int32_t kFailedText = 38;

}  // namespace

void tBaseVictoryState::mOnPlayerShipLoss(const nStory::tSlotRow& row, tShipInfo& /*ship*/,
                                          nStory::eLossKind kind)
{
    // Team 0's own ships are counted, not the captor's: a captured player ship already belongs to
    // its captor when the event arrives.
    const tTeamInfo* team0 = fRoster ? fRoster->mGetTeam(0) : nullptr;
    if (!team0 || !mWarshipsGone(mCounters(), team0->mCountActiveOwnedShips())) {
        return;
    }
    mShow(row.fReport[kind]);
    mCounters().fFailed = 1;
    mEnd(nStory::kEndOwnLoss[kind]);
}

void tBaseVictoryState::mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind)
{
    if (row.fGroup == kSlaveShip) {
        mOnSlaveShipLoss(ship, kind);
        return;
    }
    if (row.fGroup != kEscorts) {
        return;
    }
    // An escort captured and later destroyed or disengaged counts once.
    tCounters& counters = mCounters();
    if (mCountEscort(counters, ship.mGetCustomID() - kFirstEscortSlot) &&
        counters.fEscortsLost == kEscortCount) {
        mShow(kSecondaryText, kTextAnnouncement);
    }
}

void tBaseVictoryState::mOnSlaveShipLoss(tShipInfo& ship, nStory::eLossKind kind)
{
    tCounters& counters = mCounters();
    switch (kind) {
    case nStory::kLossDestroyed:
        counters.fSlaveDestroyed = 1;
        mObjectiveLost(kFailedText);
        break;
    case nStory::kLossCaptured:
        // Only team 0 holding the ship counts as the capture; the cartel taking it back undoes it.
        counters.fSlaveCaptured = ship.mGetOwnerTeam() == 0 ? 1 : 0;
        if (counters.fSlaveCaptured) {
            mShow(kSlaveCapturedText);
        }
        break;
    case nStory::kLossDisengaged:
        counters.fSlaveDisengaged = 1;
        if (counters.fSlaveCaptured) {
            mShow(kPrimaryText, kTextAnnouncement);
            mWin(counters.fEscortsLost >= kEscortCount, kAllObjectivesText);
        } else {
            mObjectiveLost(kFailedText);
        }
        break;
    default: break;
    }
}
