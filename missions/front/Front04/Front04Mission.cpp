// The homeworld assault's mission class, its description tables, rules and world object.
#include "Front04Mission.h"

#include "FrontRules.h"
#include "FrontSpecs.h"
#include "FrontTeams.h"
#include "WorldConditions.h"

#include "Interface/MissionData.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::int32_t kTeams = 7;

const tFrontMissionData kFront04 = {
    .fSpec = FrontSpecValues({.fLocationSpec = {0, 2, 0x800}, .fNumber2 = 1, .fSpecCode = 65}),
    .fTeamSpecs = FrontTeamSpecs(kTeams, 0x10001),
    .fCatalogue = FrontCatalogue(),
    .fRelations = FrontRelations(kTeams, eBaseSide::kWithAttackers),
};

// The homeworld's larger fleets and garrison; everything else is the planet assault's.
class tFront04Rules : public tFrontRules {
public:
    tFront04Rules() : tFrontRules(kFrontLayout)
    {
        fTeams[kRoleAttack].fShips = {false, 0, 2, 0, {{11, 8, 11, 11, 101, 0x11001}}};
        fTeams[kRoleAttack2].fShips = {
            false, 0, 2, 0, {{11, 8, 7, 9, 100, 0x11001}, {7, 8, 5, 6, 100, 0x1001}}};
        fTeams[kRoleDefend].fShips = {true,
                                      0,
                                      2,
                                      16,
                                      {{11, 8, 11, 11, 101, 0x11001},
                                       {9, 8, 7, 9, 102, 0x21001},
                                       {9, 8, 7, 9, 103, 0x21001},
                                       {7, 8, 5, 6, 104, 0x21001},
                                       {7, 8, 5, 6, 105, 0x21001}}};

        fBase.fPlainInstallation = true;
        fBase.fSatelliteSlots = {7, 8, 9, 10, 11, 12, 14, 19};
        fBase.fDocks = {{13, 0x1001}, {15, 0x1001}, {13, 0x1031}, {15, 0x1041}};

        const std::int32_t levels[kLevels] = {4400, 1100, 150, 0, -150};
        std::copy(levels, levels + kLevels, fLevelValues);
    }
};

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tFront04;
}

tFront04::tFront04() : tFrontMission(kFront04)
{
}

tFrontRules& FrontRules()
{
    static tFront04Rules rules;
    return rules;
}

tWorldConditions& World()
{
    static tWorldConditions world(kFrontLayout);
    return world;
}
