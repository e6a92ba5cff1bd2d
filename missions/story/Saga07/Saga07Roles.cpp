// Saga07's computer teams request their ships; the escorts refuse to surrender, and the slave
// ship runs for the 'J' cell and away.
#include "Saga07Roles.h"

#include "Saga07Data.h"
#include "StoryBudget.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

// Requests the ships of the escort and slave teams, then steers the slave ship's escape and the
// hail menus. At its start a computer-controlled slave ship moves to a free cell of the exit
// letter, and its arrival there triggers the order that sends it away. A capture picks the slave
// ship's menu level by its new owner, while a surrender request to one escort changes the menu
// level of the whole escort team.
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tNPC1Team);
REGISTER_CLASS_ALLOCATOR(tSlaveTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyShip);
REGISTER_CLASS_ALLOCATOR(tSlaveShip);

namespace {

constexpr std::int32_t kEscortTeamIndex = 2;
constexpr std::int32_t kEscortSlot = 1;
constexpr std::int32_t kSlaveStartSlot = 2;
constexpr std::int32_t kSlaveHullClass = kClassFreighter;
constexpr std::int32_t kSurrenderOption = 12;
constexpr char kExitLetter = 'J';
constexpr std::int32_t kAwayOrder = 1;
constexpr std::int32_t kAwayValue = 10;
constexpr std::int32_t kStartValue = 10;

}  // namespace

void tEnemyTeam::mRequestRoleShips()
{
    nStory::mRequestThreeEscorts(*this, nStory::kEscortBudget,
                                 {.fClass = &typeid(tEnemyShip),
                                  .fStartSlot = kEscortSlot,
                                  .fCustomID = nSaga07::kFirstEscortSlot,
                                  .fFlags = kShipFlagsFleet});
}

void tSlaveTeam::mRequestRoleShips()
{
    // No roster or no budget from team 0 both end as an empty optional, and then no slave ship is
    // requested.
    const auto budget = fRoster ? nStory::mTeam0Budget(*fRoster, nStory::kEscortBudget) : std::nullopt;
    if (budget) {
        mRequestShips({.fClass = &typeid(tSlaveShip),
                       .fValueBudget = *budget,
                       .fMinHullClass = kSlaveHullClass,
                       .fMaxHullClass = kSlaveHullClass,
                       .fStartSlot = kSlaveStartSlot,
                       .fCustomID = nSaga07::kSlaveSlot,
                       .fFlags = kShipFlagWantsGroup});
    }
}

tEnemyShip::tEnemyShip() : tEntersBaseState(nSaga07::kEnemyRole)
{
}
tSlaveShip::tSlaveShip() : tEntersBaseState(nSaga07::kSlaveRole)
{
}

void tSlaveShip::mOnStart()
{
    std::int32_t column = -1;
    std::int32_t row = -1;
    // The search result is kept rather than acted on at once, because a missing cell cancels just
    // the move; the start value further down is still sent.
    const bool found = fRoster && fRoster->mFindFreeCell(kExitLetter, column, row);
    if (!fRoster || !fRoster->mGetTeam(mGetOwnerTeam())) {
        return;
    }
    // Without a free cell of the letter there is nowhere to head for.
    if (found && nStory::mOwnerIsComputer(*this)) {
        // Arrival at this cell is what mOnShipReachedCell waits for before it gives the away
        // order.
        mMoveTo(column, row);
    }
    mSendValue8000(kStartValue);
}

void tEnemyShipBaseState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* other)
{
    // The hailed escort's state alone answers, so that one refusal closes the menus once.
    if (option != kSurrenderOption || !other || !fOwnerT || other->mGetHostID() != fOwnerT->mGetHostID()) {
        return;
    }
    // The level is set for the team's ships together, so the other escorts need no hail of their
    // own to change their menus.
    nStory::mSetTeamHailLevel(fRoster, kEscortTeamIndex, nSaga07::kEscortsSilentLevel,
                              nStory::eTeamShips::kEvery);
}

void tSlaveShipBaseState::mOnShipCaptured(tShipInfo* ship)
{
    if (!mIsOwn(ship)) {
        return;
    }
    // The owner is read afresh at each capture, so the menu can switch back and forth: team 0
    // taking the ship gives the agreeing level, and another team retaking it gives the refusing
    // one.
    const bool heldByPlayer = fOwnerT->mGetOwnerTeam() == 0;
    nStory::mSetPlayerHailLevel(fRoster, fOwnerT,
                                heldByPlayer ? nSaga07::kSlaveAgreesLevel : nSaga07::kSlaveRefusesLevel);
}

void tSlaveShipBaseState::mOnShipReachedCell(tShipInfo* ship)
{
    // Control is tested again on arrival, since the ship may have changed hands after mOnStart
    // sent it off; a ship no longer run by the computer gets no away order.
    if (mIsOwn(ship) && nStory::mOwnerIsComputer(*fOwnerT)) {
        fOwnerT->mOrder2(kAwayOrder, kAwayValue);
    }
}
