// tForay01Mission: the campaign-map patrol of Foray02 with its own spec, strengths and texts, and a
// pirate ship in 10 % of battles, stronger at the higher difficulties. Everything during the battle
// is the foray template's.
#include "ForayMission.h"

#include <new>

extern const tForayData kForayData = {
    {
        0,  // mission name
        1,  // title
        0,
        0,
        60,
        3,
        288,
        1,
        {0, 2, 63},
        ForayTeamSpecs({0xffff, 0x3ffff, 0x3ffff, 0xffff, 0x3ffff, 0x3ffff, 0x10000}),
        {{'G', 16}, {'Y', 14}},
        ForayRelations(7),
        2,  // briefing
    },
    {{0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}},
    90,
    {0.7, 1.0, 1.4},
    {kForayRecordFlags, kForayRecordFlags, kForayRecordFlags, kForayRecordFlags, kForayRecordFlags,
     kForayRecordFlags},
    {300, 150, 75, 0, -75},
    {300, 150, 75, 0, -75},
};

class tForay01Mission : public tForayMission {
public:
    tForay01Mission() : tForayMission(kForayData) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tForay01Mission;
}
