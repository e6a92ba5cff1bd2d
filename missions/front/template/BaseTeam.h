// The two computer teams of the front template that fight for no side of their own: the base team
// (tBaseTeam), which owns the installation with its satellites and docks and receives the task-force
// waves, and the map team (tMapTeam), which may put one random object onto the battle map.
#pragma once

#include "Actor/State.h"
#include "Team/TeamInfo.h"

#include <cstdint>

class tBaseTeam : public tTeamInfo {
public:
    // Counts the team with the side the rules give it.
    tBaseTeam();

    // Enters its state on every side.
    void mOnRegistered() override;
    void mCreateVictory() override;
    void mCreateShips() override;
    // Host ship records are ignored.
    bool mAddShipFromRecord(const tShipRecord* record) override;
    void mOnFinalReport(tVictoryCondition* victory) override;

    // A counter of the base team's own that a mission's rules may keep (the docks still to be
    // lost, where the mission counts them); the template does not read it.
    std::int32_t fDockCount = 0;
};

// Announces the loss of the installation to teams 0 to 5.
class tBaseTeamBaseState : public tChildActorState<tBaseTeam> {
    MISSION_STATE(tBaseTeamBaseState)
public:
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
};

class tMapTeam : public tTeamInfo {
public:
    void mCreateShips() override;
    bool mAddShipFromRecord(const tShipRecord* record) override;
};
