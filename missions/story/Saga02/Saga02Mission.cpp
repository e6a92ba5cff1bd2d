// tSaga02, "Man For Hire": the convoy raid of the story campaign, on the story template.
#include "Saga02Roles.h"
#include "Saga02Victory.h"

#include "StoryMission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

namespace {

const std::type_info* const kTeamClasses[] = {&typeid(tPlayerTeam), &typeid(tPlayerNPCTeam),
                                              &typeid(tEnemyTeam),  &typeid(tNPC1Team),
                                              &typeid(tConvoyTeam), &typeid(tColonyTeam)};

}  // namespace

class tSaga02 final : public nStory::tStoryMission {
public:
    tSaga02() : tStoryMission(kTeamClasses, kStoryTables) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tSaga02;
}
