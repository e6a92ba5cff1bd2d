// Saga05's computer teams request their ships; the escorts keep to the liner, which runs for the
// 'J' cell when hit.
#include "Saga05Roles.h"

#include "Saga05Data.h"
#include "StoryBudget.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tNPC1Team);
REGISTER_CLASS_ALLOCATOR(tRoyalTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyShip);
REGISTER_CLASS_ALLOCATOR(tLuxuryLiner);

namespace {

constexpr std::int32_t kRoyalTeamIndex = 4;
// The victory rules keep their own copy of this number and know the liner by its custom ID, so
// both must change together.
constexpr std::int32_t kLinerSlot = 6;
constexpr char kRefugeLetter = 'J';
// The victory rules also hold a copy of this code; a transfer under another code does not move the
// princess in their counters.
constexpr std::int32_t kPrincessCode = 7;

}  // namespace

void tEnemyTeam::mRequestRoleShips()
{
    nStory::mRequestThreeEscorts(
        *this, nStory::kEscortBudget,
        {.fClass = &typeid(tEnemyShip), .fStartSlot = 1, .fCustomID = 3, .fFlags = kShipFlagsFleet});
}

void tRoyalTeam::mRequestRoleShips()
{
    mRequestShips({.fClass = &typeid(tLuxuryLiner),
                   .fDesign = "V-Lux",
                   .fStartSlot = 2,
                   .fCustomID = kLinerSlot,
                   .fFlags = kShipFlagWantsGroup});
}

tEnemyShip::tEnemyShip() : tEntersBaseState(nSaga05::kEnemyRole)
{
}
tLuxuryLiner::tLuxuryLiner() : tEntersBaseState(nSaga05::kLinerRole)
{
}

void tEnemyShip::mOnStart()
{
    // The order needs the liner to be in the roster already; an escort that starts without one
    // gets no order here.
    if (const tShipInfo* liner = nStory::mFirstShipOf(fRoster, kRoyalTeamIndex)) {
        mOrder4(liner, 100.0f, 25.0f, 10);
    }
}

void tLuxuryLiner::mOnStart()
{
    mSetStores2(kPrincessCode, 1);
    // The base state's mOnShipDamaged acts on this event.
    mSubscribe(kEvShipDamaged);
}

void tLuxuryLinerBaseState::mOnShipCaptured(tShipInfo* ship)
{
    if (!mIsOwn(ship) || !fRoster) {
        return;
    }
    if (tTeamInfo* player = fRoster->mGetTeam(0)) {
        // The level is set for team 0 whichever team made the capture, as the captor is not
        // checked here.
        player->mSetHailLevel(fOwnerT->mGetHostID(), 1, -1);
    }
}

void tLuxuryLinerBaseState::mOnShipReachedCell(tShipInfo* ship)
{
    // A liner held by team 0 gets no order even when a computer runs that team.
    if (mIsOwn(ship) && fOwnerT->mGetOwnerTeam() != 0 && nStory::mOwnerIsComputer(*fOwnerT)) {
        fOwnerT->mOrder2(0, 10);
    }
}

void tLuxuryLinerBaseState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/)
{
    if (!mIsOwn(ship) || !fRoster) {
        return;
    }
    std::int32_t column = -1;
    std::int32_t row = -1;
    const bool found = fRoster->mFindFreeCell(kRefugeLetter, column, row);
    // Without an owning team neither the move nor the stores flag below is applied.
    if (!fRoster->mGetTeam(fOwnerT->mGetOwnerTeam())) {
        return;
    }
    // Without a free cell of the letter there is nowhere to run to.
    if (found && nStory::mOwnerIsComputer(*fOwnerT)) {
        fOwnerT->mMoveTo(column, row);
    }
    // This does not depend on the move: a liner under human control, or one with no free cell to
    // run to, gets the flag as well.
    fOwnerT->mSetStoresFlag(-3, 0, 0);
}
