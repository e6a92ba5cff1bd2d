// tExtra03, "Bonus Pirate 2": the intelligence mission at the spacedock, on the story template.
#include "Extra03Roles.h"
#include "Extra03Victory.h"

#include "StoryMission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

namespace {

const std::type_info* const kTeamClasses[] = {&typeid(tPlayerTeam), &typeid(tPlayerNPCTeam),
                                              &typeid(tEnemyTeam), &typeid(tNPC1Team), &typeid(tGuardTeam)};

}  // namespace

class tExtra03 final : public nStory::tStoryMission {
public:
    tExtra03() : tStoryMission(kTeamClasses, kStoryTables) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tExtra03;
}
