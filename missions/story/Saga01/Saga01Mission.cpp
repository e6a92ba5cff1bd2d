// tSaga01, "Dead End": the last mission of the story campaign, on the story template.
#include "Saga01Roles.h"
#include "Saga01Victory.h"

#include "StoryMission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

namespace {

const std::type_info* const kTeamClasses[] = {&typeid(tPlayerTeam), &typeid(tPlayerNPCTeam),
                                              &typeid(tEnemyTeam),  &typeid(tNPC1Team),
                                              &typeid(tPirateTeam), &typeid(tDefenderTeam)};

}  // namespace

class tSaga01 final : public nStory::tStoryMission {
public:
    tSaga01() : tStoryMission(kTeamClasses, kStoryTables) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tSaga01;
}
