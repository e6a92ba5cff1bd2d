// tSaga03, "Living Legend": the hunt for a legendary captain, on the story template.
#include "Saga03Roles.h"
#include "Saga03Victory.h"

#include "StoryMission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

namespace {

const std::type_info* const kTeamClasses[] = {&typeid(tPlayerTeam), &typeid(tPlayerNPCTeam),
                                              &typeid(tEnemyTeam),  &typeid(tNPC1Team),
                                              &typeid(tNPC2Team),   &typeid(tNPCBaseTeam)};

}  // namespace

class tSaga03 final : public nStory::tStoryMission {
public:
    tSaga03() : tStoryMission(kTeamClasses, kStoryTables) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tSaga03;
}
