// nStory::tStoryMission: the mission class of every story and bonus mission on the first story
// template, described from the deliverable's kStoryTables.
#pragma once

#include "StoryMissionBase.h"

#include <typeinfo>

namespace nStory {

class tStoryMission : public tStoryMissionBase {
public:
    // The classes of the mission's teams, in team order, one per team row of kStoryTables.
    explicit tStoryMission(const std::type_info* const* teamClasses);
};

}  // namespace nStory
