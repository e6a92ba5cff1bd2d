// The loss rules the two-team missions share.
#include "TwoTeam.h"

#include "Ship/ShipInfo.h"

namespace nArena {

// Settles which team a loss counts against, whether a team still has ships, and which per-team
// flags are set.
std::int32_t mLosingTeam(const tShipInfo& ship, eLoss loss)
{
    return loss == eLoss::kCaptured ? ship.mGetStartTeam() : ship.mGetOwnerTeam();
}

bool mOwnsShipInPlay(const tTeamInfo& team)
{
    return team.mCountOwnedShipsInPlay() > 0;
}

bool mHasNoActiveShip(const tTeamRoster& roster, std::int32_t index)
{
    const tTeamInfo* team = roster.mGetTeam(index);
    return team && team->mCountActiveOwnedShips() == 0;
}

bool tTeamFlags::mIsSet(std::int32_t team) const
{
    return mInRecord(team) && fFlags[team] != 0;
}

bool tTeamFlags::mSet(std::int32_t team)
{
    // A repeated set and an index outside the record both give false, so a caller can act on the
    // first set alone.
    if (!mInRecord(team) || fFlags[team] != 0) {
        return false;
    }
    fFlags[team] = 1;
    return true;
}

}  // namespace nArena
