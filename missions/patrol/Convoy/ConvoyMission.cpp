// tSortie03: the convoy raid's mission-spec record, catalogue letters, location masks, team texts
// and strengths, and the start of its battle.
#include "ConvoyMission.h"

#include "ConvoyTeams.h"
#include "MissionStatistics.h"

#include "Interface/MissionData.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"
#include "Team/TeamRoster.h"

#include <new>
#include <typeinfo>

namespace {

constexpr std::int32_t kConvoyTeams = tMissionStatistics::kMissionTeams;
constexpr std::int32_t kGeneralBriefing = 5;
constexpr std::int32_t kFirstTeamBriefing = 7;  // teams 0 to 3 in order
const char* const kMysteryTitle = "Mystery?";

// Briefing, location mask, race mask and spec code. The first range is left as the record's
// constructor makes it.
const tCampaignSpecValues kSpecValues = {kGeneralBriefing, 2, 0x3dffff, 8};

const tCampaignTeamSpec kTeamSpecs[kConvoyTeams] = {
    {"Attacker1 Team", typeid(tAttacker1Team), 2, 0.0f, 0xffff, 0x60000, 1, nullptr},
    {"Defender1 Team", typeid(tDefender1Team), 3, 1.0f, 0xffff, 0x20000, 2, nullptr},
    {"Attacker2 Team", typeid(tAttacker2Team), 1, 1.0f, 0xffff, 0x40000, 3, nullptr},
    {"Defender2 Team", typeid(tDefender2Team), 1, 1.0f, 0xffff, 0x20000, 4, nullptr},
    {"Freighter Team", typeid(tFreighterTeam), 0, 1.0f, 0xff, 0x20000, -1, kMysteryTitle},
    {"QShip Team", typeid(tQShipTeam), 0, 1.0f, 0xff, 0x20000, -1, kMysteryTitle},
};

// Allies on the same side, enemies across; the freighters hold back toward the attackers.
const char* const kRelations[kConvoyTeams * kConvoyTeams] = {
    "--", "WD", "AI", "WD", "WD", "WD", "WD", "--", "WD", "AI", "AI", "AI",
    "AI", "WD", "--", "WD", "WD", "WD", "WD", "AI", "WD", "--", "AI", "AI",
    "HD", "AI", "HD", "AI", "--", "AI", "WD", "AI", "WD", "AI", "AI", "--",
};

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tSortie03;
}

tSortie03::tSortie03() : tFirstMapVariant(gMissionStatistics, kConvoyTeams)
{
}

void tSortie03::mFillMissionSpec(tMissionSpec& spec)
{
    mFillCampaignSpec(spec, kSpecValues, kTeamSpecs);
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
        for (std::int32_t race = 0; race < kNamedRaces; ++race) {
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
    mStartCampaign(kRelations);
}
