// Extra02's computer teams and ship roles: the ZDB's team (team 1, tZDBShip), the gangsters' team
// (team 2, tGangsterShip) and the Ulvan planet (team 3, tOlvanPlanet), each with its base state.
// The planet's hail brings the gangster ship; the gangster ship's capture or heavy damage brings
// the two ZDB ships.
#pragma once

#include "StoryRoles.h"

#include <cstdint>

class tPlayerNPCTeamBaseState;
class tEnemyTeamBaseState;
class tNPC1TeamBaseState;
class tGangsterShipBaseState;
class tZDBShipBaseState;
class tOlvanPlanetBaseState;

// The ZDB's team: its two ships come later, on the gangster ship's rule.
class tPlayerNPCTeam final : public nStory::tRoleTeam<tPlayerNPCTeamBaseState> {};
// The gangsters' team: its ship comes later, on the planet's hail.
class tEnemyTeam final : public nStory::tRoleTeam<tEnemyTeamBaseState> {};
// The planet, named.
class tNPC1Team final : public nStory::tRoleTeam<tNPC1TeamBaseState> {
    void mRequestRoleShips() override;
};

// The gangster ship follows its own damage from the start.
class tGangsterShip final : public nStory::tRoleShipWatchingDamage<tGangsterShipBaseState> {
public:
    tGangsterShip();
};

// A ZDB police ship. The first one registered once the gangster ship is out offers its dialogue
// at once; every other starts at the empty level.
class tZDBShip final : public nStory::tRoleShip<tZDBShipBaseState> {
public:
    tZDBShip();
    void mAfterRegistered() override;
};

// The planet opens its hail 42 seconds after the start.
class tOlvanPlanet final : public nStory::tRoleShip<tOlvanPlanetBaseState> {
public:
    tOlvanPlanet();
    void mOnStart() override;
};

class tPlayerNPCTeamBaseState final : public tChildActorState<tPlayerNPCTeam> {
    MISSION_STATE(tPlayerNPCTeamBaseState)
};
class tEnemyTeamBaseState final : public tChildActorState<tEnemyTeam> {
    MISSION_STATE(tEnemyTeamBaseState)
};
class tNPC1TeamBaseState final : public tChildActorState<tNPC1Team> {
    MISSION_STATE(tNPC1TeamBaseState)
};

// The gangster ship's state: its loss reopens the first ZDB ship's dialogue; its capture, or its
// first damage report of 50 per cent or more, brings the two ZDB ships, once; the gangsters' hail
// (or a capture while the ZDB are there) sends a computer-controlled gangster ship away.
class tGangsterShipBaseState final : public nStory::tRoleShipState<tGangsterShip> {
    MISSION_STATE(tGangsterShipBaseState)

public:
    void mOnShipDestroyed(tShipInfo* ship) override { mOnGone(ship); }
    void mOnShipDisengaged(tShipInfo* ship) override { mOnGone(ship); }
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;

private:
    void mOnGone(tShipInfo* ship);
    // The two ZDB ships for team 1, the first time only.
    void mRequestZDBShips();
    // The gangster ship, as team 2 holds it; none without teams 2 and 0.
    tShipInfo* mGangsterOfTeam2() const;
    // Orders a computer-controlled gangster ship away.
    void mSendAway();

    bool fZDBRequested = false;
};

// A ZDB ship's state: "Offer Help" arms its timer 99.
class tZDBShipBaseState final : public nStory::tRoleShipState<tZDBShip> {
    MISSION_STATE(tZDBShipBaseState)

public:
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
};

// The planet's state: its timer 1 opens the hail; the hail brings the gangster ship.
class tOlvanPlanetBaseState final : public nStory::tRoleShipState<tOlvanPlanet> {
    MISSION_STATE(tOlvanPlanetBaseState)

public:
    void mOnTimer(std::int32_t timerID) override;
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
};
