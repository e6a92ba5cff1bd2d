// tSaga13, "The Test": the first mission of the story campaign, on story template B.
#include "Saga13Classes.h"

#include "StoryBMission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

namespace {

const std::type_info* const kTeamClasses[] = {&typeid(tPlayerTeam), &typeid(tEnemyTeam), &typeid(tNPC1Team)};

}  // namespace

class tSaga13 final : public nStoryB::tStoryBMission {
public:
    tSaga13() : tStoryBMission(kTeamClasses, kStoryBTables) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tSaga13;
}
