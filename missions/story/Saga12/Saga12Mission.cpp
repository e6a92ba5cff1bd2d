// tSaga12, "Law and Order": the third mission of the story campaign, on story template B.
#include "Saga12Classes.h"

#include "StoryBMission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

namespace {

const std::type_info* const kTeamClasses[] = {&typeid(tPlayerTeam), &typeid(tPlayerNPCTeam),
                                              &typeid(tEnemyTeam)};

}  // namespace

class tSaga12 final : public nStoryB::tStoryBMission {
public:
    tSaga12() : tStoryBMission(kTeamClasses, kStoryBTables) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tSaga12;
}
