// The stargate assault's mission class, its description tables and the configuration record.
#include "Vortex01Mission.h"

#include "ShipyardClasses.h"
#include "StargateRules.h"

#include "Interface/MissionData.h"
#include "Interface/MissionRecord.h"
#include "Script/BattleScope.h"
#include "Spec/MissionSpec.h"

#include <new>

namespace {

// Both titles are indexes into kMissionTexts. The two texts read the same, but each side has its
// own index, so one can change without the other.
constexpr std::int32_t kAttackTitle = 1;
constexpr std::int32_t kDefendTitle = 2;
constexpr std::int32_t kBriefedTeams = 7;

// A row's position is its team slot, which the strength windows, the relations and the end rule
// count on, so rows cannot be reordered alone. Attack Team 1 leaves fTeamExtraValue out, and the
// data test expects 0.0 there.
const tFrontMissionData kVortex01 = {
    .fTitleText = 3,  // the short order
    // The range of bytes 116 and 120 stays the record's own (mFillMissionSpec).
    .fSpec = {.fLocationSpec = {0, 2, 256}, .fNumber2 = 1, .fSpecFlags = 288, .fSpecCode = 33},
    // clang-format off
    .fTeamSpecs =
        {
            {{.fTeamName = "Attack Team 1", .fPlayable = true, .fTeamCountValue = 2, .fTeamRaceMask = 0xffff,
              .fSideMask = 0x60000, .fClass = &typeid(tAttackTeam), .fSpareValue = 0},
             kAttackTitle},
            {{.fTeamName = "Attack Team 2", .fPlayable = true, .fTeamCountValue = 1, .fTeamExtraValue = 1.0f,
              .fTeamRaceMask = 0xffff, .fSideMask = 0x40000, .fClass = &typeid(tAttackTeam), .fSpareValue = 0},
             kAttackTitle},
            {{.fTeamName = "Attack Team 3", .fPlayable = true, .fTeamCountValue = 1, .fTeamExtraValue = 1.0f,
              .fTeamRaceMask = 0xffff, .fSideMask = 0x40000, .fClass = &typeid(tAttackTeam), .fSpareValue = 0},
             kAttackTitle},
            {{.fTeamName = "Defend Team 1", .fPlayable = true, .fTeamCountValue = 3, .fTeamExtraValue = 1.0f,
              .fTeamRaceMask = 0xffff, .fSideMask = 0x20000, .fClass = &typeid(tDefendTeam), .fSpareValue = 1},
             kDefendTitle},
            {{.fTeamName = "Defend Team 2", .fPlayable = true, .fTeamCountValue = 1, .fTeamExtraValue = 1.0f,
              .fTeamRaceMask = 0xffff, .fSideMask = 0x20000, .fClass = &typeid(tDefendTeam), .fSpareValue = 1},
             kDefendTitle},
            {{.fTeamName = "Defend Team 3", .fPlayable = true, .fTeamCountValue = 1, .fTeamExtraValue = 1.0f,
              .fTeamRaceMask = 0xffff, .fSideMask = 0x20000, .fClass = &typeid(tDefendTeam), .fSpareValue = 1},
             kDefendTitle},
            {{.fTeamName = "Starbase Team", .fPlayable = true, .fTeamCountValue = 1, .fTeamExtraValue = 1.0f,
              .fTeamRaceMask = 0xffff, .fSideMask = 0x20000, .fClass = &typeid(tOTDTeam), .fSpareValue = 1},
             kDefendTitle},
        },
    // clang-format on
    .fCatalogue = {{'G', 16}, {'H', 16}, {'I', 16}, {'W', 14}, {'X', 14}, {'Y', 14}, {'Z', 12}},
    .fRelations = ShipyardRelations(),
    .fBriefingText = tShipyardMission::kAttackBriefing,
};

// The relative strength windows of teams 1 to 5, three a team.
constexpr tShipyardMission::tStrengthWindows kWindows = {
    {{0.6f, 1.25f}, {0.65f, 1.22f}, {0.625f, 1.19f}},   {{0.675f, 1.16f}, {0.65f, 1.13f}, {0.625f, 1.1f}},
    {{0.625f, 1.14f}, {0.65f, 1.16f}, {0.675f, 1.18f}}, {{0.675f, 1.2f}, {0.7f, 1.22f}, {0.725f, 1.24f}},
    {{0.575f, 1.08f}, {0.6f, 1.1f}, {0.625f, 1.12f}},
};

// The settings record, read once a battle, with the failed integrity check and the completion of the
// battle log: the plug-in's for its life, across its battles. It outlives every mission, whose
// rules refer to it.
MISSION_RECORD_ORDER tLoadScoped<tMissionConfig> gStargateConfig{kStargateProfile};

}  // namespace

tScript* CreateMissionScript()
{
    // The nothrow form yields null when memory runs out, so the caller has to expect null.
    return new (std::nothrow) tVortex01Mission;
}

// The base is built before fStargateRules, so during its own construction it may only keep the
// reference, not call through it. Each mission gets a new tally, but all of them share the one
// configuration record.
tVortex01Mission::tVortex01Mission()
    : tShipyardMission(kVortex01, fStargateRules), fStargateRules(*gStargateConfig)
{
}

void tVortex01Mission::mFillMissionSpec(tMissionSpec& spec)
{
    // The range must be read before the base call fills the spec from the table; read afterwards,
    // the record's own values could already be gone.
    const std::int32_t low = spec.fRange2Low;
    const std::int32_t high = spec.fRange2High;
    tTableMission::mFillMissionSpec(spec);
    spec.fRange2Low = low;
    spec.fRange2High = high;
}

tLocationMask tVortex01Mission::mGetLocationMask(std::int32_t variant)
{
    // Rows follow the order of kMapVariantNames, so variant 3, "Blackhole", gives 33554432 (bit 25
    // alone) and 0. 63, 4032 and 258048 are three neighbouring runs of six bits.
    constexpr std::uint32_t kMasks[][2] = {{63, 0},          {4032, 0},   {4032, 4095},   {33554432, 0},
                                           {33554432, 4095}, {258048, 0}, {258048, 4095}, {63, 4095}};
    // A variant outside 0 to 7 gets the wide masks instead of reading past the table; 67108863 is
    // bits 0 to 25, which covers every first mask above.
    if (variant < 0 || variant >= static_cast<std::int32_t>(sizeof kMasks / sizeof kMasks[0])) {
        return tLocationMask(67108863, 4095, 31);
    }
    return tLocationMask(kMasks[variant][0], kMasks[variant][1], 1);
}

void tVortex01Mission::mFillNameIndex()
{
    mFillBriefings(kBriefedTeams);
}

void tVortex01Mission::mFillStrengths()
{
    mAddFightingStrengths(kWindows);
    // Low and high are the same value, which pins the starbase at exactly 16, where the fighting
    // teams get ranges.
    mAddStrength(kShipyardTeam, fStarbaseStrength, fStarbaseStrength, 0, kMaxStrengthValue);
}

void tVortex01Mission::mStartMission()
{
    // Taken before the framework's start, which may change the answer. A repeated start still
    // reaches the framework but must not write a second log header.
    const bool alreadyStarted = mIsStarted();
    tScript::mStartMission();
    if (alreadyStarted || !fRoster) {
        return;
    }
    tMissionConfig& config = fStargateRules.fStargate.fConfig;
    config.mReadConfigOnce();
    config.mWriteLogHeader(config.mGetProfile().fLogLabel);
    config.mCheckIntegrity();
    mLoadTableRelations();
    // This comes last because it can already end the battle: with no active human ship in slots 0
    // to 5, every team gets 4096 at once.
    fStargateRules.mEvaluate();
}
