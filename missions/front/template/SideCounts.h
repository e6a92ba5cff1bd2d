// tSideCounts: the bookkeeping every world object of the front family keeps of the two sides
// (teams and ships created and still in play, by side) and the two steps every recount takes:
// counting each side's teams that have ships in play, and handing each team of the recount's
// slots the end reason its world object's rule gives. The front and foray world objects derive
// from it and add their own fields and end rule.
#pragma once

#include "FrontLayout.h"

#include <cstdint>

class tTeamRoster;

class tSideCounts {
public:
    explicit tSideCounts(const tFrontLayout& layout);
    virtual ~tSideCounts() = default;
    tSideCounts(const tSideCounts&) = delete;
    tSideCounts& operator=(const tSideCounts&) = delete;

    virtual void mAddAttackTeam();
    virtual void mAddDefendTeam();
    virtual void mRemoveAttackTeam();
    virtual void mRemoveDefendTeam();
    virtual void mAddAttackShip();
    virtual void mRemoveAttackShip();
    virtual void mAddDefendShip();
    virtual void mRemoveDefendShip();
    virtual std::int32_t mGetAttackShipsCreated() const { return fAttackShipsCreated; }
    virtual std::int32_t mGetAttackShipsAlive() const { return fAttackShipsAlive; }
    virtual std::int32_t mGetAttackTeamsAlive() const { return fAttackTeamsAlive; }
    virtual std::int32_t mGetDefendTeamsAlive() const { return fDefendTeamsAlive; }
    virtual std::int32_t mGetDefendShipsCreated() const { return fDefendShipsCreated; }
    virtual std::int32_t mGetDefendShipsAlive() const { return fDefendShipsAlive; }

    // A new team of a side, counted by its constructor.
    void mAddTeam(bool attackSide);
    // A new ship of a side, counted by its constructor: its serial, the side's ships created so far.
    std::int32_t mAddShip(bool attackSide);

    const tFrontLayout& mGetLayout() const { return fLayout; }
    std::int32_t mGetTeamSlots() const { return fTeamSlots; }
    std::int32_t mGetAttackTeamsCreated() const { return fAttackTeamsCreated; }
    std::int32_t mGetDefendTeamsCreated() const { return fDefendTeamsCreated; }

protected:
    // The recount's end reason for team slot i, or 0 for none.
    virtual std::int32_t mRecountReason(std::int32_t team) const = 0;
    // Sets each side's count of teams to those of its teams that have ships in play.
    void mCountSides(const tTeamRoster& roster);
    // Each team of slots 0 to fTeamSlots - 1 that has no end reason yet gets the one
    // mRecountReason gives, if any; a team that already has one keeps it.
    void mEndTeams(const tTeamRoster& roster);
    // The same over slots 0 to slots - 1.
    void mEndTeams(const tTeamRoster& roster, std::int32_t slots);

    const tFrontLayout fLayout;
    std::int32_t fAttackTeamsAlive = 0;
    std::int32_t fDefendTeamsAlive = 0;
    std::int32_t fAttackTeamsCreated = 0;
    std::int32_t fDefendTeamsCreated = 0;
    std::int32_t fTeamSlots;
    std::int32_t fAttackShipsCreated = 0;
    std::int32_t fAttackShipsAlive = 0;
    std::int32_t fDefendShipsCreated = 0;
    std::int32_t fDefendShipsAlive = 0;
};
