// tForay01Mission: the campaign-map patrol of Foray02 with its own spec, strengths and texts, and a
// pirate ship in 10 % of battles, stronger at the higher difficulties. Everything during the battle
// is the foray template's.
#include "ForayMission.h"

#include <new>

extern const tForayData kForayData = {
    // spec code, location spec, race masks of the teams, catalogue letters
    ForayMissionData(1, {0, 2, 63}, {0xffff, 0x3ffff, 0x3ffff, 0xffff, 0x3ffff, 0x3ffff, 0x10000},
                     {{'G', 16}, {'Y', 14}}),
    {{0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}},
    90,
    {0.7, 1.0, 1.4},
    kForayRecordFlags,
};

class tForay01Mission : public tForayMission {
public:
    tForay01Mission() : tForayMission(kForayData) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tForay01Mission;
}
