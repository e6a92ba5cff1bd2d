// The historical co-operative mission's description and start.
#include "Arena01Mission.h"

#include "Arena01Settings.h"
#include "Arena01Teams.h"
#include "Arena01Victory.h"
#include "ArenaSpec.h"

#include "Interface/MissionData.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"
#include "Team/TeamRoster.h"

#include <new>

namespace {

// Describes a twelve-team battle and sets how its four sides stand to each other.
// CreateMissionScript supplies the mission object, mFillMissionSpec rereads the settings and
// builds the team and mission records from them, and mStartMission loads the relations. The side
// numbers given to teamSpec follow the row order of kSideRelations, so the two must change
// together.
constexpr std::int32_t kMaxCustomShips = 3;
constexpr std::int32_t kSetupValueDorsma = 497;
constexpr std::int32_t kSetupValue = 501;
constexpr std::int32_t kTeamRaceMask = 0xffff;

// Row: the side of the team whose view it is; sides 0 humans, 1 enemy blocks, 2 allied, 3 props.
constexpr std::int32_t kSideCount = 4;
// Read as row * kSideCount + column: humans (0) towards enemy blocks (1) is entry 1, "WD", and the
// reverse is entry 4, also "WD".
const char* const kSideRelations[kSideCount * kSideCount] = {
    "AI", "WD", "AI", "--",  //
    "WD", "AI", "WD", "--",  //
    "AI", "WD", "AI", "--",  //
    "--", "--", "--", "AI",
};

const char* const kEnemyNames[] = {"Enemy Block 1", "Enemy Block 2", "Enemy Block 3", "Enemy Block 4"};
const char* const kHumanNames[] = {"Team 1", "Team 2", "Team 3", "Team 4", "Team 5", "Team 6"};

tTeamSpecValues teamSpec(const char* name, std::int32_t index, std::int32_t players,
                         const std::type_info& teamClass, std::int32_t side)
{
    // Storing the address of teamClass is sound because type_info objects last until the program
    // ends.
    return {.fTeamName = name,
            .fTeamIndex = index,
            .fPlayable = true,
            .fTeamCountValue = players,
            .fTeamRaceMask = kTeamRaceMask,
            .fSideMask = nArena::kArenaSideMask,
            .fClass = &teamClass,
            .fSpareValue = side,
            .fTitleText = nArena::kArenaTeamTitle};
}

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena01;
}

void tArena01::mFillMissionSpec(tMissionSpec& spec)
{
    // Must come before mIsScenarioOn below. The result is ignored, so without a game directory the
    // earlier settings stay in force.
    gArena01Settings->mReload();
    tTeamSpecValues teams[12];
    for (std::int32_t t = 0; t < 6; ++t) {
        teams[t] = teamSpec(kHumanNames[t], t, 1, typeid(tHumanTeam), 0);
    }
    // Blocks take indices 6 to 9, directly after the humans' 0 to 5.
    for (std::int32_t b = 0; b < 4; ++b) {
        teams[6 + b] = teamSpec(kEnemyNames[b], 6 + b, 0, typeid(tEnemyTeam), 1);
    }
    teams[10] = teamSpec("Allied Team", 10, 0, typeid(tAlliedTeam), 2);
    teams[11] = teamSpec("Prop Team", 11, 0, typeid(tPropTeam), 3);
    const std::int32_t setupValue = gArena01Settings->mIsScenarioOn(2) ? kSetupValueDorsma : kSetupValue;
    tMissionSpecValues values = nArena::kArenaSpec;
    values.fNumber1 = kMaxCustomShips;
    values.fSpecValue = setupValue;
    nArena::mFillArenaSpec(*this, spec, values, teams, 12);
}

void tArena01::mFillCatalogue(tMapCatalogue& catalogue)
{
    tScript::mFillCatalogue(catalogue);
    nArena::mSetStartLetters(catalogue, 'G', 'L');
    catalogue.fCatalogueValues['M'] = 14;
}

void tArena01::mStartMission()
{
    // Read before the framework's start, which can change the answer; a repeated start then leaves
    // the current relations alone.
    const bool alreadyStarted = mIsStarted();
    tScript::mStartMission();
    if (!alreadyStarted && fRoster) {
        fRoster->mLoadRelationsBySide(kSideRelations, kSideCount);
    }
}
