// The shapes of the arena missions' team and victory classes, on the families' shared shapes
// (missions/Shared/FamilyClasses.h): a team that enters its base state, creates its victory
// condition and starts as the free-for-all team does, and a victory condition that enters its one
// victory state.
#pragma once

#include "ArenaRecords.h"
#include "FamilyClasses.h"

#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"

namespace nArena {

// The free-for-all team start: the framework's, then mStartFreeForAllTeam.
class tFreeForAllTeam : public tTeamInfo {
public:
    void mStart() override
    {
        tTeamInfo::mStart();
        mStartFreeForAllTeam(*this);
    }
};

// A free-for-all team that numbers its ships 200, 201, ... and counts every ship it asks for,
// whether or not the host makes it (a team is out once its losses reach that count).
class tNumberingTeam : public tFreeForAllTeam {
public:
    std::int32_t mGetShipsAdded() const { return fShipsAdded; }

protected:
    // The ship `ship` describes, of a host ship record when there is one (its design and name),
    // with the team's next custom id; true when the host made it.
    bool mRequestNumberedShip(const tShipRecord* record, tRequestedShip ship)
    {
        ship.fCustomID = fNextCustomID++;
        ++fShipsAdded;
        return record ? mRequestRecordShip(*this, *record, ship) : mRequestShips(ship) == 1;
    }

private:
    std::int32_t fNextCustomID = 200;
    std::int32_t fShipsAdded = 0;
};

// A free-for-all team entering its base state S, with its victory condition V.
template <class S, class V>
using tArenaTeam = tCreatesVictory<tEntersBaseState<tFreeForAllTeam, S>, V>;
// The same numbering its ships.
template <class S, class V>
using tNumberingArenaTeam = tCreatesVictory<tEntersBaseState<tNumberingTeam, S>, V>;

// A victory condition entering its one victory state S.
template <class S>
using tArenaVictory = tEntersBaseState<tVictoryCondition, S>;

}  // namespace nArena
