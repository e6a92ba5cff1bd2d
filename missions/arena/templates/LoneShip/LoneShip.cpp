// The lone-ship fleet classes.
#include "LoneShip.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Script/Script.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

// Registers both ship classes for allocation and gives the lone ship its first order when the
// mission asks for one.
REGISTER_CLASS_ALLOCATOR(tSingleShip);
REGISTER_CLASS_ALLOCATOR(tSuperFleetShip);

void tSingleShip::mOnStart()
{
    const auto* mission = CurrentMission<const nArena::tLoneShipMission>();
    const tTeamInfo* owner = fRoster ? fRoster->mGetTeam(mGetOwnerTeam()) : nullptr;
    // A null mission, roster or owner means no order, and so does a human owner.
    if (mission && mission->mLoneShipStart() == nArena::eLoneShipStart::kOrdered && owner &&
        !owner->mIsHuman()) {
        mOrder2(1, 10);
    }
}

namespace nArena {

bool mIsLoneShipEvent(const tTeamRoster* roster, const tShipInfo* ship)
{
    return ship && roster && roster->mGetTeam(0);
}

}  // namespace nArena
