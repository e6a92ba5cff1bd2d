// The lone-ship fleet classes, for the missions that pit one ship against a fleet: the lone ship
// tSingleShip and the fleet ship tSuperFleetShip, each in its one base state that handles no event,
// the custom id the victory rules know the lone ship by, the sides of the two roles and the level
// values of their victory states, and the mission class of these missions. Each mission gives the
// victory rules, and tells its mission class whether its lone ship takes a first order at its start.
#pragma once

#include "FamilyClasses.h"
#include "TwoTeam.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"
#include "Victory/VictoryState.h"

#include <cstdint>

class tTeamRoster;

namespace nArena {

constexpr std::int32_t kLoneShipID = 0;
// The lone ship's team stands on side 0, every fleet team on side 1.
constexpr std::int32_t kLoneSide = 0;
constexpr std::int32_t kFleetSide = 1;

// What a lone ship that a computer-controlled team owns does at its start: waits, or takes its
// first order (sub-order 2 with 1 and 10).
enum class eLoneShipStart { kWaits, kOrdered };

// The mission class of the lone-ship missions (the two-team template's, constant 4), which knows
// how its lone ship starts.
class tLoneShipMission : public tTwoTeamMission<4> {
public:
    explicit tLoneShipMission(eLoneShipStart start) : fLoneShipStart(start) {}
    eLoneShipStart mLoneShipStart() const { return fLoneShipStart; }

private:
    const eLoneShipStart fLoneShipStart;
};

// The victory state of these missions (condition class tCondition): the level values 300, 225,
// 75, 0, -75 and 0 for a team that left.
template <class tCondition>
class tLoneShipVictoryState : public tChildActorVictoryState<tCondition> {
public:
    tLoneShipVictoryState() : tChildActorVictoryState<tCondition>(300, 225, 75, 0, -75, 0) {}
};

// Whether the victory rules take up a ship event: there is a ship and the roster holds team 0.
bool mIsLoneShipEvent(const tTeamRoster* roster, const tShipInfo* ship);

}  // namespace nArena

class tSingleShipBaseState;
class tSuperFleetShipBaseState;

class tSingleShip final : public tEntersBaseState<tShipInfo, tSingleShipBaseState> {
public:
    void mOnStart() override;
};
class tSuperFleetShip final : public tEntersBaseState<tShipInfo, tSuperFleetShipBaseState> {};

class tSingleShipBaseState final : public tChildActorState<tSingleShip> {
    MISSION_STATE(tSingleShipBaseState)
};
class tSuperFleetShipBaseState final : public tChildActorState<tSuperFleetShip> {
    MISSION_STATE(tSuperFleetShipBaseState)
};
