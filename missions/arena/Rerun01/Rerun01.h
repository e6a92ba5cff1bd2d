// tRerun01: the battle replay script. It describes one team and one map, lets the framework make
// the team and its ships from the host's records, sets the team's relation to itself and leaves
// the battle to the host; the team's level is always 2 (draw).
#pragma once

#include "FamilyClasses.h"

#include "Actor/State.h"
#include "Script/Script.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

class tRerun01 : public tFirstMapVariant<tScript> {
public:
    void mOnShipAdded(tShipInfo* /*ship*/) override {}
    void mFillMissionSpec(tMissionSpec& spec) override;
    // The framework's start, then team 0's relation to itself.
    void mStartMission() override;
    std::int32_t mGetScriptValue() const override { return 2; }
};

class tPlayerTeamBaseState;
class tPlayerShipBaseState;
class tBaseVictory;

class tPlayerTeam : public tCreatesVictory<tEntersBaseState<tTeamInfo, tPlayerTeamBaseState>, tBaseVictory> {
public:
    void mStart() override;
    // Text 4 + level for levels 0 to 4, text 9 for a team that left.
    void mOnDebrief(std::int32_t level) override;
};

class tPlayerTeamBaseState : public tChildActorState<tPlayerTeam> {
    MISSION_STATE(tPlayerTeamBaseState)
};

// The class the host may name for a ship the script did not request.
class tPlayerShip : public tEntersBaseState<tShipInfo, tPlayerShipBaseState> {};

class tPlayerShipBaseState : public tChildActorState<tPlayerShip> {
    MISSION_STATE(tPlayerShipBaseState)
};

class tBaseVictory : public tVictoryCondition {
public:
    tBaseVictory() = default;
    explicit tBaseVictory(tTeamInfo* team) : tVictoryCondition(team) {}
    // Enters the victory state, then asks for a 20-second timer that no state handles.
    void mOnRegistered() override;
};

class tBaseVictoryState : public tChildActorVictoryState<tBaseVictory> {
    MISSION_STATE(tBaseVictoryState)

public:
    tBaseVictoryState() : tChildActorVictoryState(100, 100, 0, 0, 0, 0) {}

    // Ships with custom ids 100 to 102 end team 0: destroyed or captured once their owner has no
    // ship in play, disengaged at once. The replay's ships carry -1, so nothing ends here.
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    std::int32_t mGetResult(std::int32_t /*team*/) override { return 2; }

private:
    void mEndIfLastShip(const tShipInfo* ship, std::int32_t result) const;
};
