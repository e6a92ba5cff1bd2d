// tPicketTeamBaseState<tOwner, t>: what the base states of the six patrol teams
// (tPlayerTeamBaseState to tEnemyAlly2TeamBaseState, PicketClasses.h) do: opening line, stores
// queries and records, start orders of a computer team 1 to 5, and four times the spare parts for
// computer-owned ships.
#pragma once

#include "Actor/State.h"

#include <cstdint>

class tTeamInfo;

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
