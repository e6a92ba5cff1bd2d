// Saga06's computer teams request their ships, and the allies take the order to attack the base.
#include "Saga06Roles.h"

#include "Saga06Data.h"
#include "StoryBudget.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

// Requests the ships of three computer teams and ties the allies' hail menu to an attack on the
// base station. The requests number their ships from 3 for the allies, 6 for the escorts and 9 for
// the station; these must agree with the slot table, whose groups the victory rules go by. Damage
// to an ally changes its menu for team 0, and the option chosen there comes back to that ally's
// state, which turns it into an attack order.
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tNPC1Team);
REGISTER_CLASS_ALLOCATOR(tEnemyBaseTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerNPCShip);
REGISTER_CLASS_ALLOCATOR(tEnemyShip);
REGISTER_CLASS_ALLOCATOR(tEnemyBase);

using nStory::eBudgetFactor;

namespace {

// The allies' budget: B + B x 0.25 at difficulty 0, half at difficulty 2.
constexpr nStory::tBudgetRule kAllyBudget = {
    {eBudgetFactor::kOneAndQuarterReal, eBudgetFactor::kWhole, eBudgetFactor::kHalf}};
constexpr std::int32_t kBaseStationTeam = 4;
// Equals the label number of the level 1 row in the allies' hail menu, so the two must change
// together.
constexpr std::int32_t kAttackBaseOption = 11;
constexpr std::int32_t kAttackValue = 10;

}  // namespace

void tPlayerNPCTeam::mRequestRoleShips()
{
    nStory::mRequestThreeEscorts(
        *this, kAllyBudget,
        {.fClass = &typeid(tPlayerNPCShip), .fStartSlot = 1, .fCustomID = 3, .fFlags = kShipFlagWantsGroup});
}

void tEnemyTeam::mRequestRoleShips()
{
    nStory::mRequestThreeEscorts(
        *this, nStory::kEscortBudget,
        {.fClass = &typeid(tEnemyShip), .fStartSlot = 3, .fCustomID = 6, .fFlags = kShipFlagsFleet});
}

void tEnemyBaseTeam::mRequestRoleShips()
{
    // The station's budget is team 0's total value, with no difficulty factor applied; without
    // team 0 nothing is requested.
    const tTeamInfo* team0 = fRoster ? fRoster->mGetTeam(0) : nullptr;
    if (!team0) {
        return;
    }
    // Hull class 14, 15 or 16 by difficulty 0, 1 or 2; any other difficulty has no base station.
    const std::int32_t difficulty = fRoster->mQueryGameInfo();
    if (difficulty < 0 || difficulty > 2) {
        return;
    }
    mRequestShips({.fClass = &typeid(tEnemyBase),
                   .fValueBudget = team0->mGetTotalBPV(),
                   .fMinHullClass = kClassBaseStation + difficulty,
                   .fMaxHullClass = kClassBaseStation + difficulty,
                   .fStartSlot = 2,
                   .fCustomID = 9,
                   .fFlags = kShipFlagsFleet});
}

tPlayerNPCShip::tPlayerNPCShip() : tRoleShipWatchingDamage(nSaga06::kAllyRole)
{
}
tEnemyShip::tEnemyShip() : tEntersBaseState(nSaga06::kEnemyRole)
{
}
tEnemyBase::tEnemyBase() : tEntersBaseState(nSaga06::kEnemyBaseRole)
{
}

void tPlayerNPCShipBaseState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/)
{
    // Host IDs are compared so that damage to another ship leaves this ally's menu alone.
    if (!ship || !fOwnerT || !fRoster || ship->mGetHostID() != fOwnerT->mGetHostID()) {
        return;
    }
    // Level 1 is the menu row that carries the attack order.
    if (tTeamInfo* player = fRoster->mGetTeam(0)) {
        player->mSetHailLevel(fOwnerT->mGetHostID(), 1, -1);
    }
}

void tPlayerNPCShipBaseState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* other)
{
    if (!other || !fOwnerT || other->mGetHostID() != fOwnerT->mGetHostID() || option != kAttackBaseOption) {
        return;
    }
    // If team 4 has no ship to return, the choice gives no order.
    if (tShipInfo* base = nStory::mFirstShipOf(fRoster, kBaseStationTeam)) {
        fOwnerT->mOrderAttack(base, kAttackValue);
    }
}
