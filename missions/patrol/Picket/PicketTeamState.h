// The base states of the six patrol teams (tPlayerTeamBaseState to tEnemyAlly2TeamBaseState):
// opening line, stores queries and records, start orders of a computer team 1 to 5, and four
// times the spare parts for computer-owned ships.
#pragma once

#include "Actor/State.h"
#include "PicketTeam.h"

#include <cstdint>

template <class tOwner, std::int32_t kTeam>
class tPicketTeamBaseState : public tChildActorState<tOwner> {
public:
    // Arms the opening-line and stores timers; a computer team 1 to 5 gives its start orders.
    void mOnEnter() override;
    void mOnStoresReport(tShipInfo* ship, std::int32_t reportKind, std::int32_t storeKind, std::int32_t a2,
                         std::int32_t count) override;
    void mOnTimer(std::int32_t timerID) override;

private:
    void mGiveStartOrders(tTeamInfo& team);
};

class tPlayerTeamBaseState final : public tPicketTeamBaseState<tPlayerTeam, 0> {
    MISSION_STATE(tPlayerTeamBaseState)
};
class tPlayerAlly1TeamBaseState final : public tPicketTeamBaseState<tPlayerAlly1Team, 1> {
    MISSION_STATE(tPlayerAlly1TeamBaseState)
};
class tPlayerAlly2TeamBaseState final : public tPicketTeamBaseState<tPlayerAlly2Team, 2> {
    MISSION_STATE(tPlayerAlly2TeamBaseState)
};
class tEnemyTeamBaseState final : public tPicketTeamBaseState<tEnemyTeam, 3> {
    MISSION_STATE(tEnemyTeamBaseState)
};
class tEnemyAlly1TeamBaseState final : public tPicketTeamBaseState<tEnemyAlly1Team, 4> {
    MISSION_STATE(tEnemyAlly1TeamBaseState)
};
class tEnemyAlly2TeamBaseState final : public tPicketTeamBaseState<tEnemyAlly2Team, 5> {
    MISSION_STATE(tEnemyAlly2TeamBaseState)
};
