// The six fighting team classes of the front template (tDefendTeam, tDefendTeam2, tDefendTeam3,
// tAttackTeam, tAttackTeam2, tAttackTeam3) and their base states. A team requests its computer
// ships, takes a human player's ship from the host's record as its flagship, runs its intro,
// waves, mercenary and dialogue through its one state, and gives its debrief and result record;
// what differs between missions comes from the rules of the battle's mission.
#pragma once

#include "FrontLayout.h"
#include "SideTeam.h"

#include "Actor/State.h"

#include <cstdint>
#include <typeinfo>

class tFrontTeam : public tSideTeam {
public:
    eFrontRole mGetRole() const { return fRole; }
    bool mIsAttackSide() const { return mIsAttackRole(fRole); }
    // tAttackTeamShip or tDefendTeamShip.
    const std::type_info& mShipClass() const;

    // Only a human team, or any team on the side with authority, gets its state.
    bool mWantsState() const;
    void mStart() override;
    void mCreateVictory() override;
    void mCreateShips() override;
    // A human team's ship from the host's record becomes its flagship; a computer team ignores it.
    bool mAddShipFromRecord(const tShipRecord* record) override;
    void mOnDebrief(std::int32_t level) override;

    // A counter a mission's rules may keep for the team (the docks of an objective it owns still
    // to be lost); the template does not read it.
    std::int32_t fDockCount = 0;

protected:
    // Counts the team with its side in the world object.
    explicit tFrontTeam(eFrontRole role);

private:
    eFrontRole fRole;
};

// The one state of a front team. The wave counter and the next task-force id serve the class that
// runs the waves.
class tFrontTeamState : public tChildActorState<tFrontTeam> {
public:
    explicit tFrontTeamState(eFrontRole role) : fRole(role) {}

    void mOnEnter() override;
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnAuthorityGranted() override;
    void mOnTimer(std::int32_t timerID) override;

    eFrontRole mGetRole() const { return fRole; }
    tFrontTeam* mGetTeam() const { return fOwnerT; }

    float fWave = 1.0f;
    std::int16_t fNextShipID = 102;

private:
    // A ship destroyed or captured anywhere: the objective's loss announced, the mercenary's lost.
    void mOnShipLost(tShipInfo* ship, bool destroyed);

    eFrontRole fRole;
};

// The state of the class of a role.
template <eFrontRole kRole>
class tFrontRoleState : public tFrontTeamState {
public:
    tFrontRoleState() : tFrontTeamState(kRole) {}
};

class tDefendTeamBaseState final : public tFrontRoleState<kRoleDefend> {
    MISSION_STATE(tDefendTeamBaseState)
};
class tDefendTeam2BaseState final : public tFrontRoleState<kRoleDefend2> {
    MISSION_STATE(tDefendTeam2BaseState)
};
class tDefendTeam3BaseState final : public tFrontRoleState<kRoleDefend3> {
    MISSION_STATE(tDefendTeam3BaseState)
};
class tAttackTeamBaseState final : public tFrontRoleState<kRoleAttack> {
    MISSION_STATE(tAttackTeamBaseState)
};
class tAttackTeam2BaseState final : public tFrontRoleState<kRoleAttack2> {
    MISSION_STATE(tAttackTeam2BaseState)
};
class tAttackTeam3BaseState final : public tFrontRoleState<kRoleAttack3> {
    MISSION_STATE(tAttackTeam3BaseState)
};

// The team class of a role, whose one state is tState.
template <eFrontRole kRole, class tState>
class tFrontTeamOf : public tFrontTeam {
public:
    tFrontTeamOf() : tFrontTeam(kRole) {}

    void mOnRegistered() override
    {
        if (mWantsState() && mAddNewState<tState>()) {
            mChangeState<tState>();
        }
    }
};

class tDefendTeam : public tFrontTeamOf<kRoleDefend, tDefendTeamBaseState> {};
class tDefendTeam2 : public tFrontTeamOf<kRoleDefend2, tDefendTeam2BaseState> {};
class tDefendTeam3 : public tFrontTeamOf<kRoleDefend3, tDefendTeam3BaseState> {};
class tAttackTeam : public tFrontTeamOf<kRoleAttack, tAttackTeamBaseState> {};
class tAttackTeam2 : public tFrontTeamOf<kRoleAttack2, tAttackTeam2BaseState> {};
class tAttackTeam3 : public tFrontTeamOf<kRoleAttack3, tAttackTeam3BaseState> {};
