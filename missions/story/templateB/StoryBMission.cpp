// Story template B's mission class and the way to its tables.
#include "StoryBMission.h"

#include "Team/TeamRoster.h"

namespace nStoryB {

tStoryBMission::tStoryBMission(const std::type_info* const* teamClasses, const tStoryBTables& tables)
    : tStoryMissionBase(teamClasses, tables.fMission), fTables(tables)
{
}

const tStoryBTables& mTables(const tTeamRoster* roster)
{
    static const tStoryBTables kNoTables = {};
    const auto* mission = dynamic_cast<const tStoryBMission*>(roster ? roster->mGetMission() : nullptr);
    return mission ? mission->mTables() : kNoTables;
}

}  // namespace nStoryB
