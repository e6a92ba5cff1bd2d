// The homeworld defence's mission class, its description tables, rules and world object.
#include "Front03Mission.h"

#include "FrontRules.h"
#include "FrontSpecs.h"
#include "FrontTeams.h"
#include "WorldConditions.h"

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

// The assault on the homeworld: the assailants' ships and mercenary, the defenders' support
// waves, the garrison of eight satellites and four docks.
class tFront03Rules : public tFrontRules {
public:
    tFront03Rules() : tFrontRules(kFrontLayout)
    {
        fDefendersHold = true;
        mSetFlagships({{0, 101}, {1, 100}, {2, 100}, {18, 100}, {17, 100}, {18, 100}});
        fAttackShipFlagshipID = 100;
        fDefendShipFlagshipID = 101;
        fBaseShipFlagshipID = 101;

        // The assailants stand on start slots 16 to 18; tAttackTeam's ships by installation group
        // (mPlanRequests), only while team 0 has a ship.
        fTeams[kRoleAttack].fShips = {false, 0, 2, 16, {}, true};
        fTeams[kRoleAttack2].fShips = {
            false, 0, 2, 16, {{11, 8, 7, 9, 100, 0x11001}, {7, 8, 5, 6, 101, 0x1001}}};
        fTeams[kRoleAttack3].fShips = {
            false, 0, 2, 16, {{7, 8, 5, 6, 100, 0x11001}, {5, 8, 3, 4, 101, 0x1001}}};
        fTeams[kRoleDefend].fShips = {
            true,
            0,
            2,
            0,
            {{11, 8, 9, 9, 103, 0x11001}, {9, 8, 7, 7, 103, 0x11001}, {7, 8, 5, 6, 104, 0x21001}}};

        // The mercenary serves tAttackTeam, as a plain ship; its news goes to teams 1 to 5.
        fMercenary.fRole = kRoleAttack;
        fMercenary.fPlainShip = true;
        fMercenary.fCustomID = 102;
        fMercenary.fNoticeTeams = {1, 2, 3, 4, 5};

        mUseSupportWaves({{11, 8, 4, 9, 0, 0x11001}, {7, 8, 4, 6, 1, 0x1001}}, 102);

        fBase.fRaceTeam = 0;
        fBase.fPlainInstallation = true;
        fBase.fSatelliteSlots = {7, 8, 9, 10, 11, 12, 14, 19};
        fBase.fDocks = {{13, 0x1001}, {15, 0x1001}, {13, 0x1031}, {15, 0x1041}};
    }

    const std::vector<tFrontShipRequest>& mPlanRequests(const tFrontTeam& team) const override
    {
        if (team.mGetRole() != kRoleAttack) {
            return tFrontRules::mPlanRequests(team);
        }
        static const std::vector<tFrontShipRequest> kHomeWorld = {{11, 8, 11, 11, 100, 0x21001},
                                                                  {9, 8, 7, 9, 100, 0x21001}};
        static const std::vector<tFrontShipRequest> kCoreWorld = {{11, 8, 7, 9, 100, 0x21001}};
        static const std::vector<tFrontShipRequest> kColony = {{5, 8, 4, 5, 100, 0x21001}};
        static const std::vector<tFrontShipRequest> kOther = {{5, 8, 3, 4, 100, 0x21001}};
        switch (tWorldConditions::mGetInstallationGroup()) {
        case nFrontTables::kHomeWorldGroup: return kHomeWorld;
        case nFrontTables::kCoreWorldGroup: return kCoreWorld;
        case nFrontTables::kColonyGroup: return kColony;
        default: return kOther;
        }
    }
};

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tFront03;
}

tFront03::tFront03() : tFrontMission(kFront03)
{
}

tFrontRules& FrontRules()
{
    static tFront03Rules rules;
    return rules;
}

tWorldConditions& World()
{
    static tWorldConditions world(kFrontLayout);
    return world;
}
