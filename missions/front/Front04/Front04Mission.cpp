// The homeworld assault's mission class, its description tables and values.
#include "Front04Mission.h"

#include "FrontSpecs.h"

#include "Interface/MissionData.h"

#include <new>

namespace {

// Sizes both the team specs and the relations, which must cover the same teams, 0 to 6.
constexpr std::int32_t kTeams = 7;

const tFrontMissionData kFront04 = {
    .fSpec = FrontSpecValues({.fLocationSpec = {0, 2, 0x800}, .fNumber2 = 1, .fSpecCode = 65}),
    .fTeamSpecs = FrontTeamSpecs(kTeams, 0x10001),
    .fCatalogue = FrontCatalogue(),
    .fRelations = FrontRelations(kTeams, eBaseSide::kWithAttackers),
};

// The homeworld's fleets.
const std::vector<tFrontShipRequest> kAttackShips = {
    {.fNumerator = 11, .fLowHull = 11, .fHighHull = 11, .fCustomID = 101, .fFlags = kShipFlagsFlagship},
};
// Both requests carry custom id 100, unlike the defenders' list below, where each has its own id
// from 101 to 105.
const std::vector<tFrontShipRequest> kAttack2Ships = {
    {.fNumerator = 11, .fLowHull = 7, .fHighHull = 9, .fCustomID = 100, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 7, .fLowHull = 5, .fHighHull = 6, .fCustomID = 100, .fFlags = kShipFlagsFleet},
};
const std::vector<tFrontShipRequest> kDefendShips = {
    {.fNumerator = 11, .fLowHull = 11, .fHighHull = 11, .fCustomID = 101, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 9, .fLowHull = 7, .fHighHull = 9, .fCustomID = 102, .fFlags = kShipFlagsWing},
    {.fNumerator = 9, .fLowHull = 7, .fHighHull = 9, .fCustomID = 103, .fFlags = kShipFlagsWing},
    {.fNumerator = 7, .fLowHull = 5, .fHighHull = 6, .fCustomID = 104, .fFlags = kShipFlagsWing},
    {.fNumerator = 7, .fLowHull = 5, .fHighHull = 6, .fCustomID = 105, .fFlags = kShipFlagsWing},
};

// The homeworld's larger fleets and garrison; everything else is the planet assault's.
tFrontValues mFront04Values()
{
    // The planet assault's values must come first, as the lines below replace single fields in
    // them; what is not assigned here, such as the third attack team's ships, stays as it was.
    tFrontValues values = PlanetAssaultValues();
    // Only the request lists are replaced, so the slots and conditions set in each fShips are
    // kept. Assigning a whole fShips would reset them.
    values.fTeams.fAttack.fShips.fRequests = kAttackShips;
    values.fTeams.fAttack2.fShips.fRequests = kAttack2Ships;
    values.fTeams.fDefend.fShips.fRequests = kDefendShips;

    values.fBase.fPlainInstallation = true;
    values.fBase.fSatelliteSlots = {7, 8, 9, 10, 11, 12, 14, 19};
    values.fBase.fDocks = FourDocks(kShipFlagsFleet);

    values.fLevelValues = {4400, 1100, 150, 0, -150};
    return values;
}

}  // namespace

tScript* CreateMissionScript()
{
    // Gives null instead of throwing when memory for the mission runs out.
    return new (std::nothrow) tFront04;
}

// The values are built anew for each mission object, while the description is one shared constant.
// With no rules class named, the template's default rules create the ships.
tFront04::tFront04() : tInstallationMission(kFront04, mFront04Values())
{
}
