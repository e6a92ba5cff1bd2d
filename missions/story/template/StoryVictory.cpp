// The story victory's checks, texts and end.
#include "StoryVictory.h"

#include "StoryPlayerTeam.h"

#include "Interface/ScriptInterface.h"

namespace nStory {

namespace {

constexpr std::int32_t kPlayerTeamIndex = 0;

}  // namespace

tTeamInfo* mTeam0(const tTeamRoster* roster)
{
    return roster ? roster->mGetTeam(kPlayerTeamIndex) : nullptr;
}

tStoryPlayerTeam* mTeam0PlayerTeam(const tTeamRoster* roster)
{
    // A null roster, an empty slot and a team of another class all end as null here, since a
    // dynamic_cast of null gives null.
    return dynamic_cast<tStoryPlayerTeam*>(mTeam0(roster));
}

bool mPlayerShipsGone(const tTeamRoster& roster)
{
    const tTeamInfo* team = roster.mGetTeam(kPlayerTeamIndex);
    // Without a team 0 the answer is false.
    return team && team->mCountActiveOwnedShips() == 0;
}

}  // namespace nStory
