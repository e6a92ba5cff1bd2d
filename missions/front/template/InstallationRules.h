// tInstallationRules: the rules of the installation missions (Front01 to Front07), whose battle
// turns on the base team's installation or another objective: a computer team requests its
// class's mercenary and plan, a flagship below hull class 12 marks a small host ship, the teams get
// the template's victory condition, the team states run the intro, the task-force waves, the
// dialogue and the mercenary's return, and the map team places its glyph (and, with fMapPlanet,
// first a planet). A mission whose teams request more than their plans derives from it and gives
// its own mCreateTeamShips from the template's steps.
#pragma once

#include "FrontRules.h"

class tInstallationRules : public tFrontRules {
public:
    tInstallationRules(tFrontValues values, tWorldConditions& world)
        : tFrontRules(std::move(values)), fWorld(world)
    {
    }

    // The mercenary, then the plan.
    void mCreateTeamShips(tFrontTeam& team) override;
    void mOnTeamStart(tFrontTeam& /*team*/) override {}
    // The small-host-ship flag for a hull class below 12, and the host-ship count of its side.
    void mOnFlagship(tFrontTeam& team, tShipInfo& flagship) override;
    // The template's tBaseVictory.
    void mCreateVictory(tTeamInfo& team) override;
    // The intro timer, the waves' first timers and the dialogue's.
    void mOnTeamStateEnter(tFrontTeamState& state) override;
    // The intro, a wave and its notice, a dialogue line, the mercenary's return.
    void mOnTeamTimer(tFrontTeamState& state, std::int32_t timerID) override;
    // One battle in four a random glyph on a free cell of "Z" (with fMapPlanet first a planet, one
    // battle in four, on a free cell of "T", "U" or "V").
    void mCreateMapObjects(tMapTeam& team) override;

protected:
    tWorldConditions& fWorld;
};
