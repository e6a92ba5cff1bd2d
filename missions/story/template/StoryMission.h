// nStory::tStoryMission: the mission class of every story and bonus mission on the first story
// template, described from the tables its deliverable hands it; the template's teams, ships and
// victory read the tables of their roster's mission.
#pragma once

#include "StoryMissionBase.h"
#include "StoryTables.h"

#include <typeinfo>

class tTeamRoster;

namespace nStory {

class tStoryMission : public tStoryMissionBase {
public:
    // The classes of the mission's teams, in team order, one per team row of the tables; the
    // deliverable's tables (kStoryTables of its data folder), which must outlive the mission.
    tStoryMission(const std::type_info* const* teamClasses, const tStoryTables& tables);

    const tStoryTables& mTables() const { return fTables; }

private:
    const tStoryTables& fTables;
};

// The tables of the roster's mission; tables with no slots, roles or record without a story
// mission (none yet, or one being taken down).
const tStoryTables& mTables(const tTeamRoster* roster);

}  // namespace nStory
