// The free-for-all ship and its state.
#include "CommonShip.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

// At its start a ship subscribes to damage events, then becomes the player's only if the roster
// yields a human owner team.
REGISTER_CLASS_ALLOCATOR(tCommonShip1);

void tCommonShip1::mOnStart()
{
    mSubscribe(kEvShipDamaged);
    const tTeamInfo* owner = fRoster ? fRoster->mGetTeam(mGetOwnerTeam()) : nullptr;
    if (owner && owner->mIsHuman()) {
        mMakePlayerShip();
    }
}
