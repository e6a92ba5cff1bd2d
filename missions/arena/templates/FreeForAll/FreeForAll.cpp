// The free-for-all template's teams, victory condition and mission operations.
#include "FreeForAll.h"

#include "ArenaActors.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Team/TeamRoster.h"

using namespace nArena;

// Runs the battle on one shared record. Each team counts itself and takes a start position when
// constructed, and its ships are then requested there. Victory states turn ship events into losses
// of their own team, while a team that leaves is marked out directly; both paths can lead to the
// record's last-side check.
REGISTER_CLASS_ALLOCATOR(tCommonTeam);
REGISTER_CLASS_ALLOCATOR(tCommonBaseVictory);

tBattleScoped<tFreeForAllRecord> gFreeForAllRecord;

void tFreeForAllRecord::mCheckLastSideStanding() const
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (roster && !mSidesRemainIn(*roster, *this)) {
        mEndAliveTeams(*roster, *this);
    }
}

tCommonTeam::tCommonTeam()
{
    ++gFreeForAllRecord->fTeamCount;
    // Drawn once per team, so all its ships are requested at the same start slot.
    fStartPosition = gFreeForAllRecord->mTakeStartPosition(fRoster);
}

bool tCommonTeam::mAddShipFromRecord(const tShipRecord* record)
{
    // The null test has to come first, because building the request reads the record.
    return record && mRequestNumberedShip(record, {.fClass = &typeid(tCommonShip1),
                                                   .fStartSlot = fStartPosition,
                                                   .fRecordValue = record->fRecordValue,
                                                   .fFlags = kShipFlagsFleet});
}

void tCommonTeam::mOnDebrief(std::int32_t level)
{
    mSetDebrief(*this, kFreeForAllDebrief, level);
}

void tCommonBaseVictoryState::mChargeLoss(const tShipInfo& ship, std::int32_t charged)
{
    // Passing the state's own team along means a state ignores losses charged to another team.
    mCountLoss<tCommonTeam>(*gFreeForAllRecord, fRoster, fTeam, ship, charged);
}

void tCommonBaseVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    // A ship captured earlier and then destroyed is charged to nobody.
    if (ship && ship->mGetOwnerTeam() == ship->mGetStartTeam()) {
        mChargeLoss(*ship, ship->mGetOwnerTeam());
    }
}

void tCommonBaseVictoryState::mOnShipCaptured(tShipInfo* ship)
{
    if (ship) {
        // The loss falls on the team the ship started with, not its captor. If team 4 captures a
        // ship of team 2, team 2 is charged.
        mChargeLoss(*ship, ship->mGetStartTeam());
    }
}

void tCommonBaseVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (ship) {
        mChargeLoss(*ship, ship->mGetOwnerTeam());
    }
}

void tCommonBaseVictoryState::mOnTeamLeft(std::int32_t /*a0*/, std::int32_t leavingTeam)
{
    if (fTeam && leavingTeam == fTeam->mGetIndex()) {
        // The flag is cleared before the check, or the leaving team would still count as a side in
        // the battle.
        gFreeForAllRecord->mSetAlive(leavingTeam, false);
        gFreeForAllRecord->mCheckLastSideStanding();
    }
}

std::int32_t tCommonBaseVictoryState::mGetResult(std::int32_t team)
{
    return mLossLevel<tCommonTeam>(*gFreeForAllRecord, fRoster, team);
}
