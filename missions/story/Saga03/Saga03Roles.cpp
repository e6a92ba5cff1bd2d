// Saga03's computer teams request their ships, and the mining operation turns on team 0 when hit.
#include "Saga03Roles.h"

#include "Saga03Data.h"
#include "StoryBudget.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

// Requests the ships of the legend, the mining team and the mining base, and turns the mining
// teams against team 0. The fCustomID of a request is the slot by which the slot table groups a
// ship: 3 for the legend, 4 and 5 for mining ships, 16 for the base. Each ship's constructor
// passes its role index, and the base states of the mining ships and base call mTurnMinersHostile
// when their own ship is damaged.
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tNPC1Team);
REGISTER_CLASS_ALLOCATOR(tNPC2Team);
REGISTER_CLASS_ALLOCATOR(tNPCBaseTeam);
REGISTER_CLASS_ALLOCATOR(tLegendShip);
REGISTER_CLASS_ALLOCATOR(tNPCShip);
REGISTER_CLASS_ALLOCATOR(tNPC2Ship);
REGISTER_CLASS_ALLOCATOR(tNPCBase);

using nStory::eBudgetFactor;

namespace {

// The legend's budget: a quarter less at difficulty 0, a quarter more at difficulty 2.
constexpr nStory::tBudgetRule kLegendBudget = {
    {eBudgetFactor::kLessQuarter, eBudgetFactor::kWhole, eBudgetFactor::kOneAndQuarter}};
constexpr std::int32_t kMinerEra = 100;
constexpr std::int32_t kMaxValue = 32767;
// The mission's class list gives these indexes to tNPC1Team, tNPC2Team and tNPCBaseTeam.
constexpr std::int32_t kMiningTeams[] = {3, 4, 5};

}  // namespace

void tEnemyTeam::mRequestRoleShips()
{
    const auto budget = fRoster ? nStory::mTeam0Budget(*fRoster, kLegendBudget) : std::nullopt;
    // Without a roster or a budget no legend is requested.
    if (budget) {
        mRequestShips({.fClass = &typeid(tLegendShip),
                       .fValueBudget = *budget,
                       .fMinHullClass = kClassHeavyCruiser,
                       .fMaxHullClass = kClassBattleship,
                       .fStartSlot = 1,
                       .fCustomID = 3,
                       .fFlags = kShipFlagsFleet});
    }
}

void tNPC1Team::mRequestRoleShips()
{
    if (!fRoster) {
        return;
    }
    const std::int32_t count = fRoster->mRandom(1, 2);
    // Budget and start slot are drawn per ship, so two miners may differ in value or share a start
    // slot.
    for (std::int32_t k = 0; k < count; ++k) {
        const std::int32_t budget = fRoster->mRandom(0, kMaxValue);
        const std::int32_t slot = fRoster->mRandom(3, 5);
        mRequestShips({.fClass = &typeid(tNPCShip),
                       .fValueBudget = budget,
                       .fMinHullClass = kClassFreighter,
                       .fMaxHullClass = kClassBattleship,
                       .fGeneration = kMinerEra,
                       .fStartSlot = slot,
                       .fCustomID = 4 + k,
                       .fFlags = kShipFlagsFleet});
    }
}

void tNPCBaseTeam::mRequestRoleShips()
{
    mRequestShips({.fClass = &typeid(tNPCBase),
                   .fValueBudget = kMaxValue,
                   .fMinHullClass = kClassBaseStation,
                   .fMaxHullClass = kClassBaseStation,
                   .fGeneration = kMinerEra,
                   .fStartSlot = 2,
                   .fCustomID = 16,
                   .fFlags = kShipFlagsFleet});
}

tLegendShip::tLegendShip() : tEntersBaseState(nSaga03::kLegendRole)
{
}
tNPCShip::tNPCShip() : tRoleShipWatchingDamage(nSaga03::kMiningShipRole)
{
}
// Same role index as tNPCShip, so both classes share one row of kRoles.
tNPC2Ship::tNPC2Ship() : tRoleShipWatchingDamage(nSaga03::kMiningShipRole)
{
}
tNPCBase::tNPCBase() : tRoleShipWatchingDamage(nSaga03::kMiningBaseRole)
{
}

void mTurnMinersHostile(const tTeamRoster* roster, const tShipInfo* attacker)
{
    // Damage without an attacker, or by a ship with host ID 0, leaves the relations alone.
    if (!roster || !attacker || attacker->mGetHostID() == 0) {
        return;
    }
    // Only the miners' relation towards team 0 changes, not the reverse. The victory state grants
    // its first-attack bonus only while team 3 is not at war with team 0, so it has to see the
    // damage before this loop runs.
    for (const std::int32_t team : kMiningTeams) {
        roster->mSetRelation(team, 0, kRelationWar, kStanceD, 1.0f, eRelationWay::kOneWay);
    }
}
