// tSortie01 and tSortie02: the mission-spec record, catalogue letters, location masks, team texts
// and strengths of the campaign-map patrol, and the start of its battle.
#include "SortieMission.h"

#include "MissionStatistics.h"
#include "SortieTeams.h"
#include "SortieVariant.h"

#include "Interface/MissionData.h"
#include "Interface/MissionSetup.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"
#include "Team/TeamRoster.h"

#include <new>
#include <typeinfo>

namespace {

constexpr std::int32_t kAttackerTitle = 1;
constexpr std::int32_t kDefenderTitle = 2;
constexpr std::int32_t kBriefingText = 3;
constexpr std::int32_t kAttackerBriefing = 5;
constexpr std::int32_t kDefenderBriefing = 6;

// Briefing, location mask, race mask and spec code of the two deliverables.
const tCampaignSpecValues kSortie01 = {kBriefingText, 2050, 0xffff, 1};
const tCampaignSpecValues kSortie02 = {kBriefingText, 5, 0xffff, 0};

// Row order is the team index shared with kStrengthFactors, kRelations, the values in
// SortieTeams.cpp and the numbers given to tSortieTeamOf. Even rows attack and odd rows defend, so
// moving a row means moving its counterpart in each of those.
const tCampaignTeamSpec kTeamSpecs[tMissionStatistics::kMissionTeams] = {
    {"Attacker1Team", typeid(tAttacker1Team), 2, 0.0f, 0xffff, 0x60000, kAttackerTitle, nullptr},
    {"Defender1Team", typeid(tDefender1Team), 3, 1.0f, 0xffff, 0x20000, kDefenderTitle, nullptr},
    {"Attacker2Team", typeid(tAttacker2Team), 1, 1.0f, 0xffff, 0x40000, kAttackerTitle, nullptr},
    {"Defender2Team", typeid(tDefender2Team), 1, 1.0f, 0xffff, 0x20000, kDefenderTitle, nullptr},
    {"Attacker3Team", typeid(tAttacker3Team), 1, 1.0f, 0xffff, 0x40000, kAttackerTitle, nullptr},
    {"Defender3Team", typeid(tDefender3Team), 1, 1.0f, 0xffff, 0x20000, kDefenderTitle, nullptr},
};

// Strength factors per team: teams 0 and 1, 2 and 3, 4 and 5 alike.
constexpr float kStrengthFactors[tMissionStatistics::kTeams][2] = {{0.7f, 1.0f}, {0.7f, 1.0f}, {0.6f, 0.9f},
                                                                   {0.6f, 0.9f}, {0.5f, 0.8f}, {0.5f, 0.8f}};

// The relation of each row's team toward each column's team: allies on the same side, enemies
// across.
const char* const kRelations[tMissionStatistics::kMissionTeams * tMissionStatistics::kMissionTeams] = {
    "--", "WD", "AI", "WD", "AI", "WD", "WD", "--", "WD", "AI", "WD", "AI",
    "AI", "WD", "--", "WD", "AI", "WD", "WD", "AI", "WD", "--", "WD", "AI",
    "AI", "WD", "AI", "WD", "--", "WD", "WD", "AI", "WD", "AI", "WD", "--",
};

}  // namespace

// Any variant number other than 2 yields tSortie01. The nothrow form makes a failed allocation
// return null instead of throwing, so the caller must be ready for null.
tScript* CreateMissionScript()
{
    if (kSortieVariant.fNumber == 2) {
        return new (std::nothrow) tSortie02;
    }
    return new (std::nothrow) tSortie01;
}

tSortie01::tSortie01() : tSortie01(kSortie01)
{
}

// Only a reference to specValues is kept, so the record has to outlive the mission; kSortie01 and
// kSortie02 qualify because they have static storage.
tSortie01::tSortie01(const tCampaignSpecValues& specValues)
    : tFirstMapVariant(gMissionStatistics, tMissionStatistics::kMissionTeams), fSpecValues(specValues)
{
}

tSortie02::tSortie02() : tSortie01(kSortie02)
{
}

std::int32_t tSortie01::mChooseMapVariant(const tMissionSetup& setup)
{
    gMissionStatistics.mRecordCampaignInfo(setup);
    return tFirstMapVariant::mChooseMapVariant(setup);
}

void tSortie01::mSetMapVariant(std::int32_t variant1Based)
{
    // The argument counts from 1 while the recorder is given a terrain counted from 0: variant 1
    // becomes terrain 0.
    gMissionStatistics.mSetTerrain(variant1Based - 1);
}

void tSortie01::mFillMissionSpec(tMissionSpec& spec)
{
    mFillCampaignSpec(spec, fSpecValues, kTeamSpecs);
    // Set after the shared fill, so these bounds stand whatever that helper wrote to them.
    spec.fRange1Low = 0;
    spec.fRange1High = 0x7fff;
}

void tSortie01::mFillCatalogue(tMapCatalogue& catalogue)
{
    // The base class fills first; run later, it could overwrite the six entries set here.
    tScript::mFillCatalogue(catalogue);
    catalogue.fCatalogueValues['G'] = 16;
    catalogue.fCatalogueValues['H'] = 15;
    catalogue.fCatalogueValues['I'] = 15;
    catalogue.fCatalogueValues['J'] = 14;
    catalogue.fCatalogueValues['K'] = 14;
    catalogue.fCatalogueValues['L'] = 14;
}

tLocationMask tSortie01::mGetLocationMask(std::int32_t variant)
{
    if (variant >= 0 && variant < kMapVariantCount) {
        // One bit per variant: variant 3 gives 1 << 3 = 8. The range check above also keeps a
        // negative or too large index away from the shift, where it would be undefined.
        return tLocationMask(static_cast<std::int32_t>(1u << variant), 4095, 31);
    }
    return tLocationMask(0x3ffffff, 4095, 31);
}

void tSortie01::mFillNameIndex()
{
    for (std::int32_t team = 0; team < tMissionStatistics::kTeams; ++team) {
        for (std::int32_t race = 0; race < kNamedRaces; ++race) {
            // The text depends on the side alone, so a team's entry is the same for each race:
            // team 4 gets 5, team 3 gets 6.
            fRaceTextIndex[team][race] = team % 2 == 0 ? kAttackerBriefing : kDefenderBriefing;
        }
    }
}

void tSortie01::mFillStrengths()
{
    for (std::int32_t team = 0; team < tMissionStatistics::kTeams; ++team) {
        for (std::int32_t entry = 0; entry < 3; ++entry) {
            // The loop counter only repeats the call, giving a team three identical entries; team
            // 2 gets 0.6 and 0.9 three times.
            mAddStrength(team, 3, 12, kStrengthFactors[team][0], kStrengthFactors[team][1]);
        }
    }
}

void tSortie01::mStartMission()
{
    // The table is flat, one row of six after another, so team 1 toward team 2 is entry 1 * 6 + 2
    // = 8, "WD". When the start reports false, the recorder is neither started nor asked to check
    // the sides.
    if (mStartCampaign(kRelations)) {
        gMissionStatistics.mOnMissionStart();
        gMissionStatistics.mCheckSides();
    }
}
