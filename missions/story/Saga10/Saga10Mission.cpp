// tSaga10, "The Ruse": the second mission of the story campaign, on story template B.
#include "Saga10Classes.h"

#include "StoryBMission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

namespace {

const std::type_info* const kTeamClasses[] = {&typeid(tPlayerTeam), &typeid(tPlayerNPCTeam),
                                              &typeid(tEnemyTeam)};

}  // namespace

class tSaga10 final : public nStoryB::tStoryBMission {
public:
    tSaga10() : tStoryBMission(kTeamClasses, kStoryBTables) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tSaga10;
}
