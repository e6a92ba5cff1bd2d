// The foray template's classes by the names the battle knows them by: the six side teams, each
// with its one state and the victory condition of its side, the pirate team (ForayTeams.h), the
// two ship classes with their states, and the two victory conditions with their states. Each row
// binds the template's behaviour to one team class or side; the registry creates the teams and
// ships by class, the teams create their victory conditions.
#pragma once

#include "ForayMission.h"
#include "ForayRules.h"
#include "ForayShips.h"
#include "ForayTeams.h"
#include "ForayVictory.h"

#include "FamilyClasses.h"

#include "Victory/VictoryCondition.h"

// The team of class kRole entering its state S, with a victory condition V.
template <eFrontRole kRole, class S, class V>
using tForayTeamOf = tCreatesVictory<tEntersBaseState<tForayRoleTeam<kRole>, S>, V>;

class tDefendTeamInitialState;
class tDefendTeam2InitialState;
class tDefendTeam3InitialState;
class tAttackTeamInitialState;
class tAttackTeam2InitialState;
class tAttackTeam3InitialState;
class tAttackTeamShipInitialState;
class tDefendTeamShipInitialState;
class tAttackVictoryState;
class tDefendVictoryState;

class tAttackVictoryCondition final : public tEntersBaseState<tVictoryCondition, tAttackVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};
class tDefendVictoryCondition final : public tEntersBaseState<tVictoryCondition, tDefendVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

class tDefendTeam final : public tForayTeamOf<kRoleDefend, tDefendTeamInitialState, tDefendVictoryCondition> {
};
class tDefendTeam2 final
    : public tForayTeamOf<kRoleDefend2, tDefendTeam2InitialState, tDefendVictoryCondition> {};
class tDefendTeam3 final
    : public tForayTeamOf<kRoleDefend3, tDefendTeam3InitialState, tDefendVictoryCondition> {};
class tAttackTeam final : public tForayTeamOf<kRoleAttack, tAttackTeamInitialState, tAttackVictoryCondition> {
};
class tAttackTeam2 final
    : public tForayTeamOf<kRoleAttack2, tAttackTeam2InitialState, tAttackVictoryCondition> {};
class tAttackTeam3 final
    : public tForayTeamOf<kRoleAttack3, tAttackTeam3InitialState, tAttackVictoryCondition> {};

// A ship of one side entering its base state S when registered, if the mission's rules want it to.
template <bool kAttackShip, class S>
class tForayShipOf : public tForaySideShip<kAttackShip> {
public:
    void mOnRegistered() override
    {
        const tForayMission* battle = ForayBattle();
        if (battle && battle->mRules().mWantsShipState(*this)) {
            EnterNewState<S>(*this);
        }
    }
};

class tAttackTeamShip final : public tForayShipOf<true, tAttackTeamShipInitialState> {};
class tDefendTeamShip final : public tForayShipOf<false, tDefendTeamShipInitialState> {};

class tDefendTeamInitialState final : public tForayTeamState {
    MISSION_STATE(tDefendTeamInitialState)
};
class tDefendTeam2InitialState final : public tForayTeamState {
    MISSION_STATE(tDefendTeam2InitialState)
};
class tDefendTeam3InitialState final : public tForayTeamState {
    MISSION_STATE(tDefendTeam3InitialState)
};
class tAttackTeamInitialState final : public tForayTeamState {
    MISSION_STATE(tAttackTeamInitialState)
};
class tAttackTeam2InitialState final : public tForayTeamState {
    MISSION_STATE(tAttackTeam2InitialState)
};
class tAttackTeam3InitialState final : public tForayTeamState {
    MISSION_STATE(tAttackTeam3InitialState)
};

class tAttackTeamShipInitialState final : public tForayShipState {
    MISSION_STATE(tAttackTeamShipInitialState)
};
class tDefendTeamShipInitialState final : public tForayShipState {
    MISSION_STATE(tDefendTeamShipInitialState)
};

class tAttackVictoryState final : public tForaySideVictoryState<true> {
    MISSION_STATE(tAttackVictoryState)
};
class tDefendVictoryState final : public tForaySideVictoryState<false> {
    MISSION_STATE(tDefendVictoryState)
};
