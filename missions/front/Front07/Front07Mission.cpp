// The shipyard assault's mission class, its description tables, rules and world object.
#include "Front07Mission.h"

#include "FrontRules.h"
#include "FrontShips.h"
#include "FrontSpecs.h"
#include "FrontTeams.h"
#include "WorldConditions.h"

#include "Interface/MissionData.h"
#include "Team/TeamRoster.h"

#include <algorithm>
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

// The shipyard: four docks of tAttackTeam, custom id 200, requested once a battle at start slot 3.
constexpr std::int32_t kDockID = 200;
constexpr std::int32_t kDockSlot = 3;
constexpr std::int32_t kDockFlags[4] = {0x1001, 0x1051, 0x1031, 0x1041};

class tFront07Rules : public tFrontRules {
public:
    tFront07Rules() : tFrontRules(kFrontLayout)
    {
        fTeams[kRoleAttack].fFlagshipID = 201;
        fAttackShipFlagshipID = 201;

        fTeams[kRoleAttack].fShips = {};
        fTeams[kRoleAttack2].fShips = {false, 0, 2, 0, {{11, 8, 7, 9, 100, 0x11001}}};
        fTeams[kRoleAttack3].fShips = {false, 0, 2, 0, {{7, 8, 4, 6, 100, 0x1001}}};
        fTeams[kRoleDefend].fShips = {
            true, 0, 2, 16, {{7, 8, 6, 7, 101, 0x21001}, {5, 8, 5, 6, 102, 0x21001}}};
        fMercenary.fOn = false;

        fWaves.fFirstShipID = 1;
        fWaves.fRequests = {{7, 8, 4, 6, 0, 0x11001}, {3, 8, 4, 5, 1, 0x1001}};

        fBase.fHasVictory = false;
        fBase.fHasInstallation = false;
        fBase.fRaceTeam = -1;
        fBase.fSatelliteSlots = {9, 10, 11, 12};
        fBase.fDocks = {};
        fObjective.fTeam = 1;
        fObjective.fCustomID = kDockID;
        fObjective.fCountdown = 4;
        fObjective.fLostAt = 0;
        fAnnouncement.fRole = kRoleAttack;
        fAnnouncement.fWhenCountZero = true;
        fMapPlanet = true;

        const std::int32_t levels[kLevels] = {2600, 650, 150, 0, -150};
        std::copy(levels, levels + kLevels, fLevelValues);
    }

    void mRequestPlan(tFrontTeam& team) override
    {
        if (team.mGetRole() != kRoleAttack) {
            tFrontRules::mRequestPlan(team);
            return;
        }
        if (World().mOnceDone()) {
            return;
        }
        std::string key;
        tWorldConditions::mGetDockModel(team.mGetRace(), key);
        for (std::int32_t flags : kDockFlags) {
            team.mRequestShip(typeid(tAttackTeamShip), key.c_str(), kDockSlot, -1, kDockID, 0, 0, -1, -1,
                              "FRD", flags);
        }
        team.fDockCount = fObjective.fCountdown;
    }
};

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tFront07;
}

tFront07::tFront07() : tFrontMission(kFront07)
{
}

tLocationMask tFront07::mGetLocationMask(std::int32_t variant)
{
    constexpr std::int32_t kFirstMasks[5] = {63, 63, 4032, 0x3f000, 0xfc0000};
    return tLocationMask(variant >= 0 && variant < 5 ? kFirstMasks[variant] : 0x3ffffff, 4095, 31);
}

tFrontRules& FrontRules()
{
    static tFront07Rules rules;
    return rules;
}

tWorldConditions& World()
{
    static tWorldConditions world(kFrontLayout);
    return world;
}
