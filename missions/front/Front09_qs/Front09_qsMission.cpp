// tFront09: the squadron action. Three defending teams (0, 1, 2) of two or three ships engage three
// attacking teams (3, 4, 5) in open space; the map team (6) may scatter planets and asteroids. The
// battle ends when one side has no active ship; the teams still in play win. Everything during the
// battle is the squadron build's of the front template.
#include "FrontSpecs.h"
#include "SquadronMission.h"

#include <new>

namespace {

const tFrontMissionData kFront09 = {
    .fSpec = FrontSpecValues({.fLocationSpec = {3, 4095, 448}, .fNumber2 = 2, .fSpecCode = 32}),
    .fTeamSpecs = SquadronTeamSpecs(),
    .fCatalogue = SquadronCatalogue(),
    .fRelations = SquadronRelations(),
    .fRelationTeams = SquadronRelationTeams(),
};

}  // namespace

class tFront09 final : public tSquadronMission {
public:
    tFront09() : tSquadronMission(kFront09, SquadronActionValues(), eSquadronBuild::kSquadronAction) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tFront09;
}
