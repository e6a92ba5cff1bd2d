// The lone-ship skirmish's mission class.
#include "Duel01Mission.h"

#include "ArenaSpec.h"
#include "Duel01Teams.h"

#include "Interface/MissionData.h"
#include "Interface/TeamRecord.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"
#include "Team/TeamRoster.h"

#include <new>

// Describes a battle of one lone ship's team, index 0, against five fleet teams, indexes 1 to 5,
// and creates the mission object that holds this description. The fill methods each supply one
// part: team specs, start letters, briefings and strengths. mAddTeam then admits only records that
// match one of the six specs, and mSideRelations gives the attitudes between the sides. The object
// is allocated without exceptions, so the result is null when memory runs out.
tScript* CreateMissionScript()
{
    return new (std::nothrow) tDuel01;
}

namespace {

constexpr std::int32_t kTeams = 6;
constexpr std::int32_t kBriefingEntries = 8;
constexpr std::int32_t kLoneBriefing = 4;
constexpr std::int32_t kFleetBriefing = 5;
constexpr std::int32_t kTeamRaceMask = 0xFFFF;
constexpr std::int32_t kFleetLetterValue = 14;

}  // namespace

void tDuel01::mFillMissionSpec(tMissionSpec& spec)
{
    tTeamSpecValues teams[kTeams];
    teams[0] = {.fTeamName = "Team 1",
                .fPlayable = true,
                .fTeamCountValue = 2,
                .fTeamRaceMask = kTeamRaceMask,
                .fSideMask = nArena::kArenaSideMask,
                .fClass = &typeid(tTeam1),
                .fSpareValue = nArena::kLoneSide,
                .fTitleText = tTeamRoster::mMissionText(2)};
    for (std::int32_t t = 1; t < kTeams; ++t) {
        // The shared helper builds the spec first; the three assignments after it then replace the
        // helper's values for the fleet teams.
        teams[t] = nArena::mFreeForAllTeamSpec(
            t, {.fPlayable = true, .fTeamRaceMask = kTeamRaceMask, .fClass = &typeid(tTeam2)});
        teams[t].fTeamExtraValue = 1.0f;
        teams[t].fSpareValue = nArena::kFleetSide;
        teams[t].fTitleText = tTeamRoster::mMissionText(3);
    }
    // No team note.
    tMissionSpecValues values = nArena::kArenaSpec;
    // values is a copy, so these changes leave the shared kArenaSpec as it is for other missions.
    values.fExtraText = "";
    values.fMissionKind = kMissionKindSkirmish;
    values.fRaceMask2 = nArena::kArenaRaceMask;
    values.fNumber1 = 1;
    values.fRange1High = 0x7FFF;
    values.fRange2High = 99;
    values.fNumber2 = 0x7FFF;
    nArena::mFillArenaSpec(*this, spec, values, teams, kTeams);
}

void tDuel01::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'G');
    // Five letters for the five fleet teams, following the lone ship's G. The letter itself is the
    // index into the catalogue's values.
    for (char c = 'H'; c <= 'L'; ++c) {
        catalogue.fCatalogueValues[c] = kFleetLetterValue;
    }
}

void tDuel01::mFillNameIndex()
{
    for (std::int32_t team = 0; team < kTeams; ++team) {
        for (std::int32_t k = 0; k < kBriefingEntries; ++k) {
            // Every entry of a team gets the same briefing, so the race makes no difference to the
            // text: 4 for team 0, 5 for the others.
            fRaceTextIndex[team][k] = team == 0 ? kLoneBriefing : kFleetBriefing;
        }
    }
}

void tDuel01::mFillStrengths()
{
    mAddStrength(0, 3, 12, 0, 32767);
    for (std::int32_t team = 1; team < kTeams; ++team) {
        mAddStrength(team, 3, 12, 1.1f, 2.0f);
    }
}

void tDuel01::mAddTeam(const tTeamRecord& record)
{
    // An index outside 0..5 has no team spec, so the record is dropped before the framework
    // creates anything from it.
    if (!fRoster || record.fTeamIndex < 0 || record.fTeamIndex >= kTeams) {
        return;
    }
    tScript::mAddTeam(record);
}

nArena::tSideRelations tDuel01::mSideRelations() const
{
    // The lone ship's side "WI" towards the fleet's sides, every other side "WD" towards the rest;
    // each side "AI" to itself.
    static const char* const kCodes[kTeams * kTeams] = {
        "AI", "WI", "WI", "WI", "WI", "WI",  //
        "WD", "AI", "WD", "WD", "WD", "WD",  //
        "WD", "WD", "AI", "WD", "WD", "WD",  //
        "WD", "WD", "WD", "AI", "WD", "WD",  //
        "WD", "WD", "WD", "WD", "AI", "WD",  //
        "WD", "WD", "WD", "WD", "WD", "AI",
    };
    // The row is the side that holds the attitude, the column the side it is held towards: row 0,
    // column 3 is "WI", but row 3, column 0 is "WD". The table is static because the result still
    // refers to it after the return.
    return {kCodes, kTeams};
}
