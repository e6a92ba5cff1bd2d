// tForay02Mission: the campaign-map patrol. Three defend teams and three attack teams, each from
// the host's set-up, meet in one sector; in 5 % of battles a pirate ship joins and fights
// everyone. Everything during the battle is the foray template's.
#include "ForayMission.h"

#include <new>

extern const tForayData kForayData = {
    // spec code, location spec, race masks of the teams, catalogue letters
    ForayMissionData(0, {0, 5, 63}, {0xffff, 0x3ffff, 0xffff, 0xffff, 0x3ffff, 0x3ffff, 0x10000},
                     {{'G', 16}, {'Y', 14}, {'B', 2}}),
    {{0.4f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.2f}, {0.4f, 1.2f}, {0.4f, 1.2f}},
    95,
    {0.7, 0.8, 1.0},
    kForayRecordFlags,
};

class tForay02Mission : public tForayMission {
public:
    tForay02Mission() : tForayMission(kForayData) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tForay02Mission;
}
