// The sides' counts and the recount's two steps.
#include "SideCounts.h"

#include "Interface/ScriptInterface.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

namespace {

// A slot without a team counts as having no ships in play, so callers need not test for empty
// slots.
bool mHasShipsInPlay(const tTeamRoster& roster, std::int32_t team)
{
    const tTeamInfo* info = roster.mGetTeam(team);
    return info && info->mCountOwnedShipsInPlay() != 0;
}

}  // namespace

// fLayout is const, but the copied slot count is not, so a derived class can change how many slots
// mEndTeams covers.
tSideCounts::tSideCounts(const tFrontLayout& layout) : fLayout(layout), fTeamSlots(layout.fTeamSlots)
{
}

void tSideCounts::mAddAttackTeam()
{
    ++fAttackTeamsAlive;
    ++fAttackTeamsCreated;
}

void tSideCounts::mAddDefendTeam()
{
    ++fDefendTeamsAlive;
    ++fDefendTeamsCreated;
}

// Only the count in play falls; the created count stays. Nothing stops it at zero, so each removal
// needs an earlier add.
void tSideCounts::mRemoveAttackTeam()
{
    --fAttackTeamsAlive;
}

void tSideCounts::mRemoveDefendTeam()
{
    --fDefendTeamsAlive;
}

void tSideCounts::mAddAttackShip()
{
    ++fAttackShipsCreated;
    ++fAttackShipsAlive;
}

void tSideCounts::mRemoveAttackShip()
{
    --fAttackShipsAlive;
}

void tSideCounts::mAddDefendShip()
{
    ++fDefendShipsCreated;
    ++fDefendShipsAlive;
}

void tSideCounts::mRemoveDefendShip()
{
    --fDefendShipsAlive;
}

void tSideCounts::mAddTeam(bool attackSide)
{
    if (attackSide) {
        mAddAttackTeam();
    } else {
        mAddDefendTeam();
    }
}

// The created count is read after the add, so a side's first ship gets 1. Removals leave that
// count alone, so a serial is not given twice.
std::int32_t tSideCounts::mAddShip(bool attackSide)
{
    if (attackSide) {
        mAddAttackShip();
        return mGetAttackShipsCreated();
    }
    mAddDefendShip();
    return mGetDefendShipsCreated();
}

// Starts again from zero and so replaces whatever the adds and removals had left. Ship counts and
// created counts are untouched.
void tSideCounts::mCountSides(const tTeamRoster& roster)
{
    fAttackTeamsAlive = 0;
    fDefendTeamsAlive = 0;
    for (std::int32_t i = 0; i < tFrontLayout::kSideTeams; ++i) {
        fDefendTeamsAlive += mHasShipsInPlay(roster, fLayout.fDefendTeams[i]) ? 1 : 0;
        fAttackTeamsAlive += mHasShipsInPlay(roster, fLayout.fAttackTeams[i]) ? 1 : 0;
    }
}

void tSideCounts::mEndTeams(const tTeamRoster& roster)
{
    mEndTeams(roster, fTeamSlots);
}

void tSideCounts::mEndTeams(const tTeamRoster& roster, std::int32_t slots)
{
    for (std::int32_t i = 0; i < slots; ++i) {
        const tTeamInfo* team = roster.mGetTeam(i);
        if (!team || team->mGetResult() != 0) {
            continue;
        }
        // A reason of 0 leaves the team without a result, so a later recount can still end it.
        if (const std::int32_t reason = mRecountReason(i)) {
            gScriptInterface.mSetTeamResult(i, reason);
        }
    }
}
