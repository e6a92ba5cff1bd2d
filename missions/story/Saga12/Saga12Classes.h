// Saga12's classes on story template B: the Velmari patrol (team 2: a leader without hail options
// and one escort), the operatives' freighter (team 1's tPlayerNPCTeamShip) with its menu, shields
// and relation changes, and team 0's victory with the delivery.
#pragma once

#include "Saga12Rules.h"
#include "StoryBPlayerTeam.h"
#include "StoryBRoles.h"
#include "StoryBVictory.h"

class tEnemyTeamBaseState;
class tEnemyTeamShipBaseState;
class tPlayerNPCTeamBaseState;
class tPlayerNPCTeamShipBaseState;
class tBaseVictoryState;

// Team 2: the patrol leader and its escort, by team 0's value alone.
class tEnemyTeam final : public tEntersBaseState<tTeamInfo, tEnemyTeamBaseState> {
public:
    void mCreateShips() override;
};
// The leader escorts team 0's first ship and follows the damage reports; the escort sends the
// signal 20 besides.
class tEnemyTeamShip final : public nStoryB::tTeam0Escort<nStoryB::tMenuShipWith<tEnemyTeamShipBaseState>,
                                                          nStoryB::eEscortSignal::kNone> {
public:
    tEnemyTeamShip();
};
class tDumbEnemyShips final
    : public nStoryB::tTeam0Escort<nStoryB::tMenuShip, nStoryB::eEscortSignal::kSent> {
public:
    tDumbEnemyShips();
};
// Team 1: the freighter.
class tPlayerNPCTeam final : public tEntersBaseState<tTeamInfo, tPlayerNPCTeamBaseState> {
public:
    void mCreateShips() override;
};
class tPlayerNPCTeamShip final : public nStoryB::tMenuShipWith<tPlayerNPCTeamShipBaseState> {
public:
    tPlayerNPCTeamShip();
    void mOnStart() override { nStoryB::mFreighterStart(*this); }
};

class tBaseVictory final : public nStoryB::tStoryBVictory<tBaseVictoryState> {
public:
    using tStoryBVictory::tStoryBVictory;
};
class tPlayerTeam final : public nStoryB::tStoryBPlayerTeamOf<tBaseVictory> {};

class tEnemyTeamBaseState final : public tChildActorState<tEnemyTeam> {
    MISSION_STATE(tEnemyTeamBaseState)
};
// Any damage report resets the leader's orders.
class tEnemyTeamShipBaseState final : public nStoryB::tOrdersResetByDamage<tEnemyTeamShip> {
    MISSION_STATE(tEnemyTeamShipBaseState)
};
class tPlayerNPCTeamBaseState final : public tChildActorState<tPlayerNPCTeam> {
    MISSION_STATE(tPlayerNPCTeamBaseState)
};
class tPlayerNPCTeamShipBaseState final : public nStoryB::tFreighterState<tPlayerNPCTeamShip> {
    MISSION_STATE(tPlayerNPCTeamShipBaseState)

public:
    // 2.0 after the start the freighter's menu moves to its HAIL.
    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
    // DROP SHIELDS lowers the freighter's shields; its HAIL makes team 0 see it as hostile.
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
    // The shipment across (code 16, from the freighter to a team-0 ship): team 0 sees it as
    // friendly again.
    void mOnShipTransfer(tShipInfo* first, tShipInfo* second, std::int32_t kind) override;
};

class tBaseVictoryState final : public nStoryB::tStoryBVictoryState<tBaseVictory, nSaga12::tOutcome> {
    MISSION_STATE(tBaseVictoryState)

public:
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnShipTransfer(tShipInfo* first, tShipInfo* second, std::int32_t kind) override;

private:
    // A destroyed freighter is lost (a captured one sets nothing); the patrol beaten; team 0's own
    // losses.
    void mOnShipLost(tShipInfo& ship, nStory::eLossKind kind) override;
    // The last patrol ship gone: delivered wins, the freighter gone loses, else the freighter
    // offers DROP SHIELDS again.
    void mOnPatrolBeaten();
};

namespace nSaga12 {

// Whether a transfer is the delivery: code 16 from a ship team 1 owns now to one team 0 owns now.
bool mIsDelivery(const tShipInfo* first, const tShipInfo* second, std::int32_t kind);

}  // namespace nSaga12
