// The classes of the starbase games, which the host creates by class key: the attacking and the
// defending team (tAttackTeam, side 0; tDefendTeam, side 1) with their base states, their ships
// (tAttackShip, tDefendShip) and the starbase (tStarbase), the ships' base states, and the
// victory condition tBaseVictory. Each game declares tStarbaseBaseState and tBaseVictoryState
// itself and defines every body: what its teams bring, how they debrief, what a lost ship does.
#pragma once

#include "AssaultShapes.h"

#include "Victory/VictoryCondition.h"

#include <cstdint>

class tAttackTeamBaseState;
class tDefendTeamBaseState;
class tAttackShipBaseState;
class tDefendShipBaseState;
class tStarbaseBaseState;
class tBaseVictory;
class tBaseVictoryState;

class tAttackTeam final
    : public nAssault::tAssaultTeamOf<tAttackTeamBaseState, tBaseVictory, nAssault::kAttackFirstID> {
public:
    // The side's computer team's ships.
    void mCreateShips() override;
    bool mAddShipFromRecord(const tShipRecord* record) override;
};

class tDefendTeam final
    : public nAssault::tAssaultTeamOf<tDefendTeamBaseState, tBaseVictory, nAssault::kDefendFirstID> {
public:
    // The side's computer team's ships.
    void mCreateShips() override;
    bool mAddShipFromRecord(const tShipRecord* record) override;
};

class tAttackTeamBaseState final : public tChildActorState<tAttackTeam> {
    MISSION_STATE(tAttackTeamBaseState)
};
class tDefendTeamBaseState final : public tChildActorState<tDefendTeam> {
    MISSION_STATE(tDefendTeamBaseState)
};

class tAttackShip final : public nAssault::tAssaultShipOf<tAttackShipBaseState> {};
class tDefendShip final : public nAssault::tAssaultShipOf<tDefendShipBaseState> {};
class tStarbase final : public nAssault::tAssaultShipOf<tStarbaseBaseState> {};

// The states of the attack and defend ships: their own ship destroyed or disengaged.
class tAttackShipBaseState final : public tChildActorState<tAttackShip> {
    MISSION_STATE(tAttackShipBaseState)

public:
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
};
class tDefendShipBaseState final : public tChildActorState<tDefendShip> {
    MISSION_STATE(tDefendShipBaseState)

public:
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
};

class tBaseVictory final : public nArena::tArenaVictory<tBaseVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};
