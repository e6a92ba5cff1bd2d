// tSaga11, "Honor Amongst Thieves": the fifth mission of the story campaign, on story template B.
#include "Saga11Classes.h"

#include "StoryBMission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

namespace {

const std::type_info* const kTeamClasses[] = {&typeid(tPlayerTeam), &typeid(tPlayerNPCTeam),
                                              &typeid(tEnemyTeam), &typeid(tVelBaseTeam)};

}  // namespace

class tSaga11 final : public nStoryB::tStoryBMission {
public:
    tSaga11() : tStoryBMission(kTeamClasses, kStoryBTables) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tSaga11;
}
