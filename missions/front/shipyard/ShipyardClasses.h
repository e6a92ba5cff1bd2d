// The classes of the shipyard template: the shipyard team tOTDTeam and its docks tOTD, the attack
// teams tAttackTeam (slots 0 to 2) and defend teams tDefendTeam (slots 3 to 5) with their ships
// tAttackShip and tDefendShip, each with its one state, and the victory condition tBaseVictory with
// tBaseVictoryState that every team of the battle has. The bodies that differ from one shipyard
// mission to another are the decisions of the battle's rules (tShipyardRules).
#pragma once

#include "ShipyardMission.h"
#include "ShipyardRules.h"

#include "SideTeam.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>
#include <typeinfo>

#include "FamilyClasses.h"

// The team a state of the template stands for: a team's own, a ship's current owner.
const tTeamInfo* StateTeamOf(const tTeamInfo& team);
const tTeamInfo* StateTeamOf(const tShipInfo& ship);

// An actor of the template enters its one state S when registered, if the rules want it to.
template <class S, class tActorClass>
void EnterShipyardState(tActorClass& actor)
{
    const tShipyardRules* rules = ShipyardBattleRules();
    if (rules && rules->mWantsState(StateTeamOf(actor))) {
        EnterNewState<S>(actor);
    }
}

// Creates a team's tBaseVictory, keeps it as the team's victory condition and registers it (one a
// team: a second call keeps the first).
void CreateShipyardVictory(tTeamInfo& team);

// ---- the shipyard team -----------------------------------------------------------------------------

class tOTDTeam : public tTeamInfo {
public:
    void mOnRegistered() override;
    void mCreateVictory() override { CreateShipyardVictory(*this); }
    void mCreateShips() override;
    bool mAddShipFromRecord(const tShipRecord* record) override;
    void mOnFinalReport(tVictoryCondition* victory) override { FillFrontResult(*this, victory); }
};

class tOTDTeamBaseState : public tChildActorState<tOTDTeam> {
    MISSION_STATE(tOTDTeamBaseState)
};

// ---- the attack and defend teams -------------------------------------------------------------------

class tShipyardTeam : public tSideTeam {
public:
    bool mIsAttackSide() const { return fAttackSide; }
    // tAttackShip or tDefendShip.
    const std::type_info& mShipClass() const;
    // The custom id of the team's next ship (its range's next, its last once the range is used up),
    // then one ship more added; refused ships count too.
    std::int32_t mTakeCustomID();
    std::int32_t mGetShipsAdded() const { return fShipsAdded; }

    void mCreateVictory() override { CreateShipyardVictory(*this); }
    bool mAddShipFromRecord(const tShipRecord* record) override;
    // Levels 0 to 2 the side's success text, 3 and 4 its failure text, -1 (the team left) the
    // forfeit text; nothing for another value.
    void mOnDebrief(std::int32_t level) override;

protected:
    explicit tShipyardTeam(bool attackSide) : fAttackSide(attackSide) {}

private:
    bool fAttackSide;
    std::int32_t fShipsAdded = 0;
};

// The one state of an attack or defend team: the race's opening log a few seconds into the battle.
class tShipyardTeamState : public tChildActorState<tShipyardTeam> {
public:
    static constexpr std::int32_t kOpeningLogTimer = 0;

    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
};

template <bool kAttack, class S>
class tShipyardTeamOf : public tShipyardTeam {
public:
    tShipyardTeamOf() : tShipyardTeam(kAttack) {}

    void mOnRegistered() override { EnterShipyardState<S>(*this); }
};

class tAttackTeamBaseState;
class tDefendTeamBaseState;

class tAttackTeam : public tShipyardTeamOf<true, tAttackTeamBaseState> {};
class tDefendTeam : public tShipyardTeamOf<false, tDefendTeamBaseState> {};

class tAttackTeamBaseState : public tShipyardTeamState {
    MISSION_STATE(tAttackTeamBaseState)
};
class tDefendTeamBaseState : public tShipyardTeamState {
    MISSION_STATE(tDefendTeamBaseState)
};

// ---- ships -----------------------------------------------------------------------------------------

class tShipyardShip : public tShipInfo {
public:
    // The class's role: a dock, an attacker or a defender ship, whoever owns it now.
    eShipyardRole mGetShipClass() const { return fShipClass; }

    void mOnStart() override;

protected:
    explicit tShipyardShip(eShipyardRole shipClass) : fShipClass(shipClass) {}

private:
    eShipyardRole fShipClass;
};

// The one state of a ship of the template: it announces its own ship's loss to teams 0 to 5.
class tShipyardShipState : public tChildActorState<tShipyardShip> {
public:
    void mOnEnter() override;
    void mOnShipDestroyed(tShipInfo* ship) override { mOnLoss(ship, eShipLoss::kDestroyed); }
    void mOnShipCaptured(tShipInfo* ship) override { mOnLoss(ship, eShipLoss::kCaptured); }
    void mOnShipDisengaged(tShipInfo* ship) override { mOnLoss(ship, eShipLoss::kDisengaged); }

private:
    void mOnLoss(const tShipInfo* ship, eShipLoss loss) const;
};

template <eShipyardRole kClass, class S>
class tShipyardShipOf : public tShipyardShip {
public:
    tShipyardShipOf() : tShipyardShip(kClass) {}

    void mOnRegistered() override { EnterShipyardState<S>(*this); }
};

class tOTDBaseState;
class tAttackShipBaseState;
class tDefendShipBaseState;

class tOTD : public tShipyardShipOf<eShipyardRole::kDock, tOTDBaseState> {};
class tAttackShip : public tShipyardShipOf<eShipyardRole::kAttacker, tAttackShipBaseState> {};
class tDefendShip : public tShipyardShipOf<eShipyardRole::kDefender, tDefendShipBaseState> {};

class tOTDBaseState : public tShipyardShipState {
    MISSION_STATE(tOTDBaseState)
};
class tAttackShipBaseState : public tShipyardShipState {
    MISSION_STATE(tAttackShipBaseState)
};
class tDefendShipBaseState : public tShipyardShipState {
    MISSION_STATE(tDefendShipBaseState)
};

// ---- victory ---------------------------------------------------------------------------------------

class tBaseVictory : public tVictoryCondition {
public:
    tBaseVictory() = default;
    explicit tBaseVictory(tTeamInfo* team) : tVictoryCondition(team) {}

    // Enters a tBaseVictoryState with the rules' five level values.
    void mOnRegistered() override;
};

// The one victory state of every team: it counts the docks lost, adds bonuses and level values for
// ships lost and captured, ends a team that runs out of ships, runs the end rule after each loss,
// and rates the team. Reading the result changes nothing.
class tBaseVictoryState : public tChildActorVictoryState<tBaseVictory> {
    MISSION_STATE(tBaseVictoryState)
public:
    explicit tBaseVictoryState(const std::array<std::int32_t, tShipyardValues::kLevels>& levelValues);

    void mOnEnter() override;
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    // The level by the rules' level rule (ShipyardLevel).
    std::int32_t mGetResult(std::int32_t team) override;

    // The team the condition was made for; none before the state is added.
    tTeamInfo* mConditionTeam() const;
};
