// Saga10's rules: the captain's demand and deadline, stalling through his hail menu, the strike
// force and team 0's end.
#include "Saga10Classes.h"

#include "Saga10Data.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

// Drives the mission by timers and events. A captain's ship polls for team 0's approach, makes its
// demand and starts a deadline; stalling restarts that deadline, and its expiry brings war.
// Independently, the strike force's team waits on its own timer and then requests three ships. The
// victory state listens to losses, disengagements and the surrender option, and decides when the
// mission ends.
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeamShip);
REGISTER_CLASS_ALLOCATOR(tDumbEnemyShips);
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeamShip);

using namespace nSaga10;
using nStoryB::kPlayerTeam;
using nStoryB::kStoryTimerKind;

namespace {

constexpr std::int32_t kEnemyTeam = 2;

// Hail options and texts.
constexpr std::int32_t kHailOption = 6;
constexpr std::int32_t kSurrenderOption = 7;
constexpr std::int32_t kStallOption = 8;
constexpr std::int32_t kDemandText = 5;

// The captain's approach range, the level his menu opens at, and the deadline.
constexpr std::int32_t kDemandRange = 30;
constexpr std::int32_t kTalkLevel = 1;
constexpr std::int32_t kClosedLevel = 0;
constexpr std::int32_t kDeadlineTimer = 2;
constexpr float kDeadline = 1.0f;

// The strike force's timer and its ships' start slots.
constexpr std::int32_t kStrikeForceTimer = 0;
constexpr float kStrikeForceDelay = 6.0f;
constexpr std::int32_t kAllySlots[3] = {1, 1, 2};

}  // namespace

void tEnemyTeam::mCreateShips()
{
    nStoryB::mRequestEnemyForce(*this, typeid(tEnemyTeamShip), typeid(tDumbEnemyShips));
}

tEnemyTeamShip::tEnemyTeamShip() : tTeam0Escort(kCaptainRole)
{
}

tDumbEnemyShips::tDumbEnemyShips() : tTeam0Escort(kEscortRole)
{
}

tPlayerNPCTeamShip::tPlayerNPCTeamShip() : tMenuShip(kAllyRole)
{
}

void tEnemyTeamShipBaseState::mOnEnter()
{
    // Starts the approach polling; the demand, the deadline and the war all follow from this first
    // timer.
    mRequestTimer(kStoryTimerKind, nStoryB::kApproachTimer, nStoryB::kApproachFirstDelay);
}

void tEnemyTeamShipBaseState::mOnTimer(std::int32_t timerID)
{
    if (!fOwnerT || !fRoster) {
        return;
    }
    if (timerID == nStoryB::kApproachTimer) {
        // The demand opens the menu before the deadline starts, so the player can answer while it
        // runs. fDemanded records that a deadline exists, which mOnHailChosen checks before
        // restarting it.
        nStoryB::mPollApproach(*this, *fOwnerT, kDemandRange, [this](tShipInfo& /*near*/) {
            fRoster->mShowText(kPlayerTeam, kDemandText, kTextReport, nullptr);
            nStory::mSetPlayerHailLevel(fRoster, fOwnerT, kTalkLevel);
            fDemanded = true;
            mRequestTimer(kStoryTimerKind, kDeadlineTimer, kDeadline);
        });
    } else if (timerID == kDeadlineTimer) {
        // Set for good once the deadline passes: later hail choices can no longer restart the
        // timer, and the menu drops back to the closed level.
        fHostile = true;
        fRoster->mSetRelation(kEnemyTeam, kPlayerTeam, kRelationWar, kStanceD, 1.0f, eRelationWay::kBothWays);
        nStory::mSetPlayerHailLevel(fRoster, fOwnerT, kClosedLevel);
    }
}

void tEnemyTeamShipBaseState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* /*other*/)
{
    // Whichever ship was hailed; a deadline that was never set (no demand yet) is not started.
    if ((option == kHailOption || option == kStallOption) && !fHostile && fDemanded) {
        // The pending deadline is cancelled before a new one is requested, so the full kDeadline
        // runs again from this choice instead of the old timer still firing.
        mRequestTimer(kTimerCancel, kDeadlineTimer, 0.0f);
        mRequestTimer(kStoryTimerKind, kDeadlineTimer, kDeadline);
    }
}

void tPlayerNPCTeamBaseState::mOnEnter()
{
    // The draw is 0 or 1, giving a delay of 6 or 7; without a roster it stays at 6.
    const std::int32_t extra = fRoster ? fRoster->mRandom(0, 1) : 0;
    mRequestTimer(kStoryTimerKind, kStrikeForceTimer, kStrikeForceDelay + static_cast<float>(extra));
}

void tPlayerNPCTeamBaseState::mOnTimer(std::int32_t timerID)
{
    if (timerID != kStrikeForceTimer || !fOwnerT || !fRoster) {
        return;
    }
    const std::int32_t total = nStoryB::mTeam0Total(fRoster);
    const std::int32_t difficulty = fRoster->mQueryGameInfo();
    // Index k picks both the budget factor and the start slot, so the first two ships share slot 1
    // and the third takes slot 2. The bound must fit both arrays.
    for (std::int32_t k = 0; k < 3; ++k) {
        fOwnerT->mRequestShips(
            {.fClass = &typeid(tPlayerNPCTeamShip),
             .fValueBudget = nStoryB::mScaledBudget(total, difficulty, nStoryB::kSideShipBudgets[k]),
             .fMinHullClass = kClassFrigate,
             .fMaxHullClass = kClassDreadnought,
             .fStartSlot = kAllySlots[k],
             .fFlags = kShipFlagsFleet});
    }
}

void tBaseVictoryState::mOnShipLost(tShipInfo& ship, nStory::eLossKind kind)
{
    if (kind == nStory::kLossCaptured && ship.mGetStartTeam() == kEnemyTeam) {
        // Every capture of one of its ships beats the enemy; its last one ends the mission.
        const bool gone = mEnemyShipsGone(kEnemyTeam);
        // Both flags are set on the first capture, but only gone ends the mission: with two enemy
        // ships, capturing one marks the enemy beaten and play goes on.
        fOutcome.fEnemyCaptured = true;
        fOutcome.fEnemyGone = true;
        if (gone) {
            mEnd(nStoryB::kEndWon);
        }
    } else if (mEnemyBeatenByLoss(ship, kEnemyTeam)) {
        mEnd(nStoryB::kEndWon);
    }
}

void tBaseVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    // Whichever ship disengaged, the mission is lost only if mOwnShipsGone reports none left.
    if (mOwnShipsGone()) {
        mEnd(nStoryB::kEndLost);
    }
}

void tBaseVictoryState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* /*other*/)
{
    // Surrender ends the mission at once as a loss; the hail and stall options pass through here
    // and are handled by the captain's state.
    if (option == kSurrenderOption) {
        mEnd(nStoryB::kEndLost);
    }
}
