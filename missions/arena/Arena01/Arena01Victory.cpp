// The historical co-operative mission's end check and the human teams' victory.
#include "Arena01Victory.h"

#include "Arena01Settings.h"
#include "Arena01Teams.h"
#include "ScenarioTables.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

// Decides the battle for the human side as a whole and reports it. Ship losses reach
// tHumanTeamVictoryState, which may end its own team at once and then sets a one-second timer; the
// timer calls gBattleOutcome->mCheck, which counts both sides. mWin and mLose record the outcome
// and pass it to the human teams, and mGetResult later reads that record. The prop team's state
// calls mWin and mLose directly for marked ships, without a count.
REGISTER_CLASS_ALLOCATOR(tHumanTeamVictory);

tBattleScoped<tBattleOutcome> gBattleOutcome;

namespace {

constexpr std::int32_t kEnemyFirst = 6;
constexpr std::int32_t kEnemyLast = 9;

void endHumanTeams(std::int32_t endReason)
{
    for (std::int32_t team = nArena01::kFirstHumanTeam; team <= nArena01::kLastHumanTeam; ++team) {
        gScriptInterface.mSetTeamResult(team, endReason);
    }
}

}  // namespace

std::int32_t tBattleOutcome::mCountSide(const tTeamRoster& roster, std::int32_t first, std::int32_t last)
{
    std::int32_t count = 0;
    for (std::int32_t index = first; index <= last; ++index) {
        const tTeamInfo* team = roster.mGetTeam(index);
        if (!team) {
            continue;
        }
        for (const tShipInfo* ship : team->mGetShipList()) {
            // Being listed is not enough, the owner must be on the same side too. A ship listed
            // under team 2 but now owned by team 7 no longer counts for the humans, while one
            // owned by team 4 still does.
            const std::int32_t owner = ship->mGetOwnerTeam();
            if (ship->mIsInPlay() && owner >= first && owner <= last) {
                ++count;
            }
        }
    }
    return count;
}

void tBattleOutcome::mCheck()
{
    // Only the side with authority may decide; elsewhere the check returns with the record
    // unchanged.
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!gScriptInterface.mHasAuthority() || !roster) {
        return;
    }
    const std::int32_t humans = mCountSide(*roster, nArena01::kFirstHumanTeam, nArena01::kLastHumanTeam);
    const std::int32_t enemies = mCountSide(*roster, kEnemyFirst, kEnemyLast);
    // Both sides empty at once is one outcome: the human side has nothing left and loses (its
    // teams are not first reported as winners and then recorded as lost).
    if (humans == 0) {
        mLose();
    } else if (enemies == 0) {
        mWin();
    }
}

void tBattleOutcome::mWin()
{
    // The record is set before the teams are told, so a result asked for during the report already
    // matches it.
    fOver = true;
    fWon = true;
    endHumanTeams(kEndWon);
}

void tBattleOutcome::mLose()
{
    fOver = true;
    fWon = false;
    endHumanTeams(kEndLost);
}

void tHumanTeamVictoryState::mEndWhenEmpty(std::int32_t endReason)
{
    if (fTeam && fTeam->mCountActiveOwnedShips() == 0) {
        gScriptInterface.mSetTeamResult(fTeam->mGetIndex(), endReason);
    }
    // Requested even if this team still has ships, because the same event may have emptied the
    // enemy side.
    mRequestTimer(kTimerKindDefault, kCheckTimer, 1.0f);
}

void tHumanTeamVictoryState::mOnShipDestroyed(tShipInfo* /*ship*/)
{
    // With no scenario on, a destroyed ship neither ends the team nor starts the check timer.
    for (std::int32_t scenario = 1; scenario <= nArena01::kScenarioCount; ++scenario) {
        if (gArena01Settings->mIsScenarioOn(scenario)) {
            mEndWhenEmpty(kEndOwnShipsDestroyed);
        }
    }
}

void tHumanTeamVictoryState::mOnShipCaptured(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    // The card appears only when the capture took the team's last active ship.
    if (fTeam && fTeam->mCountActiveOwnedShips() == 0 && fRoster) {
        fRoster->mShowCard(nArena01::kTeamCaptured);
    }
    mEndWhenEmpty(kEndOwnShipsCaptured);
}

void tHumanTeamVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (ship) {
        mEndWhenEmpty(kEndOwnShipsDisengaged);
    }
}

void tHumanTeamVictoryState::mOnAuthorityGranted()
{
    gBattleOutcome->mCheck();
}

void tHumanTeamVictoryState::mOnTimer(std::int32_t /*timerID*/)
{
    gBattleOutcome->mCheck();
}

std::int32_t tHumanTeamVictoryState::mGetResult(std::int32_t /*team*/)
{
    // An undecided battle also reads as 4, since fWon starts false and only mWin sets it.
    return gBattleOutcome->fWon ? 0 : 4;
}
