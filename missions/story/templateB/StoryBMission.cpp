// Story template B's mission class.
#include "StoryBMission.h"

#include "StoryBTables.h"

namespace nStoryB {

tStoryBMission::tStoryBMission(const std::type_info* const* teamClasses)
    : tStoryMissionBase(teamClasses, kStoryBTables.fMission)
{
}

}  // namespace nStoryB
