// Saga01's computer teams request their ships: every generated ship gets the whole budget that
// the player team's total value gives at the battle's difficulty; the freighters read none.
#include "Saga01Roles.h"

#include "Saga01Data.h"
#include "StoryBudget.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

// Fills the computer teams with ships. Each team's mRequestRoleShips derives a budget from the
// player team's value and sends one request per ship, naming the ship class by its type, a hull
// class range, a start slot and a custom id. The ship classes at the end only pass their role to
// tEntersBaseState, except the freighter, which also gives itself an order when it starts. The
// freighters need no budget, so they are requested even when the other teams get none.
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tNPC1Team);
REGISTER_CLASS_ALLOCATOR(tPirateTeam);
REGISTER_CLASS_ALLOCATOR(tDefenderTeam);
REGISTER_CLASS_ALLOCATOR(tAllianceShip);
REGISTER_CLASS_ALLOCATOR(tPirateShip);
REGISTER_CLASS_ALLOCATOR(tBase);
REGISTER_CLASS_ALLOCATOR(tNPCShip);
REGISTER_CLASS_ALLOCATOR(tDefenderShip);

using nStory::eBudgetFactor;

namespace {

// Budgets by difficulty 0, 1, 2: the allies and the fellow pirates, the fighters, the starbase.
const nStory::tBudgetRule kAllyBudget = {
    {eBudgetFactor::kOneAndHalf, eBudgetFactor::kHalf, eBudgetFactor::kHalf}};
// Runs opposite to the allies' rule: the fighters have their smallest factor at difficulty 0,
// where the allies have their largest, so a higher difficulty strengthens one side and weakens the
// other.
const nStory::tBudgetRule kFighterBudget = {
    {eBudgetFactor::kHalf, eBudgetFactor::kOneAndQuarter, eBudgetFactor::kOneAndQuarter}};
const nStory::tBudgetRule kStarbaseBudget = {
    {eBudgetFactor::kLessHalf, eBudgetFactor::kOneAndQuarter, eBudgetFactor::kOneAndQuarter}};

// The freighters' era value, passed to the host as it stands (the warships' is 0).
constexpr std::int32_t kFreighterEra = 100;

}  // namespace

void tPlayerNPCTeam::mRequestRoleShips()
{
    // A null roster and a budget that cannot be worked out both end as an empty optional, and then
    // no ship is requested.
    const auto budget = fRoster ? nStory::mTeam0Budget(*fRoster, kAllyBudget) : std::nullopt;
    if (!budget) {
        return;
    }
    // The budget is not divided: ids 3 and 4 each get the full amount, so the pair may cost twice
    // the budget.
    for (std::int32_t id : {3, 4}) {
        mRequestShips({.fClass = &typeid(tAllianceShip),
                       .fValueBudget = *budget,
                       .fMinHullClass = kClassFrigate,
                       .fMaxHullClass = kClassBattleship,
                       .fStartSlot = 3,
                       .fCustomID = id,
                       .fFlags = kShipFlagWantsGroup});
    }
}

void tEnemyTeam::mRequestRoleShips()
{
    const auto budget = fRoster ? nStory::mTeam0Budget(*fRoster, kStarbaseBudget) : std::nullopt;
    if (budget) {
        // One request for one base, with the hull range limited to base station up to starbase.
        mRequestShips({.fClass = &typeid(tBase),
                       .fValueBudget = *budget,
                       .fMinHullClass = kClassBaseStation,
                       .fMaxHullClass = kClassStarBase,
                       .fStartSlot = 6,
                       .fCustomID = 18,
                       .fFlags = kShipFlagsFleet});
    }
}

void tNPC1Team::mRequestRoleShips()
{
    if (!fRoster) {
        return;
    }
    // Drawn once before the loop, so the number of freighters is fixed before their slots are
    // drawn.
    const std::int32_t count = fRoster->mRandom(4, 6);
    for (std::int32_t k = 0; k < count; ++k) {
        // All the freighters share custom id 19, so the id marks the group and not a single ship.
        // The value budget is left out and keeps the request's default. The slot is drawn anew for
        // each freighter, so several may start in the same one.
        mRequestShips({.fClass = &typeid(tNPCShip),
                       .fMinHullClass = kClassFreighter,
                       .fMaxHullClass = kClassFreighter,
                       .fGeneration = kFreighterEra,
                       .fStartSlot = fRoster->mRandom(7, 10),
                       .fCustomID = 19,
                       .fFlags = kShipFlagWantsGroup});
    }
}

void tPirateTeam::mRequestRoleShips()
{
    const auto budget = fRoster ? nStory::mTeam0Budget(*fRoster, kAllyBudget) : std::nullopt;
    if (!budget) {
        return;
    }
    for (std::int32_t id : {6, 7}) {
        // Each ship draws its own slot, 2 for a drawn 1 and otherwise 1, so the two pirates may
        // start together or apart.
        const std::int32_t slot = fRoster->mRandom(0, 1) == 1 ? 2 : 1;
        mRequestShips({.fClass = &typeid(tPirateShip),
                       .fValueBudget = *budget,
                       .fMinHullClass = kClassFrigate,
                       .fMaxHullClass = kClassBattleship,
                       .fStartSlot = slot,
                       .fCustomID = id,
                       .fFlags = kShipFlagWantsGroup});
    }
}

void tDefenderTeam::mRequestRoleShips()
{
    const auto budget = fRoster ? nStory::mTeam0Budget(*fRoster, kFighterBudget) : std::nullopt;
    if (!budget) {
        return;
    }
    // Both ends are included, which makes six defenders, ids 12 to 17. Each gets the whole budget,
    // so adding an id raises the team's total strength by a full share. The slot, 4 or 5, is drawn
    // separately for each.
    for (std::int32_t id = 12; id <= 17; ++id) {
        const std::int32_t slot = fRoster->mRandom(0, 1) == 1 ? 5 : 4;
        mRequestShips({.fClass = &typeid(tDefenderShip),
                       .fValueBudget = *budget,
                       .fMinHullClass = kClassFrigate,
                       .fMaxHullClass = kClassBattleship,
                       .fStartSlot = slot,
                       .fCustomID = id,
                       .fFlags = kShipFlagsFleet});
    }
}

tAllianceShip::tAllianceShip() : tEntersBaseState(nSaga01::kAllianceRole)
{
}
tPirateShip::tPirateShip() : tEntersBaseState(nSaga01::kPirateRole)
{
}
tBase::tBase() : tEntersBaseState(nSaga01::kBaseRole)
{
}
tNPCShip::tNPCShip() : tEntersBaseState(nSaga01::kNPCRole)
{
}
tDefenderShip::tDefenderShip() : tEntersBaseState(nSaga01::kDefenderRole)
{
}

void tNPCShip::mOnStart()
{
    // The order is given only while a computer owns the freighter; under any other owner it starts
    // without one.
    if (nStory::mOwnerIsComputer(*this)) {
        mOrder2(1, 10);
    }
}
