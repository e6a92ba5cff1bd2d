// The monster battle's mission class.
#include "Arena13Mission.h"

#include "Arena13Teams.h"
#include "ArenaSpec.h"

#include "Interface/MissionData.h"
#include "Interface/TeamRecord.h"
#include "Team/TeamRoster.h"

#include <new>

// Creates the mission object, or returns null when memory runs out, and describes six playable
// free-for-all teams of class tTeam1. Teams are filtered as they are added, and the check made at
// the start is the one the victory states repeat after losses and departures.
tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena13;
}

namespace {

constexpr std::int32_t kTeams = 6;
constexpr std::int32_t kTeamRaceMask = 0x20000;

}  // namespace

void tArena13::mFillMissionSpec(tMissionSpec& spec)
{
    tTeamSpecValues teams[kTeams];
    nArena::mSetFreeForAllTeamSpecs(
        teams, kTeams, {.fPlayable = true, .fTeamRaceMask = kTeamRaceMask, .fClass = &typeid(tTeam1)});
    tMissionSpecValues values = nArena::kArenaSpec;
    values.fSpecValue = 256;
    nArena::mFillArenaSpec(*this, spec, values, teams, kTeams);
}

void tArena13::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
}

void tArena13::mAddTeam(const tTeamRecord& record)
{
    // A team whose index lies outside the record is dropped before the base class sees it, because
    // the battle's flags and its end check cover only the record's indexes.
    if (fRoster && nArena::mInRecord(record.fTeamIndex)) {
        tScript::mAddTeam(record);
    }
}

void tArena13::mCheckEndAtStart()
{
    gMonsterBrawlRecord->mCheckEnd();
}
