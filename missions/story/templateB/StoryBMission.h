// nStoryB::tStoryBMission: the mission class of every mission on story template B, described from
// the deliverable's kStoryBTables (the story form of the spec record).
#pragma once

#include "StoryMissionBase.h"

#include <typeinfo>

namespace nStoryB {

class tStoryBMission : public nStory::tStoryMissionBase {
public:
    // The classes of the mission's teams, in team order, one per team row of kStoryBTables.
    explicit tStoryBMission(const std::type_info* const* teamClasses);
};

}  // namespace nStoryB
