// The first story template's mission class and the way to its tables.
#include "StoryMission.h"

#include "Team/TeamRoster.h"

namespace nStory {

tStoryMission::tStoryMission(const std::type_info* const* teamClasses, const tStoryTables& tables)
    : tStoryMissionBase(teamClasses, mMissionForm(tables)), fTables(tables)
{
}

const tStoryTables& mTables(const tTeamRoster* roster)
{
    static const tStoryTables kNoTables = {};
    const auto* mission = dynamic_cast<const tStoryMission*>(roster ? roster->mGetMission() : nullptr);
    return mission ? mission->mTables() : kNoTables;
}

}  // namespace nStory
