// nStoryB::tStoryBMission: the mission class of every mission on story template B, described from
// the tables its deliverable hands it (the story form of the spec record); the template's teams,
// ships and victory read the tables of their roster's mission.
#pragma once

#include "StoryBTables.h"
#include "StoryMissionBase.h"

#include <typeinfo>

class tTeamRoster;

namespace nStoryB {

class tStoryBMission : public nStory::tStoryMissionBase {
public:
    // The classes of the mission's teams, in team order, one per team row of the tables; the
    // deliverable's tables (kStoryBTables of its data folder), which must outlive the mission.
    tStoryBMission(const std::type_info* const* teamClasses, const tStoryBTables& tables);

    const tStoryBTables& mTables() const { return fTables; }

private:
    const tStoryBTables& fTables;
};

// The tables of the roster's mission; tables without menus, record or level values without a
// mission of template B.
const tStoryBTables& mTables(const tTeamRoster* roster);

}  // namespace nStoryB
