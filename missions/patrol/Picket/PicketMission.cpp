// The six-team patrol mission: its description for the host and the relations of its two sides.
#include "PicketMission.h"

#include "BattleRecords.h"
#include "PicketClasses.h"
#include "PicketTexts.h"
#include "ThisVariant.h"

#include "Interface/MissionData.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamRoster.h"

#include <cstdlib>
#include <ctime>
#include <typeinfo>

using namespace nPicket;

namespace {

// The per-team values of the six team specs that every deliverable shares.
struct tTeamSpecRow {
    const char* fName;
    // The player row carries both side bits, 0x40000 | 0x20000 = 0x60000; the ally rows carry only
    // the first and the enemy rows only the second.
    std::int32_t fSideMask;
    const std::type_info& fClass;
    const char* fTitle;  // null: the deliverable's own title of team 0
};

// The row number is the team index: mFillMissionSpec reads row t for team t, so a row that is
// moved changes the team it describes.
const tTeamSpecRow kTeamSpecRows[kTeamCount] = {
    {"Player Team", 0x60000, typeid(tPlayerTeam), nullptr},
    {"Player Ally Team1", 0x40000, typeid(tPlayerAlly1Team), "Aid Your Ally"},
    {"Player Ally Team2", 0x40000, typeid(tPlayerAlly2Team), "Aid Your Ally"},
    {"Enemy Team", 0x20000, typeid(tEnemyTeam), "Red Alert!"},
    {"Enemy Ally1 Team", 0x20000, typeid(tEnemyAlly1Team), "Red Alert!"},
    {"Enemy Ally2 Team", 0x20000, typeid(tEnemyAlly2Team), "Red Alert!"},
};

constexpr std::int32_t kRaceMask = 0x3DFFFF;  // races 0 to 16 and 18 to 21
// Upper limit shared by the first range of the mission spec and the strength entries; a change
// here moves both.
constexpr std::int32_t kMaxTeamValue = 0x7FFF;

}  // namespace

tScript* CreateMissionScript()
{
    // The nothrow form gives null when memory runs out, so the caller has to be ready for a null
    // script. No pointer to the mission is kept here.
    return new (std::nothrow) tPicketMission;
}

tPicketMission::tPicketMission()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

tPicketMission::~tPicketMission() = default;

// Mission-wide values come from the current variant, per-team values from kTeamSpecRows and
// mTeamSpecValues(t), so a deliverable differs only in its variant data.
void tPicketMission::mFillMissionSpec(tMissionSpec& spec)
{
    const nPicketVariant::tVariant& variant = mThisVariant();
    spec.mFill({.fMissionName = kMissionTexts[nPicketTexts::kMissionName],
                .fBriefing = kMissionTexts[variant.fBriefingText],
                .fMissionKind = kMissionKindBattle,
                .fRaceMask = kRaceMask,
                .fLocationSpec = {0, static_cast<std::uint32_t>(variant.fMetaMask2), 63},
                .fRaceMask2 = kRaceMask,
                .fNumber1 = 3,
                .fRange1High = kMaxTeamValue,
                .fRange2High = 1000,
                .fNumber2 = 3,
                .fSpecFlags = 0x120,
                .fSpecCode = variant.fSpecCode});

    tTeamSpec team;
    for (std::int32_t t = 0; t < kTeamCount; ++t) {
        const tTeamSpecRow& row = kTeamSpecRows[t];
        const nPicketVariant::tTeamSpecValues& values = mTeamSpecValues(t);
        // Only row 0 has a null title, so team 0 takes the variant's title and the other five keep
        // the title of their row.
        mMakeTeamSpec(team, {.fTeamName = row.fName,
                             .fTeamIndex = t,
                             .fPlayable = values.fPlayable != 0,
                             .fTeamCountValue = values.fTeamCountValue,
                             .fTeamExtraValue = values.fTeamExtraValue,
                             .fTeamRaceMask = 0xFFFF,
                             .fSideMask = row.fSideMask,
                             .fClass = &row.fClass,
                             .fTitleText = row.fTitle ? row.fTitle : variant.fTeam0Title});
        spec.mAddTeamSpec(team);
    }
}

void tPicketMission::mFillCatalogue(tMapCatalogue& catalogue)
{
    for (std::int32_t t = 0; t < kTeamCount; ++t) {
        if (mTeamSpecValues(t).fPlayable) {
            // Keys run from 'G' for team 0 to 'L' for team 5; the entry of a team that is not
            // playable is left as it was.
            catalogue.fCatalogueValues[static_cast<char>('G' + t)] = nPicketVariant::kStartLetterValue[t];
        }
    }
}

tLocationMask tPicketMission::mGetLocationMask(std::int32_t variant)
{
    // Variant 0 takes the six lowest bits together: 63 is bits 0 to 5.
    if (variant == 0) {
        return tLocationMask(63, 0, 0);
    }
    // Variants 1 to 18 take one bit each above those six: variant 1 gives bit 6 (64) and variant
    // 18 gives bit 23, so no two variants overlap. A negative number, or one from 19 up, goes to
    // the base class.
    if (variant > 0 && variant < kMapVariants) {
        return tLocationMask(std::int32_t{1} << (variant + 5), 0, 0);
    }
    return tScript::mGetLocationMask(variant);
}

void tPicketMission::mFillNameIndex()
{
    // Every named race first gets the team's default briefing, then the races below kRaceCount get
    // their own. The order matters: the other way round, the defaults would overwrite the race
    // texts.
    for (std::int32_t t = 0; t < kTeamCount; ++t) {
        for (std::int32_t r = 0; r < kNamedRaces; ++r) {
            fRaceTextIndex[t][r] = nPicketTexts::kDefaultBriefing[t];
        }
        for (std::int32_t r = 0; r < nPicketTexts::kRaceCount; ++r) {
            fRaceTextIndex[t][r] = nPicketTexts::mBriefing(t, r);
        }
    }
}

void tPicketMission::mFillStrengths()
{
    for (std::int32_t t = 0; t < kTeamCount; ++t) {
        // k only counts: each team gets three identical entries, 18 in all.
        for (std::int32_t k = 0; k < 3; ++k) {
            mAddStrength(t, 0, 12, 0, kMaxTeamValue);
        }
    }
}

void tPicketMission::mStartMission()
{
    // Read before the base call, so it tells whether the mission was running on entry. A repeated
    // start still reaches the base class but does not load the relations again.
    const bool alreadyStarted = mIsStarted();
    tScript::mStartMission();
    if (alreadyStarted || !fRoster) {
        return;
    }
    // "--" for a team itself, "AI" within a side, "WD" across the sides.
    static constexpr std::int32_t kTeams[kTeamCount] = {0, 1, 2, 3, 4, 5};
    // A table stored row by row: the code of team i towards team j is at i * 6 + j, so team 1
    // towards team 2 is at 8. It is symmetric, since both directions compare the same two sides.
    const char* codes[kTeamCount * kTeamCount];
    for (std::int32_t i = 0; i < kTeamCount; ++i) {
        for (std::int32_t j = 0; j < kTeamCount; ++j) {
            codes[i * kTeamCount + j] = i == j ? "--" : mIsPlayerSide(i) == mIsPlayerSide(j) ? "AI" : "WD";
        }
    }
    fRoster->mLoadRelations(kTeams, codes, kTeamCount);
}
