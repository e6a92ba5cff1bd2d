// The base defence's mission class, its description tables, values and rules.
#include "Front06Mission.h"

#include "FrontSpecs.h"
#include "FrontTeams.h"

#include "Interface/MissionData.h"
#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/RequestedShip.h"
#include "Team/TeamRoster.h"

#include <new>

namespace {

constexpr std::int32_t kTeams = 8;
constexpr std::int32_t kVariants = 15;
constexpr std::int32_t kKinds = 5;

const tFrontMissionData kFront06 = {
    .fSpec = FrontSpecValues({.fLocationSpec = {0, 1, 448}, .fNumber2 = 1, .fSpecCode = 32}),
    .fTeamSpecs = FrontTeamSpecs(kTeams, 0x10000),
    .fCatalogue = FrontCatalogue(),
    .fRelations = FrontRelations(kTeams, eBaseSide::kWithDefenders),
};

// The base: team 0's ship of custom id 200, requested once a battle before team 0's generated
// ships, of the hull class of the map's installation kind.
constexpr std::int32_t kBaseID = 200;
constexpr std::int32_t kBaseSlot = 3;
constexpr std::int32_t kBaseBudget = 0x7fff;
constexpr std::int32_t kOtherRace = 16;  // a team 0 race above 7 asks for this race

std::int32_t mBaseHullClass(std::int32_t bit)
{
    switch (bit) {
    case 1: return kClassStarBase;
    case 2: return kClassBattleStation;
    case 4: return kClassBaseStation;
    default: return kClassListeningPost;
    }
}

// The defenders' support waves and first team; the assailants' second and third teams.
const std::vector<tFrontShipRequest> kSupportWaves = {
    {.fNumerator = 7, .fLowHull = 4, .fHighHull = 7, .fCustomID = 0, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 3, .fLowHull = 4, .fHighHull = 6, .fCustomID = 1, .fFlags = kShipFlagsFleet},
};
const std::vector<tFrontShipRequest> kDefenders = {
    {.fNumerator = 7, .fLowHull = 6, .fHighHull = 7, .fCustomID = 202, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 5, .fLowHull = 4, .fHighHull = 6, .fCustomID = 203, .fFlags = kShipFlagsWing},
};
const std::vector<tFrontShipRequest> kAssailants2 = {
    {.fNumerator = 11, .fLowHull = 7, .fHighHull = 9, .fCustomID = 100, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 7, .fLowHull = 4, .fHighHull = 6, .fCustomID = 101, .fFlags = kShipFlagsFleet},
};
const std::vector<tFrontShipRequest> kAssailants3 = {
    {.fNumerator = 5, .fLowHull = 4, .fHighHull = 6, .fCustomID = 100, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 3, .fLowHull = 3, .fHighHull = 4, .fCustomID = 101, .fFlags = kShipFlagsFleet},
};

// The defence of the base: the defenders' support waves, the assailants' ships and mercenary, four
// satellites of the base team's own race, the map team's planet.
tFrontValues mFront06Values()
{
    tFrontValues values = PlanetAssaultValues();
    HoldObjectiveWithDefenders(values, 201);
    values.fWaves.fFirstShipID = 1;
    values.fWaves.fRequests = kSupportWaves;
    tFrontTeams& teams = values.fTeams;
    for (eFrontRole role : {kRoleAttack, kRoleAttack2, kRoleAttack3, kRoleDefend2, kRoleDefend3}) {
        teams[role].fIntroDelay = 8.0f;
    }

    // The assailants stand on start slots 16 to 18; tAttackTeam's ship by the installation kind
    // (tFront06Rules), only while team 0 has a ship.
    teams.fDefend.fShips = {.fWhenHuman = true, .fRequests = kDefenders};
    teams.fAttack.fShips = {.fSlotOffset = 16, .fNeedsLeadShips = true};
    teams.fAttack2.fShips = {.fSlotOffset = 16, .fRequests = kAssailants2};
    teams.fAttack3.fShips = {.fSlotOffset = 16, .fRequests = kAssailants3};

    // The mercenary serves tAttackTeam, as a plain ship; its news goes to teams 1 to 5.
    values.fMercenary.fRole = kRoleAttack;
    values.fMercenary.fPlainShip = true;
    values.fMercenary.fCustomID = 102;
    values.fMercenary.fNoticeTeams = {1, 2, 3, 4, 5};

    values.fBase = SatelliteBase();
    values.fBase.fShipStateEverywhere = true;
    values.fBase.fShipSystems = 4;
    values.fObjective.fTeam = 0;
    values.fObjective.fCustomID = kBaseID;
    values.fAnnouncement.fRole = kRoleDefend;
    values.fMapPlanet = true;
    values.fDoubleDamageSubscription = false;

    values.fLevelValues = {3200, 800, 150, 0, -150};
    return values;
}

// tAttackTeam's ship by the installation kind of the map.
const std::vector<tFrontShipRequest> kAssailantOfStarBase = {
    {.fNumerator = 7, .fLowHull = 7, .fHighHull = 9, .fCustomID = 100, .fFlags = kShipFlagsWing},
};
const std::vector<tFrontShipRequest> kAssailantOfBattleStation = {
    {.fNumerator = 3, .fLowHull = 4, .fHighHull = 5, .fCustomID = 100, .fFlags = kShipFlagsWing},
};
const std::vector<tFrontShipRequest> kAssailantOfOther = {
    {.fNumerator = 3, .fLowHull = 3, .fHighHull = 4, .fCustomID = 100, .fFlags = kShipFlagsWing},
};

const std::vector<tFrontShipRequest>& mAssailant()
{
    switch (tWorldConditions::mGetInstallationBit()) {
    case 1: return kAssailantOfStarBase;
    case 2: return kAssailantOfBattleStation;
    default: return kAssailantOfOther;
    }
}

}  // namespace

void tFront06Rules::mCreateTeamShips(tFrontTeam& team)
{
    RequestMercenary(fValues, team);
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (team.mGetRole() == kRoleDefend && !fWorld.mOnceDone()) {
        const std::int32_t race = team.mGetRace();
        const std::int32_t hullClass = mBaseHullClass(tWorldConditions::mGetInstallationBit());
        team.mRequestShips({.fValueBudget = kBaseBudget,
                            .fMinHullClass = hullClass,
                            .fMaxHullClass = hullClass,
                            .fGeneration = fWorld.mGetEraValue(),
                            .fStartSlot = kBaseSlot,
                            .fCustomID = kBaseID,
                            .fName = "Base",
                            .fFlags = kShipFlagsFleet,
                            .fRace = race > 7 ? kOtherRace : race});
    }
    if (team.mGetRole() == kRoleAttack && roster) {
        // Asked and counted before the ship, though the rule reads neither.
        roster->mQueryGameInfo();
        if (const tTeamInfo* lead = roster->mGetTeam(fValues.fLayout.fDefendTeams[0])) {
            lead->mCountOwnedShipsInPlay();
        }
    }
    RequestPlan(fValues, fWorld, team,
                team.mGetRole() == kRoleAttack ? mAssailant() : PlanRequests(fValues, team));
}

tScript* CreateMissionScript()
{
    return new (std::nothrow) tFront06;
}

tFront06::tFront06() : tInstallationMission(kFront06, mFront06Values())
{
}

tLocationMask tFront06::mGetLocationMask(std::int32_t variant)
{
    if (variant < 0 || variant >= kVariants) {
        return tLocationMask(0x3ffffff, 4095, 31);
    }
    constexpr std::int32_t kTerrainMasks[3] = {0xfc003f, 0x3f000, 4032};
    return tLocationMask(kTerrainMasks[variant / kKinds], 0, 1 << (kKinds - 1 - variant % kKinds));
}
