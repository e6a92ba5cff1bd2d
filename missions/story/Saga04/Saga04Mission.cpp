// tSaga04, "Bug Hunt": capturing a Glimmerwing from a Ketrel monster reserve, on the story
// template.
#include "Saga04Roles.h"
#include "Saga04Victory.h"

#include "StoryMission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

namespace {

const std::type_info* const kTeamClasses[] = {&typeid(tPlayerTeam), &typeid(tPlayerNPCTeam),
                                              &typeid(tEnemyTeam), &typeid(tNPC1Team), &typeid(tNPC2Team)};

}  // namespace

class tSaga04 final : public nStory::tStoryMission {
public:
    tSaga04() : tStoryMission(kTeamClasses, kStoryTables) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tSaga04;
}
