// The homeworld defence's mission class, its description tables, values and rules.
#include "Front03Mission.h"

#include "FrontSpecs.h"
#include "FrontTeams.h"

#include "Interface/MissionData.h"

#include <new>

namespace {

constexpr std::int32_t kTeams = 7;

std::vector<tFrontTeamSpec> mTeamSpecs()
{
    std::vector<tFrontTeamSpec> specs = FrontTeamSpecs(kTeams, 0x10000);
    specs[6].fSpec.fTitleText = "";  // the base team's title is empty
    return specs;
}

const tFrontMissionData kFront03 = {
    .fSpec = FrontSpecValues({.fLocationSpec = {0, 1, 0x800}, .fNumber2 = 1, .fSpecCode = 64}),
    .fTeamSpecs = mTeamSpecs(),
    .fCatalogue = FrontCatalogue(8),
    .fRelations = FrontRelations(kTeams, eBaseSide::kWithDefenders),
};

// The assailants' second and third teams, the defenders' first.
const std::vector<tFrontShipRequest> kAssailants2 = {
    {.fNumerator = 11, .fLowHull = 7, .fHighHull = 9, .fCustomID = 100, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 7, .fLowHull = 5, .fHighHull = 6, .fCustomID = 101, .fFlags = kShipFlagsFleet},
};
const std::vector<tFrontShipRequest> kAssailants3 = {
    {.fNumerator = 7, .fLowHull = 5, .fHighHull = 6, .fCustomID = 100, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 5, .fLowHull = 3, .fHighHull = 4, .fCustomID = 101, .fFlags = kShipFlagsFleet},
};
const std::vector<tFrontShipRequest> kDefenders = {
    {.fNumerator = 11, .fLowHull = 9, .fHighHull = 9, .fCustomID = 103, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 9, .fLowHull = 7, .fHighHull = 7, .fCustomID = 103, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 7, .fLowHull = 5, .fHighHull = 6, .fCustomID = 104, .fFlags = kShipFlagsWing},
};

// The assault on the homeworld: the assailants' ships and mercenary, the defenders' support waves
// (of the planet assault's task forces), the garrison of eight satellites and four docks.
tFrontValues mFront03Values()
{
    tFrontValues values = PlanetAssaultValues();
    HoldObjectiveWithDefenders(values, 101);

    // The assailants stand on start slots 16 to 18; tAttackTeam's ships by installation group
    // (tFront03Rules), only while team 0 has a ship.
    tFrontTeams& teams = values.fTeams;
    teams.fAttack.fShips = {.fSlotOffset = 16, .fNeedsLeadShips = true};
    teams.fAttack2.fShips = {.fSlotOffset = 16, .fRequests = kAssailants2};
    teams.fAttack3.fShips = {.fSlotOffset = 16, .fRequests = kAssailants3};
    teams.fDefend.fShips = {.fWhenHuman = true, .fRequests = kDefenders};

    // The mercenary serves tAttackTeam, as a plain ship; its news goes to teams 1 to 5.
    values.fMercenary.fRole = kRoleAttack;
    values.fMercenary.fPlainShip = true;
    values.fMercenary.fCustomID = 102;
    values.fMercenary.fNoticeTeams = {1, 2, 3, 4, 5};

    values.fBase.fRaceTeam = 0;
    values.fBase.fPlainInstallation = true;
    values.fBase.fSatelliteSlots = {7, 8, 9, 10, 11, 12, 14, 19};
    values.fBase.fDocks = FourDocks(kShipFlagsFleet);
    return values;
}

// tAttackTeam's ships by the installation group of the map.
const std::vector<tFrontShipRequest> kAssailantsOfHomeWorld = {
    {.fNumerator = 11, .fLowHull = 11, .fHighHull = 11, .fCustomID = 100, .fFlags = kShipFlagsWing},
    {.fNumerator = 9, .fLowHull = 7, .fHighHull = 9, .fCustomID = 100, .fFlags = kShipFlagsWing},
};
const std::vector<tFrontShipRequest> kAssailantsOfCoreWorld = {
    {.fNumerator = 11, .fLowHull = 7, .fHighHull = 9, .fCustomID = 100, .fFlags = kShipFlagsWing},
};
const std::vector<tFrontShipRequest> kAssailantsOfColony = {
    {.fNumerator = 5, .fLowHull = 4, .fHighHull = 5, .fCustomID = 100, .fFlags = kShipFlagsWing},
};
const std::vector<tFrontShipRequest> kAssailantsOfOther = {
    {.fNumerator = 5, .fLowHull = 3, .fHighHull = 4, .fCustomID = 100, .fFlags = kShipFlagsWing},
};

const std::vector<tFrontShipRequest>& mAssailants()
{
    switch (tWorldConditions::mGetInstallationGroup()) {
    case nFrontTables::kHomeWorldGroup: return kAssailantsOfHomeWorld;
    case nFrontTables::kCoreWorldGroup: return kAssailantsOfCoreWorld;
    case nFrontTables::kColonyGroup: return kAssailantsOfColony;
    default: return kAssailantsOfOther;
    }
}

}  // namespace

void tFront03Rules::mCreateTeamShips(tFrontTeam& team)
{
    RequestMercenary(fValues, team);
    RequestPlan(fValues, fWorld, team,
                team.mGetRole() == kRoleAttack ? mAssailants() : PlanRequests(fValues, team));
}

tScript* CreateMissionScript()
{
    return new (std::nothrow) tFront03;
}

tFront03::tFront03() : tInstallationMission(kFront03, mFront03Values())
{
}
