// Saga05's victory rules: the player ships and the princess aboard them, the escorts, the liner and
// the princess's transfers.
#include "Saga05Victory.h"

#include "Saga05Data.h"

#include "ClassRegistry/ClassAllocator.h"

REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

using namespace nSaga05;

namespace {

constexpr std::int32_t kPrincessCode = 7;
constexpr std::int32_t kLinerSlot = 6;
constexpr std::int32_t kHaveHerText = 22;
constexpr std::int32_t kRegainedText = 23;
constexpr std::int32_t kDestroyedWithHerText = 24;
constexpr std::int32_t kAllObjectivesText = 33;
constexpr std::int32_t kPrimaryText = 34;
constexpr std::int32_t kSecondaryText = 35;
constexpr std::int32_t kFailedText = 36;

// Keeps custom IDs within 0 to 2, the bounds of fHolder and fDisengaged.
bool mIsPlayerSlot(std::int32_t slot)
{
    return slot >= 0 && slot < kPlayerShipSlots;
}

}  // namespace

bool tBaseVictoryState::mLastShipGone() const
{
    return fRoster && nStory::mPlayerShipsGone(*fRoster);
}

void tBaseVictoryState::mOnPlayerShipLoss(const nStory::tSlotRow& row, tShipInfo& ship,
                                          nStory::eLossKind kind)
{
    tCounters& counters = mCounters();
    const std::int32_t slot = ship.mGetCustomID();
    if (!mIsPlayerSlot(slot)) {
        return;
    }
    switch (kind) {
    case nStory::kLossDestroyed:
        if (counters.fHolder[slot]) {
            // The princess is lost with the ship: the objective cannot be met any more.
            mShow(kDestroyedWithHerText);
            // Cleared before the mission ends, so mPrincessHeld no longer finds her on the lost
            // ship.
            counters.fHolder[slot] = 0;
            mShow(kFailedText);
            // With player ships left the failed flag stays 0, and the level comes from the other
            // counters: with her on no tracked ship, 2 when all escorts are down and 3 otherwise.
            if (mLastShipGone()) {
                counters.fFailed = 1;
            }
            mEnd(nStory::kEndObjectiveLost);
            return;
        }
        break;
    case nStory::kLossCaptured:
        if (counters.fHolder[slot]) {
            // The captor has her now: she is aboard a ship the player no longer holds.
            counters.fHolder[slot] = 0;
            mShow(kRegainedText);
        }
        break;
    case nStory::kLossDisengaged: {
        // Set before mPrincessOut is asked below, since that needs this flag together with the
        // holder flag of the same slot.
        counters.fDisengaged[slot] = 1;
        if (counters.fHolder[slot]) {
            mShow(kPrimaryText, kTextAnnouncement);
        }
        // The battle goes on while other player ships remain, even if she has just left. Her flags
        // stay set: if slot 1 leaves with her and slot 0 disengages last, mPrincessOut still finds
        // her on slot 1 and the mission is won.
        if (!mLastShipGone()) {
            return;
        }
        if (mPrincessOut(counters)) {
            mWin(counters.fEscortsLost >= kEscortCount, kAllObjectivesText);
            return;
        }
        break;
    }
    default: return;
    }
    // Reached by a ship destroyed without her, by a captured ship, and by the last ship to
    // disengage when she is not out. Only the loss of the last ship fails the mission.
    if (mLastShipGone()) {
        mShow(row.fReport[kind]);
        counters.fFailed = 1;
        mEnd(nStory::kEndOwnLoss[kind]);
    }
}

void tBaseVictoryState::mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& /*ship*/,
                                      nStory::eLossKind kind)
{
    tCounters& counters = mCounters();
    if (row.fGroup == kEscorts) {
        if (++counters.fEscortsLost >= kEscortCount) {
            // Being held is enough at this point. This settles the case where she was secured
            // before the third escort fell.
            mObjectiveMet(kSecondaryText, mPrincessHeld(counters), kAllObjectivesText);
        }
        return;
    }
    if (row.fGroup != kLiner) {
        return;
    }
    switch (kind) {
    case nStory::kLossDestroyed:
        // Once she has been moved off, the liner's destruction changes nothing.
        if (counters.fOnLiner) {
            mObjectiveLost(kFailedText);
        }
        break;
    case nStory::kLossCaptured:
        // Recorded even when she is elsewhere, because a later transfer back to the liner makes
        // mPrincessHeld depend on it.
        counters.fLinerCaptured = 1;
        if (counters.fOnLiner) {
            if (fOwnerT->mGetTeam() && fOwnerT->mGetTeam()->mGetIndex() == 0) {
                mShow(kHaveHerText);
            }
            if (counters.fEscortsLost >= kEscortCount) {
                mAllObjectivesMet(kAllObjectivesText);
            }
        }
        break;
    case nStory::kLossDisengaged:
        counters.fLinerDisengaged = 1;
        if (!counters.fOnLiner) {
            break;
        }
        // An earlier capture decides what leaving means: a captured liner brings her out for the
        // win, an uncaptured one takes her away and the objective is lost.
        if (counters.fLinerCaptured) {
            mShow(kPrimaryText, kTextAnnouncement);
            mWin(counters.fEscortsLost >= kEscortCount, kAllObjectivesText);
        } else {
            mObjectiveLost(kFailedText);
        }
        break;
    default: break;
    }
}

void tBaseVictoryState::mOnShipTransfer(tShipInfo* first, tShipInfo* second, std::int32_t kind)
{
    // Done before the code is tested, so a transfer of anything else keeps both ships subscribed
    // too.
    for (tShipInfo* ship : {first, second}) {
        if (ship) {
            ship->mSubscribe(kEvShipTransfer);
        }
    }
    if (kind != kPrincessCode || !fOwnerT) {
        return;
    }
    tCounters& counters = mCounters();
    // The giver is cleared before the receiver is set. From the liner to slot 1, fOnLiner goes to
    // 0 and then fHolder[1] to 1.
    if (second) {
        const std::int32_t slot = second->mGetCustomID();
        if (slot == kLinerSlot) {
            counters.fOnLiner = 0;
        } else if (mIsPlayerSlot(slot)) {
            counters.fHolder[slot] = 0;
        }
    }
    // Stays false when the receiver is neither the liner nor a player ship. No flag then places
    // her, so she counts as neither held nor out until another transfer brings her back.
    bool tracked = false;
    if (first) {
        const std::int32_t slot = first->mGetCustomID();
        if (slot == kLinerSlot) {
            counters.fOnLiner = 1;
            tracked = true;
        } else if (mIsPlayerSlot(slot)) {
            counters.fHolder[slot] = 1;
            tracked = true;
        }
    }
    if (fOwnerT->mGetTeam() && fOwnerT->mGetTeam()->mGetIndex() == 0) {
        mShow(tracked ? kHaveHerText : kRegainedText);
    }
}
