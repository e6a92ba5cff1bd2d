// tForay03Mission: the campaign-map patrol of Foray02 without the pirate team: six teams, its own
// masks and strengths, and the first attack team's ships taken out of play when they are
// captured. Everything during the battle is the foray template's.
#include "ForayMission.h"

#include <new>

extern const tForayData kForayData = {
    // spec code, location spec, race masks of the teams, catalogue letters
    ForayMissionData(0, {0, 5, 63}, {0xffff, 0x10000, 0xffff, 0xffff, 0x1ffff, 0x1ffff},
                     {{'G', 16}, {'Y', 14}}),
    {{0.7f, 1.0f}, {0.7f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.0f}, {0.7f, 1.0f}},
    95,  // no pirate team: the roll and shares never apply
    {0.7, 0.8, 1.0},
    0x12001,  // the first attack team's ships leave play when captured (0x2000)
};

class tForay03Mission : public tForayMission {
public:
    tForay03Mission() : tForayMission(kForayData) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tForay03Mission;
}
