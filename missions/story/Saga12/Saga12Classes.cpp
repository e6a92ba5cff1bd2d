// Saga12's rules: the patrol, the freighter's menu, shields and relations, the delivery and team
// 0's end.
#include "Saga12Classes.h"

#include "Saga12Data.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

// Runs a mission that is won by two things in either order: beating the patrol and receiving the
// freighter's delivery. The freighter's state opens its menu on a timer, and the player's choices
// there drop its shields or put team 0 at war with it. A transfer reaches both the freighter's
// state, which makes team 0 allied to it, and the victory state, which records the delivery; both
// use mIsDelivery so that they agree. Whichever victory handler completes the pair calls mEnd,
// reading the flags the others left in fOutcome.
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeamShip);
REGISTER_CLASS_ALLOCATOR(tDumbEnemyShips);
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeamShip);

using namespace nSaga12;
using nStoryB::kPlayerTeam;
using nStoryB::kStoryTimerKind;

namespace {

constexpr std::int32_t kFreighterTeam = 1;
constexpr std::int32_t kPatrolTeam = 2;

// The three factors in each set are equal, in keeping with mCreateShips passing a constant 0 as
// the difficulty.
constexpr nStoryB::tBudgetFactors kLeaderBudget = {{1.0, 1.0, 1.0}};
constexpr nStoryB::tBudgetFactors kEscortBudget = {{0.6, 0.6, 0.6}};

// The freighter's options, its menu timer, its shields and the relations team 0 takes toward it.
constexpr std::int32_t kDropShieldsOption = 6;
constexpr std::int32_t kFreighterHailOption = 7;
constexpr std::int32_t kMenuTimer = 1;
constexpr float kMenuDelay = 2.0f;
constexpr std::int32_t kShieldsStores = -3;
constexpr std::int32_t kDeliveryTransfer = 16;

}  // namespace

// Direction matters: the first ship must belong to team 1 and the second to team 0, so the same
// pair reversed is no delivery. Ownership is read at the time of the transfer, and null ships are
// refused before they are used.
bool nSaga12::mIsDelivery(const tShipInfo* first, const tShipInfo* second, std::int32_t kind)
{
    return first && second && kind == kDeliveryTransfer && first->mGetOwnerTeam() == kFreighterTeam &&
           second->mGetOwnerTeam() == kPlayerTeam;
}

void tEnemyTeam::mCreateShips()
{
    // The difficulty plays no part here.
    const std::int32_t total = nStoryB::mTeam0Total(fRoster);
    mRequestShips({.fClass = &typeid(tEnemyTeamShip),
                   .fValueBudget = nStoryB::mScaledBudget(total, 0, kLeaderBudget),
                   .fMinHullClass = kClassFrigate,
                   .fMaxHullClass = kClassDreadnought,
                   .fStartSlot = 6,
                   .fFlags = kShipFlagsFleet});
    mRequestShips({.fClass = &typeid(tDumbEnemyShips),
                   .fValueBudget = nStoryB::mScaledBudget(total, 0, kEscortBudget),
                   .fMinHullClass = kClassFrigate,
                   .fMaxHullClass = kClassDreadnought,
                   .fStartSlot = 7,
                   .fFlags = kShipFlagsFleet});
}

tEnemyTeamShip::tEnemyTeamShip() : tTeam0Escort(kLeaderRole)
{
}

tDumbEnemyShips::tDumbEnemyShips() : tTeam0Escort(kEscortRole)
{
}

void tPlayerNPCTeam::mCreateShips()
{
    // No budget is given, so that field keeps its default, unlike the patrol's requests, which
    // scale with team 0's total.
    mRequestShips({.fClass = &typeid(tPlayerNPCTeamShip),
                   .fMinHullClass = kClassFreighter,
                   .fMaxHullClass = kClassFreighter,
                   .fStartSlot = 1,
                   .fFlags = kShipFlagsFleet});
}

tPlayerNPCTeamShip::tPlayerNPCTeamShip() : tEntersBaseState(kFreighterRole)
{
}

void tPlayerNPCTeamShipBaseState::mOnEnter()
{
    mRequestTimer(kStoryTimerKind, kMenuTimer, kMenuDelay);
}

void tPlayerNPCTeamShipBaseState::mOnTimer(std::int32_t timerID)
{
    if (timerID == kMenuTimer) {
        nStory::mSetPlayerHailLevel(fRoster, fOwnerT, kFreighterHailLevel);
    }
}

void tPlayerNPCTeamShipBaseState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option,
                                                tShipInfo* /*other*/)
{
    if (option == kDropShieldsOption && fOwnerT) {
        fOwnerT->mSetStoresFlag(kShieldsStores, 0.0f, 0);
    } else if (option == kFreighterHailOption && fRoster) {
        // One way: this changes how team 0 stands toward the freighter, not the reverse. A later
        // delivery replaces it with the allied relation.
        fRoster->mSetRelation(kPlayerTeam, kFreighterTeam, kRelationWar, kStanceD, 1.0f,
                              eRelationWay::kOneWay);
    }
}

void tPlayerNPCTeamShipBaseState::mOnShipTransfer(tShipInfo* first, tShipInfo* second, std::int32_t kind)
{
    if (fRoster && mIsDelivery(first, second, kind)) {
        fRoster->mSetRelation(kPlayerTeam, kFreighterTeam, kRelationAllied, kStanceI, 1.0f,
                              eRelationWay::kOneWay);
    }
}

void tBaseVictoryState::mOnPatrolBeaten()
{
    // Delivery is tested first, so a freighter destroyed or withdrawn after delivering still
    // leaves a win. If none of the three flags is set the mission goes on, and mOnShipTransfer
    // ends it once the delivery comes.
    if (fOutcome.fDelivered) {
        mEnd(nStoryB::kEndWon);
    } else if (fOutcome.fFreighterLost || fOutcome.fFreighterWithdrew) {
        mEnd(nStoryB::kEndLost);
    } else if (tShipInfo* freighter = nStory::mFirstShipOf(fRoster, kFreighterTeam)) {
        // Nobody watches now: the freighter can drop its shields.
        nStory::mSetPlayerHailLevel(fRoster, freighter, kDropShieldsLevel);
    }
}

void tBaseVictoryState::mOnShipLost(tShipInfo& ship, nStory::eLossKind kind)
{
    // Recorded before the patrol check, because mOnPatrolBeaten reads this flag. The start team is
    // used so that a captured freighter still counts when it is destroyed.
    if (kind == nStory::kLossDestroyed && ship.mGetStartTeam() == kFreighterTeam) {
        fOutcome.fFreighterLost = true;
    }
    if (mEnemyBeatenByLoss(ship, kPatrolTeam)) {
        mOnPatrolBeaten();
    }
}

void tBaseVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    // The result is kept so that the withdrawal below is recorded before mEnd is called.
    const bool gone = mOwnShipsGone();
    if (ship->mGetStartTeam() == kFreighterTeam) {
        fOutcome.fFreighterWithdrew = true;
    }
    if (gone) {
        // Team 0 may leave with the patrol still in play: after a delivery that is a win, before
        // it a loss.
        mEnd(fOutcome.fDelivered ? nStoryB::kEndWon : nStoryB::kEndLost);
    }
}

void tBaseVictoryState::mOnShipTransfer(tShipInfo* first, tShipInfo* second, std::int32_t kind)
{
    if (!mIsDelivery(first, second, kind)) {
        return;
    }
    fOutcome.fDelivered = true;
    // With the patrol still in play the flag just waits, and mOnPatrolBeaten finds it later and
    // ends the mission as won.
    if (fOutcome.fEnemyGone) {
        mEnd(nStoryB::kEndWon);
    }
}
