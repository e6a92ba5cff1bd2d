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
    // One player a side.
    nDefend::tDefendTeamSpec teams[2] = {
        nDefend::mDefendersSpec(typeid(tAurelisTeam), kTitleText),
        nDefend::mComputerTeamSpec("Suprised Team", 1, typeid(tSteadfastTeam))};
    teams[0].fSpec.fTeamCountValue = 1;
    teams[1].fSpec.fTeamCountValue = 1;
    // Every race, no custom ships; the other numbers keep the record's defaults.
    nDefend::mFillDefendSpec(*this, spec,
                             {.fMissionName = tTeamRoster::mMissionText(kTitleText),
                              .fBriefing = tTeamRoster::mMissionText(1),
                              .fExtraText = tTeamRoster::mMissionText(kTeamNoteText),
                              .fMissionKind = kMissionKindMultiplayer,
                              .fRaceMask = nArena::kArenaRaceMask,
                              .fSpecValue = 504,
                              .fSpecFlags = 4098},
                             teams, 2);
}

void tArena08::mFillCatalogue(tMapCatalogue& catalogue)
{
    catalogue.fCatalogueValues['G'] = nArena::kStartLetterValue;
    catalogue.fCatalogueValues['R'] = 14;
}
