// The base defence's mission class, its description tables, rules and world object.
#include "Front06Mission.h"

#include "FrontRules.h"
#include "FrontSpecs.h"
#include "FrontTeams.h"
#include "WorldConditions.h"

#include "Interface/MissionData.h"
#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamRoster.h"

#include <algorithm>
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
constexpr std::int32_t kBaseFlags = 0x1001;
constexpr std::int32_t kOtherRace = 16;  // a team 0 race above 7 asks for this race

std::int32_t mBaseHullClass(std::int32_t bit)
{
    switch (bit) {
    case 1: return 16;
    case 2: return 15;
    case 4: return 14;
    default: return 13;
    }
}

class tFront06Rules : public tFrontRules {
public:
    tFront06Rules() : tFrontRules(kFrontLayout)
    {
        fDefendersHold = true;
        mSetFlagships({{0, 201}, {1, 100}, {2, 100}, {18, 100}, {17, 100}, {18, 100}});
        fAttackShipFlagshipID = 100;
        fDefendShipFlagshipID = 201;
        fBaseShipFlagshipID = 201;
        for (eFrontRole role : {kRoleAttack, kRoleAttack2, kRoleAttack3, kRoleDefend2, kRoleDefend3}) {
            fTeams[role].fIntroDelay = 8.0f;
        }

        fTeams[kRoleDefend].fShips = {
            true, 0, 2, 0, {{7, 8, 6, 7, 202, 0x11001}, {5, 8, 4, 6, 203, 0x21001}}};
        fTeams[kRoleAttack].fShips = {false, 0, 2, 16, {}, true};
        fTeams[kRoleAttack2].fShips = {
            false, 0, 2, 16, {{11, 8, 7, 9, 100, 0x11001}, {7, 8, 4, 6, 101, 0x1001}}};
        fTeams[kRoleAttack3].fShips = {
            false, 0, 2, 16, {{5, 8, 4, 6, 100, 0x11001}, {3, 8, 3, 4, 101, 0x1001}}};

        fMercenary.fRole = kRoleAttack;
        fMercenary.fPlainShip = true;
        fMercenary.fCustomID = 102;
        fMercenary.fNoticeTeams = {1, 2, 3, 4, 5};

        mUseSupportWaves({{7, 8, 4, 7, 0, 0x11001}, {3, 8, 4, 6, 1, 0x1001}}, 1);

        fBase.fHasVictory = false;
        fBase.fHasInstallation = false;
        fBase.fRaceTeam = -1;
        fBase.fSatelliteSlots = {9, 10, 11, 12};
        fBase.fDocks = {};
        fBase.fShipStateEverywhere = true;
        fBase.fShipSystems = 4;
        fObjective.fTeam = 0;
        fObjective.fCustomID = kBaseID;
        fAnnouncement.fRole = kRoleDefend;
        fMapPlanet = true;
        fDoubleDamageSubscription = false;

        const std::int32_t levels[kLevels] = {3200, 800, 150, 0, -150};
        std::copy(levels, levels + kLevels, fLevelValues);
    }

    void mRequestPlan(tFrontTeam& team) override
    {
        tTeamRoster* roster = gScriptInterface.mGetRoster();
        if (team.mGetRole() == kRoleDefend && !World().mOnceDone()) {
            const std::int32_t race = team.mGetRace();
            team.mRequestShipOfClass(typeid(tShipInfo), kBaseBudget,
                                     mBaseHullClass(tWorldConditions::mGetInstallationBit()),
                                     World().mGetEraValue(), kBaseSlot, kBaseID, 0, 0, -1, -1, "Base",
                                     kBaseFlags, race > 7 ? kOtherRace : race);
        }
        if (team.mGetRole() == kRoleAttack && roster) {
            // Asked and counted before the ship, though the rule reads neither.
            roster->mQueryGameInfo();
            if (const tTeamInfo* lead = roster->mGetTeam(fLayout.fDefendTeams[0])) {
                lead->mCountOwnedShipsInPlay();
            }
        }
        tFrontRules::mRequestPlan(team);
    }

    const std::vector<tFrontShipRequest>& mPlanRequests(const tFrontTeam& team) const override
    {
        if (team.mGetRole() != kRoleAttack) {
            return tFrontRules::mPlanRequests(team);
        }
        static const std::vector<tFrontShipRequest> kStarBase = {{7, 8, 7, 9, 100, 0x21001}};
        static const std::vector<tFrontShipRequest> kBattleStation = {{3, 8, 4, 5, 100, 0x21001}};
        static const std::vector<tFrontShipRequest> kOther = {{3, 8, 3, 4, 100, 0x21001}};
        switch (tWorldConditions::mGetInstallationBit()) {
        case 1: return kStarBase;
        case 2: return kBattleStation;
        default: return kOther;
        }
    }
};

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tFront06;
}

tFront06::tFront06() : tFrontMission(kFront06)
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

tFrontRules& FrontRules()
{
    static tFront06Rules rules;
    return rules;
}

tWorldConditions& World()
{
    static tWorldConditions world(kFrontLayout);
    return world;
}
