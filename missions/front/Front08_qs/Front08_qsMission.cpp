// tFront08: the fleet action, built exactly as the squadron action with larger computer fleets (up
// to three ships a team), its own flagship charge (no stores queries, whatever the host-ship
// counts), victory states that start no recount when authority is granted, its level values and
// its spec values.
#include "FrontSpecs.h"
#include "SquadronMission.h"
#include "SquadronRules.h"
#include "SquadronWorld.h"

#include <new>

namespace {

const tFrontMissionData kFront08 = {
    .fSpec = FrontSpecValues({.fLocationSpec = {2, 4095, 0x7800}, .fNumber2 = 2, .fSpecCode = 64}),
    .fTeamSpecs = SquadronTeamSpecs(),
    .fCatalogue = SquadronCatalogue(),
    .fRelations = SquadronRelations(),
    .fRelationTeams = SquadronRelationTeams(),
};

class tFront08 : public tSquadronMission {
public:
    tFront08() : tSquadronMission(kFront08) {}
};

// Draws Random(1, 2) for the request's own start slot just before it.
constexpr std::int32_t kOwnLow = 1;
constexpr std::int32_t kOwnHigh = 2;

class tFront08Rules : public tSquadronRules {
public:
    tFront08Rules()
    {
        // Budget fraction, hull classes, custom id, flags, one class, second era, own slot.
        fTeams[kRoleAttack].fShips.fRequests = {
            {7, 8, 7, 9, 100, 0x11001}, {3, 8, 4, 6, 101, 0x1001}, {3, 8, 4, 6, 102, 0x1001}};
        fTeams[kRoleAttack2].fShips.fRequests = {
            {7, 8, 7, 9, 100, 0x11001}, {3, 8, 4, 4, 101, 0x21001, true}, {3, 8, 4, 4, 102, 0x21001, true}};
        fTeams[kRoleAttack3].fShips.fRequests = {{3, 8, 3, 3, 100, 0x1001, true},
                                                 {3, 8, 3, 3, 101, 0x1001, true}};
        // tDefendTeam draws its slot Random(0, 2) whether human or not; a human one's escorts draw
        // their own.
        fTeams[kRoleDefend].fShips = {
            false,
            0,
            2,
            0,
            {{7, 8, 6, 9, 100, 0x11001}, {3, 8, 4, 6, 101, 0x21001}, {3, 8, 4, 6, 102, 0x21001}}};
        fTeams[kRoleDefend].fHumanShips = {false,
                                           0,
                                           2,
                                           0,
                                           {{5, 8, 4, 6, 101, 0x1001, false, true, kOwnLow, kOwnHigh},
                                            {3, 8, 5, 5, 102, 0x11001, true, true, kOwnLow, kOwnHigh}}};
        // tDefendTeam2's first slot is drawn before the budget, its second ship's just before it.
        fTeams[kRoleDefend2].fShips = {
            false,
            kOwnLow,
            kOwnHigh,
            0,
            {{5, 8, 4, 6, 100, 0x1001}, {1, 4, 3, 3, 101, 0x11001, true, false, kOwnLow, kOwnHigh}},
            false,
            true,
            true};
        fTeams[kRoleDefend3].fShips = {false, kOwnLow, kOwnHigh, 0, {{7, 8, 7, 7, 100, 0x11001, true}}};

        const std::int32_t levels[kLevels] = {4000, 1000, 150, 0, -150};
        for (std::int32_t level = 0; level < kLevels; ++level) {
            fLevelValues[level] = levels[level];
        }
    }
};

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tFront08;
}

tFrontRules& FrontRules()
{
    static tFront08Rules rules;
    return rules;
}

tSquadronWorld& SquadronWorld()
{
    static tSquadronWorld world(eSquadronBuild::kFleetAction);
    return world;
}

tWorldConditions& World()
{
    return SquadronWorld();
}
