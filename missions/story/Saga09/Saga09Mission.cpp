// tSaga09, "To Catch A Thief": the ambush of the rival pirate, on the story template.
#include "Saga09Roles.h"
#include "Saga09Victory.h"

#include "StoryMission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

namespace {

const std::type_info* const kTeamClasses[] = {&typeid(tPlayerTeam), &typeid(tPlayerNPCTeam),
                                              &typeid(tEnemyTeam), &typeid(tNPC1Team)};

}  // namespace

class tSaga09 final : public nStory::tStoryMission {
public:
    tSaga09() : tStoryMission(kTeamClasses, kStoryTables) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tSaga09;
}
