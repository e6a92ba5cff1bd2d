// tForay01Mission: the campaign-map patrol of Foray02 with its own spec, strengths and texts, and a
// pirate ship in 10 % of battles, stronger at the higher difficulties. Everything during the battle
// is the foray template's.
#include "PatrolMission.h"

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

class tForay01Mission final : public tPatrolMission {
public:
    tForay01Mission() : tPatrolMission(kForayData) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tForay01Mission;
}
