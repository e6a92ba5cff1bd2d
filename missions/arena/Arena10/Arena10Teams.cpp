// The lone-ship battle's record, teams, ships and victory rules.
#include "Arena10Teams.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Team/TeamRoster.h"

using namespace nArena;

REGISTER_CLASS_ALLOCATOR(tTeam1);
REGISTER_CLASS_ALLOCATOR(tTeam2);
REGISTER_CLASS_ALLOCATOR(tCommonVictory);

tBattleScoped<tLoneShipRecord> gLoneShipRecord;
const tDebriefTexts kArena10Debrief = mTwoTeamDebrief(9, 10, 11, 12);

namespace {

constexpr std::int32_t kLoneStartSlot = 6;
// A further ship of the lone ship's team: no custom id, so that no rule takes it for the lone ship
// or for a fleet ship.
constexpr std::int32_t kNoRoleID = -1;

}  // namespace

void tLoneShipRecord::mCheckEnd()
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    // Without a side-0 team still in the battle (none was made, or its player left) the lone ship
    // counts as lost, and the fleet wins.
    bool loneSide = false;
    for (std::int32_t i = 0; i < kRecordTeams; ++i) {
        const tTeamInfo* team = roster->mGetTeam(i);
        loneSide = loneSide || (team && team->mGetSide() == kLoneSide && !team->mHasLeft());
    }
    if (!loneSide) {
        fLoneShipLost = 1;
    }
    for (std::int32_t i = 0; i < kRecordTeams; ++i) {
        const tTeamInfo* team = roster->mGetTeam(i);
        if (!team) {
            continue;
        }
        const bool lone = team->mGetSide() == kLoneSide;
        const bool fleet = team->mGetSide() == kFleetSide;
        if (fLoneShipLost && (lone || fleet)) {
            gScriptInterface.mSetTeamResult(i, fleet && !fFleetTeamOut.mIsSet(i) ? kResultWon : kResultLost);
        }
        if (fLoneShipEscaped && (lone || fleet)) {
            gScriptInterface.mSetTeamResult(i, lone ? kResultWon : kResultLost);
        }
    }
}

bool tTeam1::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    const std::int32_t customID = gLoneShipRecord->fLoneRecords == 0 ? kLoneShipID : kNoRoleID;
    ++gLoneShipRecord->fLoneRecords;
    return mRequestRecordShip(*this, *record,
                              {.fClass = &typeid(tSingleShip),
                               .fStartSlot = kLoneStartSlot,
                               .fRecordValue = record->fRecordValue,
                               .fCustomID = customID,
                               .fFlags = kShipFlagsFlagship});
}

bool tTeam2::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    const std::int32_t customID = gLoneShipRecord->fNextFleetID++;
    return mRequestRecordShip(*this, *record,
                              {.fClass = &typeid(tSuperFleetShip),
                               .fStartSlot = record->fTeamIndex,
                               .fRecordValue = record->fRecordValue,
                               .fCustomID = customID,
                               .fFlags = kShipFlagsFleet});
}

void tCommonVictoryBaseState::mOnLoss(tShipInfo* ship, eLoss loss)
{
    if (!mIsLoneShipEvent(fRoster, ship)) {
        return;
    }
    if (ship->mGetCustomID() == kLoneShipID) {
        (loss == eLoss::kDisengaged ? gLoneShipRecord->fLoneShipEscaped : gLoneShipRecord->fLoneShipLost) = 1;
    } else {
        // A fleet team that has lost its last active ship is out of the fleet's win.
        const std::int32_t loser = mLosingTeam(*ship, loss);
        const tTeamInfo* team = fRoster->mGetTeam(loser);
        if (team && team->mGetSide() == kFleetSide && mHasNoActiveShip(*fRoster, loser)) {
            gLoneShipRecord->fFleetTeamOut.mSet(loser);
        }
    }
    gLoneShipRecord->mCheckEnd();
}

void tCommonVictoryBaseState::mOnTeamLeft(std::int32_t /*a0*/, std::int32_t leavingTeam)
{
    mCheckEndWhenTeamLeft(fRoster, leavingTeam, *gLoneShipRecord);
}

std::int32_t tCommonVictoryBaseState::mGetResult(std::int32_t team)
{
    const tTeamInfo* rated = fRoster ? fRoster->mGetTeam(team) : nullptr;
    if (!rated) {
        return 2;
    }
    const bool lost = gLoneShipRecord->fLoneShipLost != 0;
    switch (rated->mGetSide()) {
    case kLoneSide: return lost && !gLoneShipRecord->fLoneShipEscaped ? 3 : 1;
    case kFleetSide: return lost && !gLoneShipRecord->fFleetTeamOut.mIsSet(team) ? 1 : 3;
    default: return 2;
    }
}
