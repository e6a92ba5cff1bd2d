// The shipyard assault's mission class, its description tables, values and rules.
#include "Front07Mission.h"

#include "FrontShips.h"
#include "FrontSpecs.h"
#include "FrontTeams.h"

#include "Interface/MissionData.h"
#include "Team/RequestedShip.h"

#include <new>
#include <string>

namespace {

constexpr std::int32_t kTeams = 8;

const tFrontMissionData kFront07 = {
    .fSpec = FrontSpecValues({.fLocationSpec = {0, 2, 0x71c0}, .fNumber2 = 2, .fSpecCode = 1}),
    .fTeamSpecs = FrontTeamSpecs(kTeams, 0x10001),
    .fCatalogue = FrontCatalogue(),
    .fRelations = FrontRelations(kTeams, eBaseSide::kWithAttackers),
};

// The shipyard: four docks of tAttackTeam, custom id 200, requested once a battle at start slot 3,
// the second to fourth in formation groups 5, 3 and 4.
constexpr std::int32_t kDockID = 200;
constexpr std::int32_t kDockSlot = 3;
const tFrontDock kShipyardDocks[4] = {
    {.fSlot = kDockSlot},
    {.fSlot = kDockSlot, .fFlags = kShipFlagsFleet | mShipFlagGroup(5)},
    {.fSlot = kDockSlot, .fFlags = kShipFlagsFleet | mShipFlagGroup(3)},
    {.fSlot = kDockSlot, .fFlags = kShipFlagsFleet | mShipFlagGroup(4)},
};

// The holders' second and third teams, the assailants' first team, the task forces.
const std::vector<tFrontShipRequest> kAttack2Ships = {
    {.fNumerator = 11, .fLowHull = 7, .fHighHull = 9, .fCustomID = 100, .fFlags = kShipFlagsFlagship},
};
const std::vector<tFrontShipRequest> kAttack3Ships = {
    {.fNumerator = 7, .fLowHull = 4, .fHighHull = 6, .fCustomID = 100, .fFlags = kShipFlagsFleet},
};
const std::vector<tFrontShipRequest> kDefendShips = {
    {.fNumerator = 7, .fLowHull = 6, .fHighHull = 7, .fCustomID = 101, .fFlags = kShipFlagsWing},
    {.fNumerator = 5, .fLowHull = 5, .fHighHull = 6, .fCustomID = 102, .fFlags = kShipFlagsWing},
};
const std::vector<tFrontShipRequest> kTaskForces = {
    {.fNumerator = 7, .fLowHull = 4, .fHighHull = 6, .fCustomID = 0, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 3, .fLowHull = 4, .fHighHull = 5, .fCustomID = 1, .fFlags = kShipFlagsFleet},
};

// The assault on the shipyard: the holders' plans and task forces, four satellites of the base
// team's own race, the map team's planet; the shipyard lost with its last dock.
tFrontValues mFront07Values()
{
    tFrontValues values = PlanetAssaultValues();
    tFrontTeams& teams = values.fTeams;
    teams.fAttack.fFlagshipID = 201;
    values.fAttackShipFlagshipID = 201;

    teams.fAttack.fShips = {};
    teams.fAttack2.fShips.fRequests = kAttack2Ships;
    teams.fAttack3.fShips.fRequests = kAttack3Ships;
    teams.fDefend.fShips.fRequests = kDefendShips;
    values.fMercenary.fOn = false;

    values.fWaves.fFirstShipID = 1;
    values.fWaves.fRequests = kTaskForces;

    values.fBase = SatelliteBase();
    values.fObjective = {.fTeam = 1, .fCustomID = kDockID, .fCountdown = 4, .fLostAt = 0};
    values.fAnnouncement.fRole = kRoleAttack;
    values.fAnnouncement.fWhenCountZero = true;
    values.fMapPlanet = true;

    values.fLevelValues = {2600, 650, 150, 0, -150};
    return values;
}

}  // namespace

void tFront07Rules::mCreateTeamShips(tFrontTeam& team)
{
    if (team.mGetRole() != kRoleAttack) {
        RequestPlan(fValues, fWorld, team);
        return;
    }
    if (fWorld.mOnceDone()) {
        return;
    }
    std::string key;
    tWorldConditions::mGetDockModel(team.mGetRace(), key);
    for (const tFrontDock& dock : kShipyardDocks) {
        team.mRequestShips({.fClass = &typeid(tAttackTeamShip),
                            .fDesign = key.c_str(),
                            .fStartSlot = dock.fSlot,
                            .fRecordValue = -1,
                            .fCustomID = kDockID,
                            .fName = "FRD",
                            .fFlags = dock.fFlags});
    }
    team.fDockCount = fValues.fObjective.fCountdown;
}

tScript* CreateMissionScript()
{
    return new (std::nothrow) tFront07;
}

tFront07::tFront07() : tInstallationMission(kFront07, mFront07Values())
{
}

tLocationMask tFront07::mGetLocationMask(std::int32_t variant)
{
    constexpr std::int32_t kFirstMasks[5] = {63, 63, 4032, 0x3f000, 0xfc0000};
    return tLocationMask(variant >= 0 && variant < 5 ? kFirstMasks[variant] : 0x3ffffff, 4095, 31);
}
