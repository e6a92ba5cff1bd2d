// Filling an arena mission's spec record.
#include "ArenaSpec.h"

#include "Interface/MissionData.h"
#include "Script/Script.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamRoster.h"

namespace nArena {

namespace {

const char* const kTeamNames[] = {"Team 1", "Team 2", "Team 3", "Team 4", "Team 5", "Team 6"};

}  // namespace

tArenaTeamSpec mFreeForAllTeamSpec(std::int32_t index, float value, bool flag,
                                   const std::type_info& teamClass, std::int32_t raceMask)
{
    const char* name = index >= 0 && index < 6 ? kTeamNames[index] : "";
    return {name, index, value, flag, 1, 0.0f, raceMask, kArenaTeamFlags, &teamClass, -1, kArenaTeamTitle};
}

void mSetFreeForAllTeamSpecs(tArenaTeamSpec* teams, std::int32_t count, float value, bool flag,
                             const std::type_info& teamClass, std::int32_t raceMask)
{
    for (std::int32_t t = 0; t < count; ++t) {
        teams[t] = mFreeForAllTeamSpec(t, value, flag, teamClass, raceMask);
    }
}

void mFillArenaSpec(tScript& mission, tMissionSpec& spec, const tArenaSpec& values,
                    const tArenaTeamSpec* teams, std::int32_t teamCount)
{
    spec.fMissionName = tTeamRoster::mMissionText(0);
    spec.fBriefing = tTeamRoster::mMissionText(1);
    if (values.fTeamNote >= 0) {
        spec.fExtraText = tTeamRoster::mMissionText(values.fTeamNote);
    }
    spec.fMissionKind = values.fCategory;
    spec.fRaceMask = values.fRaceMask;
    spec.fNumber1 = values.fMaxCustomShips;
    spec.fSpecValue = values.fSetupValue;
    spec.fSpecFlags = values.fHostFlags;
    spec.fSpecCode = values.fExtraFlags;
    mAddArenaTeamSpecs(mission, spec, teams, teamCount);
}

void mAddArenaTeamSpecs(tScript& mission, tMissionSpec& spec, const tArenaTeamSpec* teams,
                        std::int32_t teamCount)
{
    tTeamSpec team;
    for (std::int32_t k = 0; k < teamCount; ++k) {
        const tArenaTeamSpec& row = teams[k];
        mission.mMakeTeamSpec(team, row.fName, row.fIndex, row.fValue, row.fFlag, row.fPlayerCount,
                              row.fSecondValue, row.fRaceMask, row.fTeamFlags, *row.fClass, row.fSide,
                              row.fTitle);
        spec.mAddTeamSpec(team);
    }
}

void mSetStartLetters(tMapCatalogue& catalogue, char first, char last)
{
    for (char c = first; c <= last; ++c) {
        catalogue.fCatalogueValues[c] = kStartLetterValue;
    }
}

}  // namespace nArena
