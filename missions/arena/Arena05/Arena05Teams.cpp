// The timed battle's record, teams and victory states.
#include "Arena05Teams.h"

#include "ArenaActors.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Settings/SettingsFile.h"
#include "Team/TeamRoster.h"

using namespace nArena;

// Requests ships, counts losses and ends the timed battle as a draw when time runs out or a team
// leaves. Teams and victory states share gTimedBattleRecord: a team takes its start slots from it,
// and a victory state reads the time limit from it and charges losses to it. The two draw flags
// live in the victory state instead, so each state ends only its own team.
REGISTER_CLASS_ALLOCATOR(tCommonTeam);
REGISTER_CLASS_ALLOCATOR(tCommonBaseVictory);

tBattleScoped<tTimedBattleRecord> gTimedBattleRecord;

namespace {

constexpr std::int32_t kTimerKind = 4;
constexpr std::int32_t kTimeLimitText = 10;
constexpr std::int32_t kPlayerLeftText = 12;
constexpr tDebriefTexts kDebrief = {6, 11, 7, 8, 9};

}  // namespace

std::int32_t tTimedBattleRecord::mReadTimeLimit()
{
    fTimeLimit = nSettingsFile::mReadNumber(nSettingsFile::kScriptsIni, "[Arena05]", 1, 99, kDefaultLimit);
    return fTimeLimit;
}

void tTimedBattleRecord::mCheckLastSideStanding() const
{
    mEndAllWhenOneSideLeft(*this, fTeamCount);
}

tCommonTeam::tCommonTeam()
{
    ++gTimedBattleRecord->fTeamCount;
}

bool tCommonTeam::mAddShipFromRecord(const tShipRecord* record)
{
    // The null test comes first, so a null record asks for no start slot.
    return record &&
           mRequestNumberedShip(record, {.fClass = &typeid(tCommonShip1),
                                         .fStartSlot = gTimedBattleRecord->mNextStartSlot(mGetSide()),
                                         .fFlags = kShipFlagsFleet});
}

void tCommonTeam::mOnDebrief(std::int32_t level)
{
    mSetDebrief(*this, kDebrief, level);
}

void tCommonBaseVictoryState::mOnEnter()
{
    if (gScriptInterface.mHasAuthority()) {
        // Minutes become seconds: the default limit of 20 gives 1200.
        const float seconds = static_cast<float>(gTimedBattleRecord->mGetTimeLimit() * 60);
        mRequestTimer(kTimerKind, kTimeLimitTimer, seconds);
    }
}

void tCommonBaseVictoryState::mChargeLoss(const tShipInfo* ship)
{
    if (ship) {
        // The loss is charged by the ship's start team, not by its present owner.
        mCountLoss<tCommonTeam>(*gTimedBattleRecord, fRoster, fTeam, *ship, ship->mGetStartTeam());
    }
}

void tCommonBaseVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    mChargeLoss(ship);
}

void tCommonBaseVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    mChargeLoss(ship);
}

void tCommonBaseVictoryState::mEndDrawn(std::uint8_t& flag, std::int32_t notice)
{
    // Without a team inside the record the flag stays 0, and mGetResult goes on judging by losses.
    if (!fTeam || !mInRecord(fTeam->mGetIndex())) {
        return;
    }
    const std::int32_t team = fTeam->mGetIndex();
    flag = 1;
    if (fRoster) {
        fRoster->mShowText(team, notice, kTextReport, nullptr);
    }
    gScriptInterface.mSetTeamResult(team, kResultLost);
}

void tCommonBaseVictoryState::mOnTeamLeft(std::int32_t /*a0*/, std::int32_t /*leavingTeam*/)
{
    mEndDrawn(fPlayerLeft, kPlayerLeftText);
}

void tCommonBaseVictoryState::mOnTimer(std::int32_t timerID)
{
    if (timerID == kTimeLimitTimer) {
        mEndDrawn(fTimeUp, kTimeLimitText);
    }
}

std::int32_t tCommonBaseVictoryState::mGetResult(std::int32_t team)
{
    // Either draw flag outranks the losses, so a team that has lost every ship still gets 2 once
    // the battle is drawn.
    return fTimeUp || fPlayerLeft ? 2 : mLossLevel<tCommonTeam>(*gTimedBattleRecord, fRoster, team);
}
