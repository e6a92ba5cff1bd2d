// tForay02Mission: the campaign-map patrol. Three defend teams and three attack teams, each from
// the host's set-up, meet in one sector; in 5 % of battles a pirate ship joins and fights
// everyone. Everything during the battle is the foray template's.
#include "PatrolMission.h"

#include <new>

extern const tForayData kForayData = {
    .fMission = ForayMissionData({.fSpecCode = 0,
                                  .fLocationSpec = {0, 5, 63},
                                  .fMasks = {0xffff, 0x3ffff, 0xffff, 0xffff, 0x3ffff, 0x3ffff, 0x10000},
                                  .fCatalogue = {{'G', 16}, {'Y', 14}, {'B', 2}}}),
    .fStrengths = {{0.4f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.2f}, {0.4f, 1.2f}, {0.4f, 1.2f}},
    .fPirateRoll = 95,
    .fPirateShares = {0.7, 0.8, 1.0},
};

class tForay02Mission final : public tPatrolMission {
public:
    tForay02Mission() : tPatrolMission(kForayData) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tForay02Mission;
}
