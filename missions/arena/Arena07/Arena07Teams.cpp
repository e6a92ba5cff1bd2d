// The ship ladder's record, team and victory states.
#include "Arena07Teams.h"

#include "ArenaActors.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamRoster.h"

using namespace nArena;

// Keeps the ladder's record of lost stages and decides when a team is out. A team starts with a
// stage-1 request, and the ships' states carry it upward from there. The victory state steps in at
// the top: losing the dreadnought marks stage 6 lost, ends the team and checks whether one side
// remains. mGetResult later reads that same stage mark.
REGISTER_CLASS_ALLOCATOR(tCommonTeam);
REGISTER_CLASS_ALLOCATOR(tCommonBaseVictory);

tBattleScoped<tLadderRecord> gLadderRecord;

namespace {

constexpr std::int32_t kStartText = 4;
constexpr std::int32_t kEliminatedText = 5;
// Must equal the custom id of the last rung in kRungs, or the loss of a dreadnought goes
// unnoticed.
constexpr std::int32_t kDreadnoughtID = 205;

}  // namespace

void tLadderRecord::mSetStageLost(std::int32_t stage, std::int32_t team)
{
    // Both indexes are checked before the write: stage 6 of team 5 is the last valid cell, [5][5].
    if (stage >= 1 && stage <= nLadder::kStages && mInRecord(team)) {
        fStageLost[stage - 1][team] = 1;
    }
}

bool tLadderRecord::mIsStageLost(std::int32_t stage, std::int32_t team) const
{
    return stage >= 1 && stage <= nLadder::kStages && mInRecord(team) && fStageLost[stage - 1][team] != 0;
}

void tLadderRecord::mCheckLastSideStanding() const
{
    mEndAllWhenOneSideLeft(*this, fTeamCount);
}

tCommonTeam::tCommonTeam()
{
    ++gLadderRecord->fTeamCount;
}

void tCommonTeam::mCreateShips()
{
    nLadder::mRequestStage(*this, 1);
}

void tCommonTeam::mStart()
{
    tFreeForAllTeam::mStart();
    if (fRoster) {
        fRoster->mShowText(mGetIndex(), kStartText, kTextReport, nullptr);
    }
}

void tCommonTeam::mOnDebrief(std::int32_t level)
{
    mSetDebrief(*this, kFreeForAllDebrief, level);
}

void tCommonBaseVictoryState::mLoseDreadnought(const tShipInfo* ship)
{
    if (!ship || !fRoster || !fTeam) {
        return;
    }
    const std::int32_t team = ship->mGetOwnerTeam();
    // Other teams' ships and lower rungs stop here; a heavy battlecruiser, id 204, does not put
    // its team out.
    if (!fRoster->mGetTeam(team) || ship->mGetCustomID() != kDreadnoughtID || team != fTeam->mGetIndex()) {
        return;
    }
    fRoster->mShowText(team, kEliminatedText, kTextAnnouncement, nullptr);
    gLadderRecord->mSetStageLost(nLadder::kStages, team);
    gScriptInterface.mSetTeamResult(team, kResultLost);
    // The team must be marked out before the check, which would otherwise still count its side as
    // standing.
    gLadderRecord->mSetAlive(team, false);
    gLadderRecord->mCheckLastSideStanding();
}

void tCommonBaseVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    mLoseDreadnought(ship);
}

void tCommonBaseVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    mLoseDreadnought(ship);
}

void tCommonBaseVictoryState::mOnTeamLeft(std::int32_t /*a0*/, std::int32_t leavingTeam)
{
    if (fRoster && fRoster->mGetTeam(leavingTeam)) {
        gLadderRecord->mSetAlive(leavingTeam, false);
        gLadderRecord->mCheckLastSideStanding();
    }
}

std::int32_t tCommonBaseVictoryState::mGetResult(std::int32_t team)
{
    // A team outside 0..5 has no stage marks, so it gets 1.
    return gLadderRecord->mIsDreadnoughtLost(team) ? 3 : 1;
}
