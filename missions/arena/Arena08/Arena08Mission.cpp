// The film duel's description: the two named-starship teams, both playable, and the one map.
#include "Arena08Mission.h"

#include "Interface/MissionData.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"
#include "Team/TeamRoster.h"

#include <new>
#include <typeinfo>

tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena08;
}

namespace {

constexpr std::int32_t kTitleText = 37;
constexpr std::int32_t kTeamNoteText = 3;

}  // namespace

void tArena08::mFillMissionSpec(tMissionSpec& spec)
{
    const nDefend::tDefendTeamSpec teams[2] = {
        {{"Defend Team1", 0, 1.0f, true, 1, 0.0f, 0xFFFF, 0x60000, &typeid(tAurelisTeam), -1, nullptr},
         kTitleText},
        {{"Suprised Team", 1, 1.0f, true, 1, 1.0f, 0xFFFF, 0x60000, &typeid(tSteadfastTeam), -1, "Mystery?"},
         nDefend::kNoText}};
    // Category 5, every race, no custom ships; the other numbers keep the record's defaults.
    const nDefend::tDefendSpec values = {5,   kTitleText, 1, nArena::kArenaRaceMask, 0, 0, 0, 0, 0, 0, 0,
                                         504, 4098,       0};
    nDefend::mFillDefendSpec(*this, spec, values, teams, 2);
    spec.fExtraText = tTeamRoster::mMissionText(kTeamNoteText);
}

void tArena08::mFillCatalogue(tMapCatalogue& catalogue)
{
    catalogue.fCatalogueValues['G'] = nArena::kStartLetterValue;
    catalogue.fCatalogueValues['R'] = 14;
}
