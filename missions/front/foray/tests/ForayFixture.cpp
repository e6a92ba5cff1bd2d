// The foray data of a fixture patrol for the template's tests, on the values of the patrol with the
// red legend: the pirate ship above a roll of 90, its budget 0.7, 1.0 and 1.4 of team 0's value.
#include "ForayData.h"
#include "PatrolMission.h"

#include "Interface/MissionData.h"

#include <new>

extern const tForayData kForayData = {
    .fMission = ForayMissionData({.fSpecCode = 1,
                                  .fLocationSpec = {0, 2, 63},
                                  .fMasks = {0xffff, 0x3ffff, 0x3ffff, 0xffff, 0x3ffff, 0x3ffff, 0x10000},
                                  .fCatalogue = {{'G', 16}, {'Y', 14}}}),
    .fStrengths = {{0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}},
    .fPirateRoll = 90,
    .fPirateShares = {0.7, 1.0, 1.4},
};

// The mission of the template tests' battles (operation 0 builds it): a patrol on the fixture data.
tScript* CreateMissionScript()
{
    return new (std::nothrow) tPatrolMission(kForayData);
}
