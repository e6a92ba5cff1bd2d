// The monster hunt's mission class.
#include "Arena09Mission.h"

#include "Arena09Teams.h"
#include "ArenaSpec.h"

#include "Interface/MissionData.h"
#include "Interface/TeamRecord.h"
#include "Spec/MapCatalogue.h"
#include "Team/TeamRoster.h"

#include <new>

// Describes the monster hunt to the host and builds its teams: six playable human entries plus a
// computer team at index 6, with start letters G to L for the humans and a catalogue value for M.
// When a team record arrives, its side picks the class, and the side relations then set the three
// human sides against side 3. The side numbers in the spec, in mAddTeam and in the relation table
// have to agree.
tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena09;
}

namespace {

constexpr std::int32_t kHumanTeams = 6;
constexpr std::int32_t kHumanSides = 3;
constexpr std::int32_t kMonsterSide = 3;
constexpr std::int32_t kTeamRaceMask = 0xFFFF;
constexpr std::int32_t kMonsterRaceMask = 0x20000;
constexpr std::int32_t kMonsterLetterValue = 14;

}  // namespace

void tArena09::mFillMissionSpec(tMissionSpec& spec)
{
    tTeamSpecValues teams[kHumanTeams + 1];
    nArena::mSetFreeForAllTeamSpecs(
        teams, kHumanTeams, {.fPlayable = true, .fTeamRaceMask = kTeamRaceMask, .fClass = &typeid(tTeam1)});
    // The monster's entry follows the six human ones, so the array and the count passed on below
    // are both kHumanTeams + 1.
    teams[kHumanTeams] = nArena::mComputerTeamSpec("Monster Team", kHumanTeams, typeid(tTeam2),
                                                   kMonsterRaceMask, kMonsterSide);
    tMissionSpecValues values = nArena::kArenaSpec;
    values.fNumber1 = 3;
    values.fSpecValue = 449;
    nArena::mFillArenaSpec(*this, spec, values, teams, kHumanTeams + 1);
}

void tArena09::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
    catalogue.fCatalogueValues['M'] = kMonsterLetterValue;
}

void tArena09::mAddTeam(const tTeamRecord& record)
{
    // The index is checked for humans only; a record on side 3 is accepted at any index. Side 1
    // with index 4 makes a tTeam1, while side 4 makes nothing.
    const bool human =
        record.fSide >= 0 && record.fSide < kHumanSides && nArena::mInRecord(record.fTeamIndex);
    if (!fRoster || !(human || record.fSide == kMonsterSide)) {
        return;
    }
    fRoster->mCreateTeam(record.fTeamIndex, record.fSide, record.fRace, record.fHuman != 0,
                         human ? &typeid(tTeam1) : &typeid(tTeam2));
}

nArena::tSideRelations tArena09::mSideRelations() const
{
    // The humans' sides A, B and C allied, all hostile to the monster's side D.
    static const char* const kCodes[] = {
        "AI", "AI", "AI", "WD",  //
        "AI", "AI", "AI", "WD",  //
        "AI", "AI", "AI", "WD",  //
        "WD", "WD", "WD", "AI",
    };
    return {kCodes, 4};
}
