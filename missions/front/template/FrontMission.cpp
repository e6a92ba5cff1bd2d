// The front missions' map variants, strengths and the start of their battle.
#include "FrontMission.h"

#include "WorldConditions.h"

#include "Interface/MissionSetup.h"

namespace {

constexpr std::int32_t kNamedTeams = 6;  // teams 0 to 5 get the strength windows
constexpr std::int32_t kMaxValue = 0x7fff;

}  // namespace

std::int32_t tFrontMission::mChooseMapVariant(const tMissionSetup& setup)
{
    SetMissionVariant(setup.fMapVariant);
    return 1;
}

tLocationMask tFrontMission::mGetLocationMask(std::int32_t variant)
{
    // An out-of-range variant gets 4095, the union of the four group masks, and a terrain mask
    // that covers all four terrain entries plus two higher bits.
    if (variant < 0 || variant > 15) {
        return tLocationMask(0x3ffffff, 4095, 31);
    }
    // Variant 6, for example, takes terrain entry 1 (4032) and group entry 2 (448).
    constexpr std::int32_t kTerrainMasks[4] = {63, 4032, 0x3f000, 0xfc0000};
    constexpr std::int32_t kGroupMasks[4] = {7, 56, 448, 3584};
    return tLocationMask(kTerrainMasks[variant / 4], kGroupMasks[variant % 4], 31);
}

void tFrontMission::mFillStrengths()
{
    for (std::int32_t team = 0; team < kNamedTeams; ++team) {
        mAddStrength(team, 3, 12, 0, kMaxValue);
        mAddStrength(team, 3, 6, 0, kMaxValue);
        mAddStrength(team, 3, 6, 0, kMaxValue);
    }
}

void tFrontMission::mStartMission()
{
    // A false return skips the recount, since counting relies on the start and its relations
    // having gone through.
    if (mStartWithRelations()) {
        fWorld.mRecount();
    }
}
