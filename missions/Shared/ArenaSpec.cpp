// Filling an arena mission's spec record.
#include "ArenaSpec.h"

#include "Interface/MissionData.h"
#include "Spec/MapCatalogue.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamRoster.h"

namespace nArena {

namespace {

// Prepares the team values of arena missions and writes them, with the mission's own values, into
// the spec record. The makers fill single entries or a caller's array, which must have room for
// the given count. mFillArenaSpec then completes missing texts, fills the record and passes the
// array on, where the mission turns each entry into a team spec that is added in array order.
const char* const kTeamNames[] = {"Team 1", "Team 2", "Team 3", "Team 4", "Team 5", "Team 6"};

constexpr std::int32_t kNameText = 0;
constexpr std::int32_t kDescriptionText = 1;
constexpr std::int32_t kTeamNoteText = 3;

}  // namespace

tTeamSpecValues mFreeForAllTeamSpec(std::int32_t index, const tTeamSpecValues& shared)
{
    // The shared values are copied first, so the assignments below win over whatever the caller
    // set in those fields.
    tTeamSpecValues team = shared;
    // An index outside the six names, such as 6, gives an empty name instead of a read past the
    // table; the index itself is stored unchanged.
    team.fTeamName = index >= 0 && index < 6 ? kTeamNames[index] : "";
    team.fTeamIndex = index;
    team.fTeamCountValue = 1;
    team.fTeamExtraValue = 0.0f;
    team.fSideMask = kArenaSideMask;
    team.fSpareValue = kPlayersChooseSide;
    team.fTitleText = kArenaTeamTitle;
    return team;
}

tTeamSpecValues mComputerTeamSpec(const char* name, std::int32_t index, const std::type_info& teamClass,
                                  std::int32_t raceMask, std::int32_t side)
{
    return {.fTeamName = name,
            .fTeamIndex = index,
            .fPlayable = true,
            .fTeamExtraValue = 1.0f,
            .fTeamRaceMask = raceMask,
            .fSideMask = kArenaSideMask,
            .fClass = &teamClass,
            .fSpareValue = side,
            .fTitleText = kArenaTeamTitle};
}

void mSetFreeForAllTeamSpecs(tTeamSpecValues* teams, std::int32_t count, const tTeamSpecValues& shared)
{
    for (std::int32_t t = 0; t < count; ++t) {
        teams[t] = mFreeForAllTeamSpec(t, shared);
    }
}

void mSetBySideTeamSpecs(tTeamSpecValues* teams, std::int32_t count, const std::type_info& teamClass)
{
    mSetFreeForAllTeamSpecs(teams, count,
                            {.fFactor = 0.0f, .fTeamRaceMask = kArenaRaceMask, .fClass = &teamClass});
    // With a count of 0 the array may have no first entry to mark.
    if (count > 0) {
        teams[0].fPlayable = true;
    }
}

void mFillArenaSpec(tScript& mission, tMissionSpec& spec, tMissionSpecValues values,
                    const tTeamSpecValues* teams, std::int32_t teamCount)
{
    // Only a null pointer counts as missing, so an empty string given by the mission stays empty.
    // The values are this function's own copy, and the caller's are not changed.
    if (!values.fMissionName) {
        values.fMissionName = tTeamRoster::mMissionText(kNameText);
    }
    if (!values.fBriefing) {
        values.fBriefing = tTeamRoster::mMissionText(kDescriptionText);
    }
    if (!values.fExtraText) {
        values.fExtraText = tTeamRoster::mMissionText(kTeamNoteText);
    }
    spec.mFill(values);
    mAddArenaTeamSpecs(mission, spec, teams, teamCount);
}

void mAddArenaTeamSpecs(tScript& mission, tMissionSpec& spec, const tTeamSpecValues* teams,
                        std::int32_t teamCount)
{
    tTeamSpec team;
    for (std::int32_t k = 0; k < teamCount; ++k) {
        // One object serves every pass, so each spec must be added before the next pass refills
        // it.
        mission.mMakeTeamSpec(team, teams[k]);
        spec.mAddTeamSpec(team);
    }
}

void mSetStartLetters(tMapCatalogue& catalogue, char first, char last)
{
    // Both ends are included: 'A' to 'C' sets three letters, and a first letter after the last
    // sets none.
    for (char c = first; c <= last; ++c) {
        catalogue.fCatalogueValues[c] = kStartLetterValue;
    }
}

}  // namespace nArena
