// tSaga06, "To Hell And Back": the assault on the QSV base station, on the story template.
#include "Saga06Roles.h"
#include "Saga06Victory.h"

#include "StoryMission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

namespace {

const std::type_info* const kTeamClasses[] = {&typeid(tPlayerTeam), &typeid(tPlayerNPCTeam),
                                              &typeid(tEnemyTeam), &typeid(tNPC1Team),
                                              &typeid(tEnemyBaseTeam)};

}  // namespace

class tSaga06 final : public nStory::tStoryMission {
public:
    tSaga06() : tStoryMission(kTeamClasses, kStoryTables) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tSaga06;
}
