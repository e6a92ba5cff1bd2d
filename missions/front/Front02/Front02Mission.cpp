// The dockyard guard duty's mission class, its description tables, values and rules.
#include "Front02Mission.h"

#include "FrontSpecs.h"
#include "FrontTeams.h"

#include "Interface/MissionData.h"

#include <new>

namespace {

constexpr std::int32_t kTeams = 7;

std::vector<tFrontTeamSpec> mTeamSpecs()
{
    std::vector<tFrontTeamSpec> specs = FrontTeamSpecs(kTeams, 0x10000);
    FrontCloseToPlayers(specs, 5);  // the third attack team cannot be taken by a player
    return specs;
}

const tFrontMissionData kFront02 = {
    .fSpec = FrontSpecValues({.fLocationSpec = {0, 1, 0x7000}, .fNumber2 = 2, .fSpecCode = 64}),
    .fTeamSpecs = mTeamSpecs(),
    .fCatalogue = FrontCatalogue(8),
    .fRelations = FrontRelations(kTeams, eBaseSide::kWithDefenders),
};

// The defenders' support waves; the raiders' second team; tAttackTeam's one ship by the installation
// group of the map.
const std::vector<tFrontShipRequest> kSupportWaves = {
    {.fNumerator = 11, .fLowHull = 4, .fHighHull = 9, .fCustomID = 0, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 7, .fLowHull = 4, .fHighHull = 6, .fCustomID = 1, .fFlags = kShipFlagsFleet},
    {.fNumerator = 11, .fLowHull = 5, .fHighHull = 6, .fCustomID = 2, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 7, .fLowHull = 4, .fHighHull = 5, .fCustomID = 3, .fFlags = kShipFlagsWing},
};
const std::vector<tFrontShipRequest> kRaiders2 = {
    {.fNumerator = 9, .fLowHull = 7, .fHighHull = 7, .fCustomID = 100, .fFlags = kShipFlagsWing},
    {.fNumerator = 7, .fLowHull = 5, .fHighHull = 6, .fCustomID = 101, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 5, .fLowHull = 4, .fHighHull = 5, .fCustomID = 102, .fFlags = kShipFlagsFleet},
};
const std::vector<tFrontShipRequest> kRaiderOfCoreWorld = {
    {.fNumerator = 9, .fLowHull = 7, .fHighHull = 9, .fCustomID = 100, .fFlags = kShipFlagsWing},
};
const std::vector<tFrontShipRequest> kRaiderOfColony = {
    {.fNumerator = 7, .fLowHull = 4, .fHighHull = 5, .fCustomID = 100, .fFlags = kShipFlagsWing},
};
const std::vector<tFrontShipRequest> kRaiderOfOther = {
    {.fNumerator = 7, .fLowHull = 3, .fHighHull = 4, .fCustomID = 100, .fFlags = kShipFlagsWing},
};

// The raid on the dockyard: the raiders' ships, the defenders' support waves, the dockyard (an
// installation and four docks of custom id 100) lost with its second ship.
tFrontValues mFront02Values()
{
    tFrontValues values = PlanetAssaultValues();
    values.fEraValue = 20;
    HoldObjectiveWithDefenders(values, 101);
    values.fWaves.fRequests = kSupportWaves;

    // The raiders come only while team 0 has a ship, at start slot 16 or 17; tAttackTeam's one
    // ship by installation group (tFront02Rules).
    tFrontTeams& teams = values.fTeams;
    teams.fDefend.fShips = {};
    teams.fAttack.fShips = {.fSlotHigh = 1, .fSlotOffset = 16, .fNeedsLeadShips = true};
    teams.fAttack2.fShips = {
        .fSlotHigh = 1, .fSlotOffset = 16, .fRequests = kRaiders2, .fNeedsLeadShips = true};
    teams.fAttack3.fShips = {};
    values.fMercenary.fOn = false;

    values.fBase.fCountsAsAttack = false;
    values.fBase.fRaceTeam = 0;
    values.fBase.fPlainInstallation = true;
    values.fBase.fDocks = FourDocks(kShipFlagsFleet);
    values.fBase.fDockID = 100;
    values.fObjective.fCountdown = 4;
    values.fObjective.fLostAt = 2;

    values.fLevelValues = {3600, 900, 150, 0, -150};
    return values;
}

const std::vector<tFrontShipRequest>& mRaider()
{
    switch (tWorldConditions::mGetInstallationGroup()) {
    case nFrontTables::kCoreWorldGroup: return kRaiderOfCoreWorld;
    case nFrontTables::kColonyGroup: return kRaiderOfColony;
    default: return kRaiderOfOther;
    }
}

}  // namespace

void tFront02Rules::mCreateTeamShips(tFrontTeam& team)
{
    RequestPlan(fValues, fWorld, team,
                team.mGetRole() == kRoleAttack ? mRaider() : PlanRequests(fValues, team));
}

tScript* CreateMissionScript()
{
    return new (std::nothrow) tFront02;
}

tFront02::tFront02() : tInstallationMission(kFront02, mFront02Values())
{
}
