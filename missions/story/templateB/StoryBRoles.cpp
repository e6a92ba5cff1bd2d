// Story template B's enemy force, hail menus and first orders.
#include "StoryBRoles.h"

#include "StoryBMission.h"

#include "Team/TeamRoster.h"

#include <cmath>
#include <limits>

namespace nStoryB {

namespace {

// The factors stand in the order of difficulty 0, 1 and 2.
constexpr tBudgetFactors kLeaderBudget = {{1.0, 1.2, 1.5}};
constexpr tBudgetFactors kFirstEscortBudget = {{0.6, 0.8, 1.0}};
constexpr tBudgetFactors kSecondEscortBudget = {{0.4, 0.6, 0.6}};
// The leader's start slot; the escorts' follow it.
constexpr std::int32_t kLeaderSlot = 6;

}  // namespace

std::int32_t mScaledBudget(std::int32_t total, std::int32_t difficulty, const tBudgetFactors& factors)
{
    // Any difficulty but 1 and 2, negative ones included, reads entry 0, so the index stays inside
    // the array.
    const double factor = factors.fByDifficulty[difficulty == 1 || difficulty == 2 ? difficulty : 0];
    // With a total of 301 at difficulty 1 the leader gets 361 (from 361.2), the first escort 240
    // (from 240.8) and the second 180 (from 180.6).
    const double budget = std::trunc(static_cast<double>(total) * factor);
    // The limits are tested before the cast, because converting a double outside the range of the
    // integer type is undefined. A total of INT_MAX times 1.5 ends here.
    if (budget >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (budget <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(budget);
}

std::int32_t mTeam0Total(const tTeamRoster* roster)
{
    const tTeamInfo* team0 = roster ? roster->mGetTeam(0) : nullptr;
    return team0 ? team0->mGetTotalBPV() : 0;
}

void mRequestEnemyForce(tTeamInfo& team, const std::type_info& leaderClass, const std::type_info& escortClass)
{
    const tTeamRoster* roster = team.mGetRoster();
    if (!roster) {
        return;
    }
    // The total is read once, so all three ships are sized from the same value. It counts what
    // team 0 holds at this moment, so the player's ships must be there before the enemy force is
    // requested; without them the budgets are 0.
    const std::int32_t total = mTeam0Total(roster);
    const std::int32_t difficulty = roster->mQueryGameInfo();
    const struct {
        const std::type_info* fClass;
        const tBudgetFactors& fBudget;
    } ships[] = {{&leaderClass, kLeaderBudget},
                 {&escortClass, kFirstEscortBudget},
                 {&escortClass, kSecondEscortBudget}};
    std::int32_t slot = kLeaderSlot;
    for (const auto& ship : ships) {
        // Each request takes the next start slot, so the order of the list decides who stands
        // where: the leader in 6, the escorts in 7 and 8.
        team.mRequestShips({.fClass = ship.fClass,
                            .fValueBudget = mScaledBudget(total, difficulty, ship.fBudget),
                            .fMinHullClass = kClassFrigate,
                            .fMaxHullClass = kClassDreadnought,
                            .fStartSlot = slot++,
                            .fFlags = kShipFlagsFleet});
    }
}

void tMenuShip::mAfterRegistered()
{
    // The role number picks the menu from the tables of the roster's mission, so one ship class
    // serves different menus.
    const tHailMenu& menu = mHailMenu(mTables(fRoster), fRole);
    nStory::mAddHailMenu(fRoster, fHostID, menu.fRows, menu.fRowCount, menu.fStartLevel);
}

void mEscortTeam0(tShipInfo& ship, eEscortSignal signal)
{
    // The damage subscription and the signal below do not depend on this order: they follow even
    // when team 0 has no ship to escort.
    ship.mOrderEscort(nStory::mFirstShipOf(ship.mGetRoster(), 0), kEscortValue);
    ship.mSubscribe(kEvShipDamaged);
    if (signal == eEscortSignal::kSent) {
        ship.mSendValue8000(kEscortSignal);
    }
}

void mFreighterStart(tShipInfo& ship)
{
    // Sent before the owner is looked up, so a freighter without an owner team still signals, but
    // gets no move and no damage reports.
    ship.mSendValue8000(kFreighterSignal);
    const tTeamRoster* roster = ship.mGetRoster();
    const tTeamInfo* owner = roster ? roster->mGetTeam(ship.mGetOwnerTeam()) : nullptr;
    if (!owner) {
        return;
    }
    // A human's freighter gets no move order and is left to its player, yet it subscribes to the
    // damage reports like the others.
    if (!owner->mIsHuman()) {
        ship.mMoveTo(-1, -1);
    }
    ship.mSubscribe(kEvShipDamaged);
}

}  // namespace nStoryB
