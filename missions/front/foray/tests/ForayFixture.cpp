// The foray data of a fixture patrol for the template's tests, on the values of the patrol with the
// red legend: the pirate ship above a roll of 90, its budget 0.7, 1.0 and 1.4 of team 0's value.
#include "ForayData.h"

#include "Interface/MissionData.h"

extern const tForayData kForayData = {
    ForayMissionData(1, {0, 2, 63}, {0xffff, 0x3ffff, 0x3ffff, 0xffff, 0x3ffff, 0x3ffff, 0x10000},
                     {{'G', 16}, {'Y', 14}}),
    {{0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}},
    90,
    {0.7, 1.0, 1.4},
    kForayRecordFlags,
};

// The template's tests build no mission.
tScript* CreateMissionScript()
{
    return nullptr;
}
