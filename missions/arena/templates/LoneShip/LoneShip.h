// The lone-ship fleet classes' shapes, for the missions that pit one ship against a fleet: the lone
// ship and the fleet ships, each in its one base state that handles no event, the custom id the
// victory rules know the lone ship by, the sides of the two roles and the level values of their
// victory states. Each mission binds the shapes to its class names and gives the victory rules.
#pragma once

#include "FamilyClasses.h"

#include "Ship/ShipInfo.h"
#include "Victory/VictoryState.h"

#include <cstdint>

class tTeamRoster;

namespace nArena {

constexpr std::int32_t kLoneShipID = 0;
// The lone ship's team stands on side 0, every fleet team on side 1.
constexpr std::int32_t kLoneSide = 0;
constexpr std::int32_t kFleetSide = 1;

// Sub-order 2 (1, 10) for a ship whose current owner team exists and is computer-controlled.
void mOrderIfComputer(tShipInfo& ship);

// The lone ship, entering its base state S. With kOrderedWhenComputer, a lone ship that a
// computer-controlled team owns at its start gets its first order.
template <class S, bool kOrderedWhenComputer>
class tLoneShip : public tEntersBaseState<tShipInfo, S> {
public:
    void mOnStart() override
    {
        if constexpr (kOrderedWhenComputer) {
            mOrderIfComputer(*this);
        }
    }
};

// A fleet ship, entering its base state S.
template <class S>
using tFleetShip = tEntersBaseState<tShipInfo, S>;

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
