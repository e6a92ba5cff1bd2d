// The lone-ship battle's mission class.
#include "Arena10Mission.h"

#include "Arena10Teams.h"
#include "ArenaSpec.h"

#include "Interface/MissionData.h"
#include "Interface/TeamRecord.h"
#include "Spec/MapCatalogue.h"
#include "Team/TeamRoster.h"

#include <new>

// Sets up the lone-ship battle: six team entries, the map letters, and the split of incoming team
// records into one lone team and a fleet. mAddTeam notes in gLoneShipRecord that the lone team
// exists, and the check at the start goes to that same record.
tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena10;
}

namespace {

constexpr std::int32_t kTeams = 6;
constexpr std::int32_t kTeamRaceMask = 0xFFFF;
constexpr std::int32_t kFleetLetterValue = 14;
constexpr std::int32_t kTeamNoteText = 6;

}  // namespace

void tArena10::mFillMissionSpec(tMissionSpec& spec)
{
    tTeamSpecValues teams[kTeams];
    nArena::mSetFreeForAllTeamSpecs(teams, kTeams,
                                    {.fTeamRaceMask = kTeamRaceMask, .fClass = &typeid(tTeam1)});
    tMissionSpecValues values = nArena::kArenaSpec;
    values.fExtraText = tTeamRoster::mMissionText(kTeamNoteText);
    values.fNumber1 = 1;
    values.fSpecValue = 481;
    nArena::mFillArenaSpec(*this, spec, values, teams, kTeams);
}

void tArena10::mFillCatalogue(tMapCatalogue& catalogue)
{
    for (char c = 'G'; c <= 'L'; ++c) {
        catalogue.fCatalogueValues[c] = kFleetLetterValue;
    }
    nArena::mSetStartLetters(catalogue, 'M', 'M');
}

void tArena10::mAddTeam(const tTeamRecord& record)
{
    if (!fRoster || !nArena::mInRecord(record.fTeamIndex)) {
        return;
    }
    // A further record on side A is not refused but joins the fleet: records on A at indexes 0 and
    // 3 give a lone team at 0 and a fleet team at 3.
    const bool lone = record.fSide == nArena::kLoneSide && !gLoneShipRecord->fLoneTeamCreated;
    const bool created =
        fRoster->mCreateTeam(record.fTeamIndex, lone ? nArena::kLoneSide : nArena::kFleetSide, record.fRace,
                             record.fHuman != 0, lone ? &typeid(tTeam1) : &typeid(tTeam2)) != nullptr;
    // The flag waits for a successful creation, so after a failed one the next record on side A
    // can still become the lone team.
    if (lone && created) {
        gLoneShipRecord->fLoneTeamCreated = 1;
    }
}

nArena::tSideRelations tArena10::mSideRelations() const
{
    static const char* const kCodes[] = {"AI", "WI", "WD", "AI"};
    return {kCodes, 2};
}

void tArena10::mCheckEndAtStart()
{
    gLoneShipRecord->mCheckEnd();
}
