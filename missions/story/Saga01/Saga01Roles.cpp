// Saga01's computer teams request their ships: every generated ship gets the whole budget that
// the player team's total value gives at the battle's difficulty; the freighters read none.
#include "Saga01Roles.h"

#include "Saga01Data.h"
#include "StoryBudget.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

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
const nStory::tBudgetRule kFighterBudget = {
    {eBudgetFactor::kHalf, eBudgetFactor::kOneAndQuarter, eBudgetFactor::kOneAndQuarter}};
const nStory::tBudgetRule kStarbaseBudget = {
    {eBudgetFactor::kLessHalf, eBudgetFactor::kOneAndQuarter, eBudgetFactor::kOneAndQuarter}};

// Era values and flag words of the requests, passed to the host as they stand.
constexpr std::int32_t kWarshipEra = 0;
constexpr std::int32_t kFreighterEra = 100;
constexpr std::int32_t kEscortFlags = 1;
constexpr std::int32_t kQSVFlags = 0x1001;

// One generated ship of the team at a start slot with a custom id, at no map cell of its own.
template <class tShip>
void mRequest(tTeamInfo& team, std::int32_t budget, std::int32_t lowest, std::int32_t highest,
              std::int32_t era, std::int32_t startSlot, std::int32_t customID, std::int32_t flags)
{
    team.mRequestGeneratedShip(typeid(tShip), budget, lowest, highest, era, startSlot, customID, 0, 0, -1, -1,
                               nullptr, flags);
}

}  // namespace

void tPlayerNPCTeam::mRequestRoleShips()
{
    const auto budget = fRoster ? nStory::mTeam0Budget(*fRoster, kAllyBudget) : std::nullopt;
    if (!budget) {
        return;
    }
    for (std::int32_t id : {3, 4}) {
        mRequest<tAllianceShip>(*this, *budget, 3, 12, kWarshipEra, 3, id, kEscortFlags);
    }
}

void tEnemyTeam::mRequestRoleShips()
{
    const auto budget = fRoster ? nStory::mTeam0Budget(*fRoster, kStarbaseBudget) : std::nullopt;
    if (budget) {
        mRequest<tBase>(*this, *budget, 14, 16, kWarshipEra, 6, 18, kQSVFlags);
    }
}

void tNPC1Team::mRequestRoleShips()
{
    if (!fRoster) {
        return;
    }
    const std::int32_t count = fRoster->mRandom(4, 6);
    for (std::int32_t k = 0; k < count; ++k) {
        mRequest<tNPCShip>(*this, 0, 2, 2, kFreighterEra, fRoster->mRandom(7, 10), 19, kEscortFlags);
    }
}

void tPirateTeam::mRequestRoleShips()
{
    const auto budget = fRoster ? nStory::mTeam0Budget(*fRoster, kAllyBudget) : std::nullopt;
    if (!budget) {
        return;
    }
    for (std::int32_t id : {6, 7}) {
        const std::int32_t slot = fRoster->mRandom(0, 1) == 1 ? 2 : 1;
        mRequest<tPirateShip>(*this, *budget, 3, 12, kWarshipEra, slot, id, kEscortFlags);
    }
}

void tDefenderTeam::mRequestRoleShips()
{
    const auto budget = fRoster ? nStory::mTeam0Budget(*fRoster, kFighterBudget) : std::nullopt;
    if (!budget) {
        return;
    }
    for (std::int32_t id = 12; id <= 17; ++id) {
        const std::int32_t slot = fRoster->mRandom(0, 1) == 1 ? 5 : 4;
        mRequest<tDefenderShip>(*this, *budget, 3, 12, kWarshipEra, slot, id, kQSVFlags);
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
    if (nStory::mOwnerIsComputer(*this)) {
        mOrder2(1, 10);
    }
}
