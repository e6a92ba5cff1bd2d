// The dockyard raid's mission class, its description tables and values.
#include "Front05Mission.h"

#include "FrontSpecs.h"

#include "Interface/MissionData.h"

#include <new>

namespace {

constexpr std::int32_t kTeams = 7;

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

// The raiders' ships, and the holders' task forces: custom ids the wave's next id + 0, 1, 3 and 4, the next
// wave 4 further on.
const std::vector<tFrontShipRequest> kDefendShips = {
    {.fNumerator = 7, .fLowHull = 6, .fHighHull = 6, .fCustomID = 100, .fFlags = kShipFlagsWing},
    {.fNumerator = 5, .fLowHull = 5, .fHighHull = 6, .fCustomID = 101, .fFlags = kShipFlagsWing},
};
const std::vector<tFrontShipRequest> kTaskForces = {
    {.fNumerator = 11, .fLowHull = 4, .fHighHull = 9, .fCustomID = 0, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 11, .fLowHull = 7, .fHighHull = 9, .fCustomID = 1, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 7, .fLowHull = 5, .fHighHull = 6, .fCustomID = 3, .fFlags = kShipFlagsFleet},
    {.fNumerator = 7, .fLowHull = 4, .fHighHull = 6, .fCustomID = 4, .fFlags = kShipFlagsFleet},
};

// The raid: the dockyard of five marked ships lost with its second, task forces of four ships,
// a capture worth 240.
tFrontValues mFront05Values()
{
    tFrontValues values = PlanetAssaultValues();
    values.fEraValue = 20;
    values.fTeams.fDefend.fShips.fRequests = kDefendShips;
    values.fTeams.fAttack3.fShips = {};
    values.fMercenary.fOn = false;

    values.fWaves.fPeriod = 600.0f;
    values.fWaves.fRequests = kTaskForces;

    // The docks go out of play when captured.
    values.fBase.fDocks = FourDocks(kShipFlagWantsGroup | kShipFlagRemoveWhenCaptured);
    values.fBase.fDockID = 100;
    values.fObjective.fCountdown = 4;
    values.fObjective.fLostAt = 2;
    values.fAnnouncement.fWhenCountZero = true;

    values.fDoubleDamageSubscription = false;
    values.fCaptureBonus = 240;
    values.fLevelValues = {2300, 575, 150, 0, -150};
    return values;
}

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tFront05;
}

tFront05::tFront05() : tInstallationMission(kFront05, mFront05Values())
{
}
