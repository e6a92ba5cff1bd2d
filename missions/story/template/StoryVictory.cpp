// The story victory's checks, texts and end.
#include "StoryVictory.h"

#include "StoryPlayerTeam.h"

#include "Interface/ScriptInterface.h"

namespace nStory {

namespace {

constexpr std::int32_t kPlayerTeamIndex = 0;

}  // namespace

tTeamInfo* mPlayerTeamFor(const tTeamRoster* roster, bool mustBePlayerTeam)
{
    tTeamInfo* team = roster ? roster->mGetTeam(kPlayerTeamIndex) : nullptr;
    if (team && mustBePlayerTeam && !dynamic_cast<tStoryPlayerTeam*>(team)) {
        return nullptr;
    }
    return team;
}

bool mPlayerShipsGone(const tTeamRoster& roster)
{
    const tTeamInfo* team = roster.mGetTeam(kPlayerTeamIndex);
    return team && team->mCountActiveOwnedShips() == 0;
}

}  // namespace nStory
