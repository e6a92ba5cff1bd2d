// tExtra02, "Bonus Pirate 1": a bonus mission on the story template.
#include "Extra02Roles.h"
#include "Extra02Victory.h"

#include "StoryMission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

namespace {

// Gives the story template its team classes and tables, and returns a new mission, or null when
// allocation fails. The classes stand in team order: tEnemyTeam at index 2 is the roles' team 2.
const std::type_info* const kTeamClasses[] = {&typeid(tPlayerTeam), &typeid(tPlayerNPCTeam),
                                              &typeid(tEnemyTeam), &typeid(tNPC1Team)};

}  // namespace

class tExtra02 final : public nStory::tStoryMission {
public:
    tExtra02() : tStoryMission(kTeamClasses, kStoryTables) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tExtra02;
}
