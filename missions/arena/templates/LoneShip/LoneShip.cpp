// The lone-ship fleet classes' shared rules.
#include "LoneShip.h"

#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

namespace nArena {

void mOrderIfComputer(tShipInfo& ship)
{
    const tTeamRoster* roster = ship.mGetRoster();
    const tTeamInfo* owner = roster ? roster->mGetTeam(ship.mGetOwnerTeam()) : nullptr;
    if (owner && !owner->mIsHuman()) {
        ship.mOrder2(1, 10);
    }
}

bool mIsLoneShipEvent(const tTeamRoster* roster, const tShipInfo* ship)
{
    return ship && roster && roster->mGetTeam(0);
}

}  // namespace nArena
