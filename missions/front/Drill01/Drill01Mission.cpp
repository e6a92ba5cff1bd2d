// The training patrol's mission class, description tables and configuration record.
#include "Drill01Mission.h"

#include "Interface/MissionRecord.h"
#include "Script/BattleScope.h"

#include <new>

namespace {

constexpr std::int32_t kLowHull = 3;
constexpr std::int32_t kHighHull = 12;
constexpr std::int32_t kMaxValue = 32767;
constexpr std::int32_t kWindows = 3;
constexpr std::int32_t kTeams = 6;

// The team specs of the foray patrols with the training patrol's side flags; the spec's first range
// 0 to 32767 and its number 4.
tFrontMissionData mDrillMissionData()
{
    tFrontMissionData data = ForayMissionData({.fSpecCode = 64,
                                               .fLocationSpec = {0, 1, 2048},
                                               .fMasks = {0xffff, 0x1ffff, 0xffff, 0xffff, 0x1ffff, 0xffff},
                                               .fCatalogue = {{'G', 16}, {'W', 14}}});
    constexpr std::int32_t kFlags[kTeams] = {0x60000, 0x40000, 0x10000, 0x10000, 0x40000, 0x40000};
    for (std::int32_t team = 0; team < kTeams; ++team) {
        data.fTeamSpecs[team].fSpec.fSideMask = kFlags[team];
    }
    data.fSpec.fRange1High = kMaxValue;
    data.fSpec.fNumber2 = 4;
    return data;
}

// Slot 1's relative windows.
constexpr tForayStrength kAttackWindows[kWindows] = {{0.525f, 1.075f}, {0.55f, 1.125f}, {0.575f, 1.175f}};

const tForayData kDrillData = {
    .fMission = mDrillMissionData(),
    .fStrengths = {{0.525f, 1.075f}},  // unused: the mission's own strengths
    .fPirateRoll = 100,                // no pirate team: the roll never brings one
};

// The settings record, read once a battle, with the failed integrity check and the completion of the
// battle log: the plug-in's for its life, across its battles. It outlives every mission, whose world
// object refers to it.
MISSION_RECORD_ORDER tLoadScoped<tMissionConfig> gTrainingConfig{kTrainingProfile};

}  // namespace

tForay03Mission::tForay03Mission()
    : tForayMission(kDrillData, fDrillRules, fDrillWorld), fDrillWorld(*gTrainingConfig),
      fDrillRules(fDrillWorld)
{
}

tLocationMask tForay03Mission::mGetLocationMask(std::int32_t variant)
{
    constexpr std::uint32_t kPatterns[] = {21, 42, 63};
    constexpr std::int32_t kPatternCount = 3;
    constexpr std::int32_t kShifts = 4;
    if (variant < 0 || variant >= kPatternCount * kShifts) {
        return tLocationMask(67108863, 4095, 31);
    }
    const std::int32_t pattern = variant % kPatternCount;
    const std::uint32_t mask = kPatterns[pattern] << (6 * (variant / kPatternCount));
    return tLocationMask(mask, pattern == kPatternCount - 1 ? 4095 : 0, 0);
}

void tForay03Mission::mFillStrengths()
{
    for (std::int32_t team = 0; team < kTeams; ++team) {
        for (std::int32_t window = 0; window < kWindows; ++window) {
            if (team == 1) {
                mAddStrength(team, kLowHull, kHighHull, kAttackWindows[window].fLow,
                             kAttackWindows[window].fHigh);
            } else {
                mAddStrength(team, kLowHull, kHighHull, 0, kMaxValue);
            }
        }
    }
}

void tForay03Mission::mStartMission()
{
    const bool alreadyStarted = mIsStarted();
    tScript::mStartMission();
    if (alreadyStarted || !fRoster) {
        return;
    }
    tMissionConfig& config = fDrillWorld.fConfig;
    config.mReadConfigOnce();
    config.mWriteLogHeader(config.mGetProfile().fLogLabel);
    config.mCheckIntegrity();
    mLoadTableRelations();
    fDrillWorld.mRecount();
}

tScript* CreateMissionScript()
{
    return new (std::nothrow) tForay03Mission;
}
