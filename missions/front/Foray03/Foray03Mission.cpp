// tForay03Mission: the campaign-map patrol of Foray02 without the pirate team: six teams, its own
// masks and strengths, and the first attack team's ships taken out of play when they are
// captured. Everything during the battle is the foray template's.
#include "PatrolMission.h"

#include <new>

extern const tForayData kForayData = {
    .fMission = ForayMissionData({.fSpecCode = 0,
                                  .fLocationSpec = {0, 5, 63},
                                  .fMasks = {0xffff, 0x10000, 0xffff, 0xffff, 0x1ffff, 0x1ffff},
                                  .fCatalogue = {{'G', 16}, {'Y', 14}}}),
    .fStrengths = {{0.7f, 1.0f}, {0.7f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.0f}, {0.7f, 1.0f}},
    .fPirateRoll = 95,  // no pirate team: the roll and shares never apply
    .fPirateShares = {0.7, 0.8, 1.0},
    // The first attack team's ships lead it but are no fleet's, and leave play when captured.
    .fAttackTeamFlags = kShipFlagLead | kShipFlagRemoveWhenCaptured | kShipFlagWantsGroup,
};

class tForay03Mission final : public tPatrolMission {
public:
    tForay03Mission() : tPatrolMission(kForayData) {}
};

tScript* CreateMissionScript()
{
    return new (std::nothrow) tForay03Mission;
}
