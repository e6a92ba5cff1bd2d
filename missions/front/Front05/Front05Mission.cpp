// The dockyard raid's mission class, its description tables, rules and world object.
#include "Front05Mission.h"

#include "FrontRules.h"
#include "FrontSpecs.h"
#include "FrontTeams.h"
#include "WorldConditions.h"

#include "Interface/MissionData.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::int32_t kTeams = 7;
constexpr std::int32_t kEraValue = 20;

std::vector<tFrontTeamSpec> mTeamSpecs()
{
    std::vector<tFrontTeamSpec> specs = FrontTeamSpecs(kTeams, 0x10001);
    FrontCloseToPlayers(specs, 5);  // the third attack team cannot be taken by a player
    return specs;
}

const tFrontMissionData kFront05 = {
    .fSpec = FrontSpecValues({.fLocationSpec = {0, 2, 0x7000}, .fNumber2 = 2, .fSpecCode = 65}),
    .fTeamSpecs = mTeamSpecs(),
    .fCatalogue = FrontCatalogue(),
    .fRelations = FrontRelations(kTeams, eBaseSide::kWithAttackers),
};

// The raid: the dockyard of five marked ships lost with its second, task forces of four ships,
// a capture worth 240.
class tFront05Rules : public tFrontRules {
public:
    tFront05Rules() : tFrontRules(kFrontLayout)
    {
        fTeams[kRoleDefend].fShips = {
            true, 0, 2, 16, {{7, 8, 6, 6, 100, 0x21001}, {5, 8, 5, 6, 101, 0x21001}}};
        fTeams[kRoleAttack3].fShips = {};
        fMercenary.fOn = false;

        fWaves.fPeriod = 600.0f;
        // Custom ids: the wave's next id + 0, 1, 3 and 4; the next wave starts 4 further on.
        fWaves.fRequests = {{11, 8, 4, 9, 0, 0x11001},
                            {11, 8, 7, 9, 1, 0x11001},
                            {7, 8, 5, 6, 3, 0x1001},
                            {7, 8, 4, 6, 4, 0x1001}};

        fBase.fDocks = {{13, 0x2001}, {15, 0x2001}, {13, 0x2031}, {15, 0x2041}};
        fBase.fDockID = 100;
        fObjective.fCountdown = 4;
        fObjective.fLostAt = 2;
        fAnnouncement.fWhenCountZero = true;

        fDoubleDamageSubscription = false;
        fCaptureBonus = 240;
        const std::int32_t levels[kLevels] = {2300, 575, 150, 0, -150};
        std::copy(levels, levels + kLevels, fLevelValues);
    }
};

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tFront05;
}

tFront05::tFront05() : tFrontMission(kFront05)
{
}

tFrontRules& FrontRules()
{
    static tFront05Rules rules;
    return rules;
}

tWorldConditions& World()
{
    static tWorldConditions world(kFrontLayout, kEraValue);
    return world;
}
