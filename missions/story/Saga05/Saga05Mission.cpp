// tSaga05, "Hard Road To Travel": the kidnapping of a princess from a luxury liner, on the story template.
#include "Saga05Roles.h"
#include "Saga05Victory.h"

#include "StoryMission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

namespace {

const std::type_info* const kTeamClasses[] = {&typeid(tPlayerTeam), &typeid(tPlayerNPCTeam),
                                              &typeid(tEnemyTeam), &typeid(tNPC1Team), &typeid(tRoyalTeam)};

}  // namespace

class tSaga05 final : public nStory::tStoryMission {
public:
    tSaga05() : tStoryMission(kTeamClasses, kStoryTables) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tSaga05;
}
