// The planet assault's mission class and its description tables.
#include "Front01Mission.h"

#include "FrontSpecs.h"

#include "Interface/MissionData.h"

#include <new>

namespace {

// The team specs and the relations are both built for 8 teams; the two counts have to change
// together.
const tFrontMissionData kFront01 = {
    .fSpec = FrontSpecValues({.fLocationSpec = {0, 2, 0x7000}, .fNumber2 = 1, .fSpecCode = 65}),
    .fTeamSpecs = FrontTeamSpecs(8, 0x10001),
    .fCatalogue = FrontCatalogue(),
    .fRelations = FrontRelations(8, eBaseSide::kWithAttackers),
};

}  // namespace

tScript* CreateMissionScript()
{
    // With nothrow, a failed allocation gives the caller a null pointer instead of an exception.
    return new (std::nothrow) tFront01;
}

tFront01::tFront01() : tInstallationMission(kFront01, PlanetAssaultValues())
{
}
