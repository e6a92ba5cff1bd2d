// tExtra01, "Bonus Pirate 3": a bonus mission on the story template.
#include "Extra01Roles.h"
#include "Extra01Victory.h"

#include "StoryMission.h"

#include "Interface/MissionData.h"

#include <new>
#include <typeinfo>

namespace {

// Builds the mission object from the shared story tables and this list of team classes, which runs
// in the order of the team rows, player team first.
const std::type_info* const kTeamClasses[] = {&typeid(tPlayerTeam), &typeid(tPlayerNPCTeam),
                                              &typeid(tEnemyTeam), &typeid(tNPC1Team), &typeid(tPirateTeam)};

}  // namespace

class tExtra01 final : public nStory::tStoryMission {
public:
    tExtra01() : tStoryMission(kTeamClasses, kStoryTables) {}
};

tScript* CreateMissionScript()
{
    // Gives null instead of throwing when memory runs out.
    return new (std::nothrow) tExtra01;
}
