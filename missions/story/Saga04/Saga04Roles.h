// Saga04's computer teams and ship roles: a team on the player's side without ships (team 1), the
// Ketrel guards (team 2, tEnemyShip), the Glimmerwing to capture (team 3, tGlimmerwing) and the
// reserve's other monsters (team 4, tMonster), each with its base state.
#pragma once

#include "Monster.h"
#include "StoryRoles.h"

#include <cstdint>

class tPlayerNPCTeamBaseState;
class tEnemyTeamBaseState;
class tNPC1TeamBaseState;
class tNPC2TeamBaseState;
class tEnemyShipBaseState;
class tGlimmerwingBaseState;

class tPlayerNPCTeam final : public nStory::tRoleTeam<tPlayerNPCTeamBaseState> {};
// The guards: as many as the difficulty gives, each on one of two start slots at random.
class tEnemyTeam final : public nStory::tRoleTeam<tEnemyTeamBaseState> {
    void mRequestRoleShips() override;
};
// The Glimmerwing, of the difficulty's size, on a random start slot.
class tNPC1Team final : public nStory::tRoleTeam<tNPC1TeamBaseState> {
    void mRequestRoleShips() override;
};
// Up to three monsters of random kinds on random start slots.
class tNPC2Team final : public nStory::tRoleTeam<tNPC2TeamBaseState> {
    void mRequestRoleShips() override;
};

class tEnemyShip final : public nStory::tRoleShip<tEnemyShipBaseState> {
public:
    tEnemyShip();
};
class tGlimmerwing final : public nStory::tRoleShip<tGlimmerwingBaseState> {
public:
    tGlimmerwing();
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
class tNPC2TeamBaseState final : public tChildActorState<tNPC2Team> {
    MISSION_STATE(tNPC2TeamBaseState)
};
class tEnemyShipBaseState final : public nStory::tRoleShipState<tEnemyShip> {
    MISSION_STATE(tEnemyShipBaseState)
};
class tGlimmerwingBaseState final : public nStory::tRoleShipState<tGlimmerwing> {
    MISSION_STATE(tGlimmerwingBaseState)
};
// A monster of the reserve: the science officer's remark when scanned.
class tMonsterBaseState final : public tChildActorState<tMonster> {
    MISSION_STATE(tMonsterBaseState)

public:
    void mOnScan(tShipInfo* ship, std::uint8_t scanning) override;
    void mOnTimer(std::int32_t timerID) override;
};
