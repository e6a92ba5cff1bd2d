// Extra03's computer teams and ship roles: a team without ships (team 1), the two pirates (team 2,
// tEnemyShip), the spacedock (team 3, tSpacedock) and the guard ship (team 4, tGuardShip), each
// with its base state.
#pragma once

#include "StoryRoles.h"

class tPlayerNPCTeamBaseState;
class tEnemyTeamBaseState;
class tNPC1TeamBaseState;
class tGuardTeamBaseState;
class tEnemyShipBaseState;
class tSpacedockBaseState;
class tGuardShipBaseState;

class tPlayerNPCTeam final : public nStory::tRoleTeam<tPlayerNPCTeamBaseState> {};
// The two pirates, of hull class 4.
class tEnemyTeam final : public nStory::tRoleTeam<tEnemyTeamBaseState> {
    void mRequestRoleShips() override;
};
// The spacedock, of the design its text names.
class tNPC1Team final : public nStory::tRoleTeam<tNPC1TeamBaseState> {
    void mRequestRoleShips() override;
};
// The guard ship, of hull class 5.
class tGuardTeam final : public nStory::tRoleTeam<tGuardTeamBaseState> {
    void mRequestRoleShips() override;
};

// A pirate answers one hail.
class tEnemyShip final : public nStory::tRoleShip<tEnemyShipBaseState> {
public:
    tEnemyShip();
};
class tSpacedock final : public nStory::tRoleShip<tSpacedockBaseState> {
public:
    tSpacedock();
};
// The guard ship follows its damage until it is hurt to half.
class tGuardShip final : public nStory::tRoleShipWatchingDamage<tGuardShipBaseState> {
public:
    tGuardShip();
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
class tGuardTeamBaseState final : public tChildActorState<tGuardTeam> {
    MISSION_STATE(tGuardTeamBaseState)
};
class tEnemyShipBaseState final : public nStory::tRoleShipState<tEnemyShip> {
    MISSION_STATE(tEnemyShipBaseState)

public:
    // A pirate hailed: every pirate in play has nothing more to say.
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
};
class tSpacedockBaseState final : public nStory::tRoleShipState<tSpacedock> {
    MISSION_STATE(tSpacedockBaseState)
};
class tGuardShipBaseState final : public nStory::tRoleShipState<tGuardShip> {
    MISSION_STATE(tGuardShipBaseState)

public:
    // Below half damage the next report is asked for; at half or more the surrender is offered and
    // no further damage is followed.
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    // The surrender chosen: the one-off timer 99 after 12 seconds, for the host.
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
};
