// The first story template's mission class.
#include "StoryMission.h"

#include "StoryTables.h"

namespace nStory {

tStoryMission::tStoryMission(const std::type_info* const* teamClasses)
    : tStoryMissionBase(teamClasses, mMissionForm(kStoryTables))
{
}

}  // namespace nStory
