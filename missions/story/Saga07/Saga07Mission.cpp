// tSaga07, "Eyes Without A Face": the slave ship taken from its escorts, on the story template.
#include "Saga07Roles.h"
#include "Saga07Victory.h"

#include "StoryMission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

namespace {

const std::type_info* const kTeamClasses[] = {&typeid(tPlayerTeam), &typeid(tPlayerNPCTeam),
                                              &typeid(tEnemyTeam), &typeid(tNPC1Team), &typeid(tSlaveTeam)};

}  // namespace

class tSaga07 final : public nStory::tStoryMission {
public:
    tSaga07() : tStoryMission(kTeamClasses, kStoryTables) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tSaga07;
}
