// tFront08: the fleet action, built exactly as the squadron action with larger computer fleets (up
// to three ships a team), its own flagship charge (no stores queries, whatever the host-ship
// counts), victory states that start no recount when authority is granted, its level values and
// its spec values.
#include "FrontSpecs.h"
#include "SquadronMission.h"

#include <new>

namespace {

const tFrontMissionData kFront08 = {
    .fSpec = FrontSpecValues({.fLocationSpec = {2, 4095, 0x7800}, .fNumber2 = 2, .fSpecCode = 64}),
    .fTeamSpecs = SquadronTeamSpecs(),
    .fCatalogue = SquadronCatalogue(),
    .fRelations = SquadronRelations(),
    .fRelationTeams = SquadronRelationTeams(),
};

// Draws Random(1, 2) for the request's own start slot just before it.
constexpr std::int32_t kOwnLow = 1;
constexpr std::int32_t kOwnHigh = 2;

// The fleet action's plans.
const std::vector<tFrontShipRequest> kAttackShips = {
    {.fNumerator = 7, .fLowHull = 7, .fHighHull = 9, .fCustomID = 100, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 3, .fLowHull = 4, .fHighHull = 6, .fCustomID = 101, .fFlags = kShipFlagsFleet},
    {.fNumerator = 3, .fLowHull = 4, .fHighHull = 6, .fCustomID = 102, .fFlags = kShipFlagsFleet},
};
const std::vector<tFrontShipRequest> kAttack2Ships = {
    {.fNumerator = 7, .fLowHull = 7, .fHighHull = 9, .fCustomID = 100, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 3, .fLowHull = 4, .fHighHull = 4, .fCustomID = 101, .fFlags = kShipFlagsWing},
    {.fNumerator = 3, .fLowHull = 4, .fHighHull = 4, .fCustomID = 102, .fFlags = kShipFlagsWing},
};
const std::vector<tFrontShipRequest> kAttack3Ships = {
    {.fNumerator = 3, .fLowHull = 3, .fHighHull = 3, .fCustomID = 100, .fFlags = kShipFlagsFleet},
    {.fNumerator = 3, .fLowHull = 3, .fHighHull = 3, .fCustomID = 101, .fFlags = kShipFlagsFleet},
};
const std::vector<tFrontShipRequest> kDefendShips = {
    {.fNumerator = 7, .fLowHull = 6, .fHighHull = 9, .fCustomID = 100, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 3, .fLowHull = 4, .fHighHull = 6, .fCustomID = 101, .fFlags = kShipFlagsWing},
    {.fNumerator = 3, .fLowHull = 4, .fHighHull = 6, .fCustomID = 102, .fFlags = kShipFlagsWing},
};
const std::vector<tFrontShipRequest> kDefendHumanShips = {
    {.fNumerator = 5,
     .fLowHull = 4,
     .fHighHull = 6,
     .fCustomID = 101,
     .fFlags = kShipFlagsFleet,
     .fSecondEra = true,
     .fSlotLow = kOwnLow,
     .fSlotHigh = kOwnHigh},
    {.fNumerator = 3,
     .fLowHull = 5,
     .fHighHull = 5,
     .fCustomID = 102,
     .fFlags = kShipFlagsFlagship,
     .fSecondEra = true,
     .fSlotLow = kOwnLow,
     .fSlotHigh = kOwnHigh},
};
const std::vector<tFrontShipRequest> kDefend2Ships = {
    {.fNumerator = 5, .fLowHull = 4, .fHighHull = 6, .fCustomID = 100, .fFlags = kShipFlagsFleet},
    {.fNumerator = 1,
     .fDenominator = 4,
     .fLowHull = 3,
     .fHighHull = 3,
     .fCustomID = 101,
     .fFlags = kShipFlagsFlagship,
     .fSlotLow = kOwnLow,
     .fSlotHigh = kOwnHigh},
};
const std::vector<tFrontShipRequest> kDefend3Ships = {
    {.fNumerator = 7, .fLowHull = 7, .fHighHull = 7, .fCustomID = 100, .fFlags = kShipFlagsFlagship},
};

// The squadron action's values with the fleet action's plans and level values.
tFrontValues mFleetActionValues()
{
    tFrontValues values = SquadronActionValues();
    tFrontTeams& teams = values.fTeams;
    teams.fAttack.fShips.fRequests = kAttackShips;
    teams.fAttack2.fShips.fRequests = kAttack2Ships;
    teams.fAttack3.fShips.fRequests = kAttack3Ships;
    // tDefendTeam draws its slot Random(0, 2) whether human or not; a human one's escorts draw
    // their own.
    teams.fDefend.fShips = {.fRequests = kDefendShips};
    teams.fDefend.fHumanShips = {.fRequests = kDefendHumanShips};
    // tDefendTeam2's first slot is drawn before the budget, its second ship's just before it.
    teams.fDefend2.fShips = {
        .fSlotLow = kOwnLow, .fSlotHigh = kOwnHigh, .fRequests = kDefend2Ships, .fDrawBeforeBudget = true};
    teams.fDefend3.fShips = {.fSlotLow = kOwnLow, .fSlotHigh = kOwnHigh, .fRequests = kDefend3Ships};
    values.fLevelValues = {4000, 1000, 150, 0, -150};
    return values;
}

}  // namespace

class tFront08 final : public tSquadronMission {
public:
    tFront08() : tSquadronMission(kFront08, mFleetActionValues(), eSquadronBuild::kFleetAction) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tFront08;
}
