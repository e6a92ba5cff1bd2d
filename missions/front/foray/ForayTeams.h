// The team classes of the foray template: the three defend and three attack teams, whose ships
// all come from the host's records, with their one state (the opening log five seconds into the
// battle), their victory conditions and debriefs; and the pirate team tCorsanTeam, which has no
// state and no victory condition and, in a few battles, one generated ship.
#pragma once

#include "FrontLayout.h"
#include "SideTeam.h"

#include "Actor/State.h"

#include <cstdint>

class tForayTeam : public tSideTeam {
public:
    eFrontRole mGetRole() const { return fRole; }
    bool mIsAttackSide() const { return mIsAttackRole(fRole); }

    // A tAttackVictoryCondition or tDefendVictoryCondition, kept and registered.
    void mCreateVictory() override;
    // The host's ship as a tAttackTeamShip or tDefendTeamShip at the team class's start slot.
    bool mAddShipFromRecord(const tShipRecord* record) override;
    void mOnDebrief(std::int32_t level) override;

protected:
    // Counts the team with its side in the world object.
    explicit tForayTeam(eFrontRole role);

private:
    eFrontRole fRole;
};

// The one state of a foray team: asks for the opening log on entry and shows it to a human team
// of one of the eight races.
class tForayTeamState : public tChildActorState<tForayTeam> {
public:
    static constexpr std::int32_t kOpeningTimer = 0;

    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
};

class tDefendTeamInitialState : public tForayTeamState {
    MISSION_STATE(tDefendTeamInitialState)
};
class tDefendTeam2InitialState : public tForayTeamState {
    MISSION_STATE(tDefendTeam2InitialState)
};
class tDefendTeam3InitialState : public tForayTeamState {
    MISSION_STATE(tDefendTeam3InitialState)
};
class tAttackTeamInitialState : public tForayTeamState {
    MISSION_STATE(tAttackTeamInitialState)
};
class tAttackTeam2InitialState : public tForayTeamState {
    MISSION_STATE(tAttackTeam2InitialState)
};
class tAttackTeam3InitialState : public tForayTeamState {
    MISSION_STATE(tAttackTeam3InitialState)
};

// The team class of a role, entering its state tState when it is registered.
template <eFrontRole kRole, class tState>
class tForayTeamOf : public tForayTeam {
public:
    tForayTeamOf() : tForayTeam(kRole) {}

    void mOnRegistered() override
    {
        if (mAddNewState<tState>()) {
            mChangeState<tState>();
        }
    }
};

class tDefendTeam : public tForayTeamOf<kRoleDefend, tDefendTeamInitialState> {};
class tDefendTeam2 : public tForayTeamOf<kRoleDefend2, tDefendTeam2InitialState> {};
class tDefendTeam3 : public tForayTeamOf<kRoleDefend3, tDefendTeam3InitialState> {};
class tAttackTeam : public tForayTeamOf<kRoleAttack, tAttackTeamInitialState> {};
class tAttackTeam2 : public tForayTeamOf<kRoleAttack2, tAttackTeam2InitialState> {};
class tAttackTeam3 : public tForayTeamOf<kRoleAttack3, tAttackTeam3InitialState> {};

// The pirates: host records give them nothing; on the side with authority, a roll above the
// mission's chance brings one generated ship worth a share of team 0's total value by difficulty.
class tCorsanTeam : public tTeamInfo {
public:
    void mCreateShips() override;
    bool mAddShipFromRecord(const tShipRecord* record) override;
};

// The pirate ship's budget: team 0's total value times the share of the difficulty (0 to 2),
// truncated; 0 at any other difficulty.
std::int32_t PirateBudget(std::int32_t reference, std::int32_t difficulty);
