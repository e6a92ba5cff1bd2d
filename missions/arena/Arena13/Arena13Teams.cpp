// The monster battle's record, teams and victory rules.
#include "Arena13Teams.h"

#include "QuietMonster.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamRoster.h"

using namespace nArena;

// Gives each team one monster chosen by its side and ends the battle when a single team still has
// a ship in play. The victory state marks a team that has lost its last active ship in
// gMonsterBrawlRecord, sets a result that tells how it was lost, and then runs mCheckEnd. That
// check counts ships through the roster instead of reading the flags, and mGetResult answers from
// the flags.
REGISTER_CLASS_ALLOCATOR(tTeam1);
REGISTER_CLASS_ALLOCATOR(tMonster);
REGISTER_CLASS_ALLOCATOR(tTeam1BaseVictory);

tBattleScoped<tMonsterBrawlRecord> gMonsterBrawlRecord;
const tDebriefTexts kArena13Debrief = mTwoTeamDebrief(6, 7, 8, 9);

namespace {

constexpr std::int32_t kMonsterID = 0;
constexpr std::int32_t kOutText = 5;
// The index is the side, with A as 0, so the order has to agree with the side note in the mission
// texts. kMonsterSides has to equal the number of entries, as it guards the lookup.
const char* const kSideMonsters[] = {"M-RGL", "M-HSL", "M-HGL", "M-GWL", "M-VCL"};
constexpr std::int32_t kMonsterSides = 5;

}  // namespace

void tMonsterBrawlRecord::mCheckEnd()
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    std::int32_t inPlay = 0;
    std::int32_t winner = -1;
    for (std::int32_t i = 0; i < kRecordTeams; ++i) {
        const tTeamInfo* team = roster->mGetTeam(i);
        if (team && mOwnsShipInPlay(*team)) {
            ++inPlay;
            winner = i;
        }
    }
    // With two or more teams in play the battle goes on, and with none there is no winner to name.
    // If only team 3 has a ship, winner is 3 and every other index is marked out, including those
    // with no team.
    if (inPlay != 1) {
        return;
    }
    gScriptInterface.mSetTeamResult(winner, kResultWon);
    for (std::int32_t i = 0; i < kRecordTeams; ++i) {
        if (i != winner) {
            fTeamOut.mSet(i);
            gScriptInterface.mSetTeamResult(i, kResultLost);
        }
    }
}

const char* mSideMonsterKey(std::int32_t side)
{
    return side >= 0 && side < kMonsterSides ? kSideMonsters[side] : "";
}

void tTeam1::mCreateShips()
{
    // Taking the team index as the start slot gives each team a slot of its own, whatever side it
    // chose.
    mRequestShips({.fClass = &typeid(tMonster),
                   .fDesign = mSideMonsterKey(mGetSide()),
                   .fStartSlot = mGetIndex(),
                   .fCustomID = kMonsterID,
                   .fFlags = kShipFlagsFleet});
}

void tTeam1BaseVictoryState::mOnLoss(tShipInfo* ship, eLoss loss)
{
    if (!ship || !fRoster || !fRoster->mGetTeam(0)) {
        return;
    }
    const std::int32_t loser = mLosingTeam(*ship, loss);
    // Losing a monster does not put a team out while it still has another active ship.
    if (ship->mGetCustomID() == kMonsterID && mHasNoActiveShip(*fRoster, loser)) {
        gMonsterBrawlRecord->fTeamOut.mSet(loser);
        if (fTeam && fTeam->mGetIndex() == loser) {
            fRoster->mShowText(loser, kOutText, kTextAnnouncement, nullptr);
        }
        const std::int32_t result = loss == eLoss::kDestroyed  ? kResultShipDestroyed
                                    : loss == eLoss::kCaptured ? kResultShipCaptured
                                                               : kResultShipDisengaged;
        gScriptInterface.mSetTeamResult(loser, result);
    }
    // Runs after the loser's own result is set. If this loss leaves one team in play, the check
    // sets the loser's result again, to kResultLost.
    gMonsterBrawlRecord->mCheckEnd();
}

void tTeam1BaseVictoryState::mOnTeamLeft(std::int32_t /*a0*/, std::int32_t leavingTeam)
{
    mCheckEndWhenTeamLeft(fRoster, leavingTeam, *gMonsterBrawlRecord);
}

std::int32_t tTeam1BaseVictoryState::mGetResult(std::int32_t team)
{
    return gMonsterBrawlRecord->fTeamOut.mIsSet(team) ? 3 : 1;
}
