// tSortie03: the convoy raid's mission-spec record, catalogue letters, location masks, team texts
// and strengths, and the start of its battle.
#include "ConvoyMission.h"

#include "ConvoyTeams.h"
#include "MissionStatistics.h"

#include "Interface/MissionData.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamRoster.h"

#include <new>
#include <typeinfo>

namespace {

constexpr std::int32_t kConvoyTeams = 6;
constexpr std::int32_t kGeneralBriefing = 5;
constexpr std::int32_t kFirstTeamBriefing = 7;   // teams 0 to 3 in order
const char* const kMysteryTitle = "Mystery?";

struct tTeamSpecValues {
    const char* fName;
    const std::type_info& fClass;
    std::int32_t fCountValue;
    float fExtraValue;
    std::int32_t fRaceMask;
    std::int32_t fSideMask;
    std::int32_t fTitle;   // -1: the mystery title
};

const tTeamSpecValues kTeamSpecs[kConvoyTeams] = {
    {"Attacker1 Team", typeid(tAttacker1Team), 2, 0.0f, 0xffff, 0x60000, 1},
    {"Defender1 Team", typeid(tDefender1Team), 3, 1.0f, 0xffff, 0x20000, 2},
    {"Attacker2 Team", typeid(tAttacker2Team), 1, 1.0f, 0xffff, 0x40000, 3},
    {"Defender2 Team", typeid(tDefender2Team), 1, 1.0f, 0xffff, 0x20000, 4},
    {"Freighter Team", typeid(tFreighterTeam), 0, 1.0f, 0xff, 0x20000, -1},
    {"QShip Team", typeid(tQShipTeam), 0, 1.0f, 0xff, 0x20000, -1},
};

// Allies on the same side, enemies across; the freighters hold back toward the attackers.
const std::int32_t kRelationTeams[kConvoyTeams] = {0, 1, 2, 3, 4, 5};
const char* const kRelations[kConvoyTeams * kConvoyTeams] = {
    "--", "WD", "AI", "WD", "WD", "WD",
    "WD", "--", "WD", "AI", "AI", "AI",
    "AI", "WD", "--", "WD", "WD", "WD",
    "WD", "AI", "WD", "--", "AI", "AI",
    "HD", "AI", "HD", "AI", "--", "AI",
    "WD", "AI", "WD", "AI", "AI", "--",
};

} // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tSortie03;
}

tSortie03::~tSortie03()
{
    gMissionStatistics.mOnMissionGone();
}

void tSortie03::mFillMissionSpec(tMissionSpec& spec)
{
    spec.fMissionName = tTeamRoster::mMissionText(0);
    spec.fBriefing = tTeamRoster::mMissionText(kGeneralBriefing);
    spec.fMissionKind = 0;
    spec.fRaceMask = 0xffff;
    spec.fLocationSpec = tMetaLocationSpec(0, 2, 63);
    spec.fRaceMask2 = 0x3dffff;
    spec.fNumber1 = 3;
    spec.fRange2Low = 0;
    spec.fRange2High = 1000;
    spec.fNumber2 = 3;
    spec.fSpecFlags = 0x2000;
    spec.fSpecCode = 8;
    for (std::int32_t team = 0; team < kConvoyTeams; ++team) {
        const tTeamSpecValues& values = kTeamSpecs[team];
        tTeamSpec teamSpec;
        mMakeTeamSpec(teamSpec, values.fName, team, 1.0f, true, values.fCountValue, values.fExtraValue,
                      values.fRaceMask, values.fSideMask, values.fClass, -1,
                      values.fTitle < 0 ? kMysteryTitle : tTeamRoster::mMissionText(values.fTitle));
        spec.mAddTeamSpec(teamSpec);
    }
}

void tSortie03::mFillCatalogue(tMapCatalogue& catalogue)
{
    tScript::mFillCatalogue(catalogue);
    catalogue.fCatalogueValues['G'] = 16;
    catalogue.fCatalogueValues['H'] = 15;
    catalogue.fCatalogueValues['M'] = 14;
    catalogue.fCatalogueValues['N'] = 14;
}

tLocationMask tSortie03::mGetLocationMask(std::int32_t variant)
{
    // Compared as unsigned: a negative index is outside the variants too.
    const std::uint32_t index = static_cast<std::uint32_t>(variant);
    return tLocationMask(static_cast<std::int32_t>(1u << (index <= 25 ? index : 26u)), 4095, 31);
}

void tSortie03::mFillNameIndex()
{
    for (std::int32_t team = 0; team < 4; ++team) {
        for (std::int32_t race = 0; race < 16; ++race) {
            fRaceTextIndex[team][race] = kFirstTeamBriefing + team;
        }
    }
}

void tSortie03::mFillStrengths()
{
    for (std::int32_t team = 0; team < 4; ++team) {
        for (std::int32_t entry = 0; entry < 3; ++entry) {
            mAddStrength(team, 3, 12, 0, 0x7fff);
        }
    }
}

void tSortie03::mStartMission()
{
    if (mIsStarted()) {
        return;
    }
    gMissionStatistics.mBeginBattle();
    tScript::mStartMission();
    fRoster->mLoadRelations(kRelationTeams, kRelations, kConvoyTeams);
}
