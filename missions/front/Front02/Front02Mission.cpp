// The dockyard guard duty's mission class, its description tables, rules and world object.
#include "Front02Mission.h"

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

// The raid on the dockyard: the raiders' ships, the defenders' support waves, the dockyard lost
// with its second ship.
class tFront02Rules : public tFrontRules {
public:
    tFront02Rules() : tFrontRules(kFrontLayout)
    {
        fDefendersHold = true;
        // Flagship start slots and ids by class; the stores rule's ids by ship class.
        mSetFlagships({{0, 101}, {1, 100}, {2, 100}, {18, 100}, {17, 100}, {18, 100}});
        fAttackShipFlagshipID = 100;
        fDefendShipFlagshipID = 101;
        fBaseShipFlagshipID = 101;

        // The raiders come only while team 0 has a ship, at start slot 16 or 17; tAttackTeam's one
        // ship by installation group (mPlanRequests).
        fTeams[kRoleDefend].fShips = {};
        fTeams[kRoleAttack].fShips = {false, 0, 1, 16, {}, true};
        fTeams[kRoleAttack2].fShips = {
            false,
            0,
            1,
            16,
            {{9, 8, 7, 7, 100, 0x21001}, {7, 8, 5, 6, 101, 0x11001}, {5, 8, 4, 5, 102, 0x1001}},
            true};
        fTeams[kRoleAttack3].fShips = {};
        fMercenary.fOn = false;

        mUseSupportWaves({{11, 8, 4, 9, 0, 0x11001},
                          {7, 8, 4, 6, 1, 0x1001},
                          {11, 8, 5, 6, 2, 0x11001},
                          {7, 8, 4, 5, 3, 0x21001}},
                         102);

        fBase.fCountsAsAttack = false;
        fBase.fRaceTeam = 0;
        fBase.fPlainInstallation = true;
        fBase.fDocks = {{13, 0x1001}, {15, 0x1001}, {13, 0x1031}, {15, 0x1041}};
        fBase.fDockID = 100;
        fObjective.fCountdown = 4;
        fObjective.fLostAt = 2;

        const std::int32_t levels[kLevels] = {3600, 900, 150, 0, -150};
        std::copy(levels, levels + kLevels, fLevelValues);
    }

    const std::vector<tFrontShipRequest>& mPlanRequests(const tFrontTeam& team) const override
    {
        if (team.mGetRole() != kRoleAttack) {
            return tFrontRules::mPlanRequests(team);
        }
        static const std::vector<tFrontShipRequest> kCoreWorld = {{9, 8, 7, 9, 100, 0x21001}};
        static const std::vector<tFrontShipRequest> kColony = {{7, 8, 4, 5, 100, 0x21001}};
        static const std::vector<tFrontShipRequest> kOther = {{7, 8, 3, 4, 100, 0x21001}};
        switch (tWorldConditions::mGetInstallationGroup()) {
        case nFrontTables::kCoreWorldGroup: return kCoreWorld;
        case nFrontTables::kColonyGroup: return kColony;
        default: return kOther;
        }
    }
};

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tFront02;
}

tFront02::tFront02() : tFrontMission(kFront02)
{
}

tFrontRules& FrontRules()
{
    static tFront02Rules rules;
    return rules;
}

tWorldConditions& World()
{
    static tWorldConditions world(kFrontLayout, kEraValue);
    return world;
}
