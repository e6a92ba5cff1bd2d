// Story template B's count of a team's ships.
#include "StoryBVictory.h"

namespace nStoryB {

std::int32_t mCountTeamShips(const tTeamRoster* roster, std::int32_t team)
{
    const tTeamInfo* info = roster ? roster->mGetTeam(team) : nullptr;
    return info ? info->mCountOwnedShipsInPlay() : 0;
}

}  // namespace nStoryB
