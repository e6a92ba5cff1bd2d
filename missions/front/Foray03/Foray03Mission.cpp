// tForay03Mission: the campaign-map patrol of Foray02 without the pirate team: six teams, its own
// masks and strengths, and the first attack team's ships taken out of play when they are
// captured. Everything during the battle is the foray template's.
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
        0,
        {0, 5, 63},
        ForayTeamSpecs({0xffff, 0x10000, 0xffff, 0xffff, 0x1ffff, 0x1ffff}),
        {{'G', 16}, {'Y', 14}},
        ForayRelations(6),
        2,  // briefing
    },
    {{0.7f, 1.0f}, {0.7f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.0f}, {0.7f, 1.0f}},
    95,  // no pirate team: the roll and shares never apply
    {0.7, 0.8, 1.0},
    // the first attack team's ships leave play when captured (0x2000)
    {kForayRecordFlags, kForayRecordFlags, kForayRecordFlags, 0x12001, kForayRecordFlags, kForayRecordFlags},
    {300, 150, 75, 0, -75},
    {300, 150, 75, 0, -75},
};

class tForay03Mission : public tForayMission {
public:
    tForay03Mission() : tForayMission(kForayData) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tForay03Mission;
}
