// The computer teams' and ships' pieces of story template B: the enemy force sized by the
// difficulty, ships that offer team 0 a hail menu, the leader's approach trigger, the escorts' and
// freighters' first orders and the freighter's state.
#pragma once

#include "FamilyClasses.h"
#include "StoryBTables.h"
#include "StoryCommon.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"

#include <cstdint>
#include <typeinfo>

class tTeamRoster;

namespace nStoryB {

// A budget factor by difficulty: fByDifficulty[2] at difficulty 2, [1] at difficulty 1, [0] at
// any other difficulty.
struct tBudgetFactors {
    double fByDifficulty[3];
};

// The three ships of the player's side (Saga10's strike force, Saga11's freighters), the higher
// the difficulty the weaker: 1.5, 2 and 1.7 times team 0's total at difficulty 0 (and any but 1
// and 2), 1.6, 1.2 and 1.5 at difficulty 1, 1, 1.4 and 1.2 at difficulty 2.
constexpr tBudgetFactors kSideShipBudgets[3] = {
    {{1.5, 1.6, 1.0}},
    {{2.0, 1.2, 1.4}},
    {{1.7, 1.5, 1.2}},
};

// b x the factor for that difficulty, truncated toward zero and held to the 32-bit range.
std::int32_t mScaledBudget(std::int32_t total, std::int32_t difficulty, const tBudgetFactors& factors);

// Team 0's total value (the ships it holds so far); 0 without a team 0.
std::int32_t mTeam0Total(const tTeamRoster* roster);

// The enemy force of a leader and two escorts at start slots 6, 7 and 8: budgets of 1.5, 1 and 0.6
// times team 0's total at difficulty 2, 1.2, 0.8 and 0.6 at difficulty 1, else 1, 0.6 and 0.4.
void mRequestEnemyForce(tTeamInfo& team, const std::type_info& leaderClass,
                        const std::type_info& escortClass);

// A ship that offers team 0 the hail menu of its role once it is registered.
class tMenuShip : public tShipInfo {
public:
    explicit tMenuShip(std::int32_t role) : fRole(role) {}

    void mAfterRegistered() override;

private:
    std::int32_t fRole;
};

template <class tState>
using tMenuShipWith = tEntersBaseState<tMenuShip, tState>;

// Values of the first orders.
constexpr std::int32_t kEscortValue = 10;
constexpr std::int32_t kEscortSignal = 20;
constexpr std::int32_t kOrder2Value = 10;
constexpr std::int32_t kFreighterSignal = 15;

// Whether an escort sends its signal with its first orders.
enum class eEscortSignal { kNone, kSent };

// An escort's first orders: escort team 0's first ship (nothing when team 0 has none), follow the
// damage reports and, with the signal, send it.
void mEscortTeam0(tShipInfo& ship, eEscortSignal signal);

// A ship (a tMenuShip or one with a state) whose first orders are an escort's.
template <class tBase, eEscortSignal kSignal>
class tTeam0Escort : public tBase {
public:
    using tBase::tBase;
    void mOnStart() override { mEscortTeam0(*this, kSignal); }
};

// The state of a ship whose orders any damage report resets.
template <class T>
class tOrdersResetByDamage : public tChildActorState<T> {
public:
    void mOnShipDamaged(tShipInfo* /*ship*/, tShipInfo* /*attacker*/, std::int32_t /*kind*/) override
    {
        if (this->fOwnerT) {
            this->fOwnerT->mResetOrders();
        }
    }
};

// A freighter's first orders: the signal 15; then, when its owner team exists, a computer-
// controlled freighter moves to its start slot's second cell, and it follows the damage reports.
void mFreighterStart(tShipInfo& ship);

// The approach trigger of the enemy leader: every ship of team 0's list, in order, is measured
// from the leader; a ship closer than the range (the distance truncated) gets the mission's
// onNear(ship); while every ship is at the range or farther, the poll timer is armed again after
// 0.5 (once a ship has come near, the poll stops).
constexpr std::int32_t kApproachTimer = 1;
constexpr float kApproachFirstDelay = 2.0f;
constexpr float kApproachDelay = 0.5f;
template <class F>
void mPollApproach(::tState& state, const tShipInfo& leader, std::int32_t range, F onNear);

// A freighter's state: reaching its cell, a computer-controlled freighter gets ship order 2.
template <class T>
class tFreighterState : public tChildActorState<T> {
public:
    void mOnShipReachedCell(tShipInfo* ship) override;
};

}  // namespace nStoryB

#include "StoryBRoles.inl"
