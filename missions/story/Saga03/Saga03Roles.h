// Saga03's computer teams and ship roles: two teams without ships (teams 1 and 4), the legend
// (team 2, tLegendShip), the mining ships (team 3, tNPCShip; tNPC2Ship is of the same kind) and the
// mining base (team 5, tNPCBase), each with its base state.
#pragma once

#include "StoryRoles.h"

#include <cstdint>

// The relation and stance the mission sets when a team turns on team 0: the numbers of the
// letters 'P' and 'D'.

class tPlayerNPCTeamBaseState;
class tEnemyTeamBaseState;
class tNPC1TeamBaseState;
class tNPC2TeamBaseState;
class tNPCBaseTeamBaseState;
class tLegendShipBaseState;
class tNPCShipBaseState;
class tNPC2ShipBaseState;
class tNPCBaseBaseState;

class tPlayerNPCTeam final : public nStory::tRoleTeam<tPlayerNPCTeamBaseState> {};
// The legend.
class tEnemyTeam final : public nStory::tRoleTeam<tEnemyTeamBaseState> {
    void mRequestRoleShips() override;
};
// One or two mining ships of random value and start slot.
class tNPC1Team final : public nStory::tRoleTeam<tNPC1TeamBaseState> {
    void mRequestRoleShips() override;
};
class tNPC2Team final : public nStory::tRoleTeam<tNPC2TeamBaseState> {};
// The mining base.
class tNPCBaseTeam final : public nStory::tRoleTeam<tNPCBaseTeamBaseState> {
    void mRequestRoleShips() override;
};

class tLegendShip final : public nStory::tRoleShip<tLegendShipBaseState> {
public:
    tLegendShip();
};
// The ships of the mining operation follow their own first damage.
class tNPCShip final : public nStory::tRoleShipWatchingDamage<tNPCShipBaseState> {
public:
    tNPCShip();
};
class tNPC2Ship final : public nStory::tRoleShipWatchingDamage<tNPC2ShipBaseState> {
public:
    tNPC2Ship();
};
class tNPCBase final : public nStory::tRoleShipWatchingDamage<tNPCBaseBaseState> {
public:
    tNPCBase();
};

// The base state of a ship of the mining operation: its first damage by another ship turns the
// three mining teams against team 0, one way. The subscription is not renewed.
template <class T>
class tMiningShipState : public nStory::tRoleShipState<T> {
public:
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t /*kind*/) override
    {
        if (ship && this->fOwnerT && ship->mGetHostID() == this->fOwnerT->mGetHostID()) {
            mTurnMinersHostile(this->fRoster, attacker);
        }
    }
};
void mTurnMinersHostile(const tTeamRoster* roster, const tShipInfo* attacker);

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
class tNPCBaseTeamBaseState final : public tChildActorState<tNPCBaseTeam> {
    MISSION_STATE(tNPCBaseTeamBaseState)
};
class tLegendShipBaseState final : public nStory::tRoleShipState<tLegendShip> {
    MISSION_STATE(tLegendShipBaseState)
};
class tNPCShipBaseState final : public tMiningShipState<tNPCShip> {
    MISSION_STATE(tNPCShipBaseState)
};
class tNPC2ShipBaseState final : public tMiningShipState<tNPC2Ship> {
    MISSION_STATE(tNPC2ShipBaseState)
};
class tNPCBaseBaseState final : public tMiningShipState<tNPCBase> {
    MISSION_STATE(tNPCBaseBaseState)
};
