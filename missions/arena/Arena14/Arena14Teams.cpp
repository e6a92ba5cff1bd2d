// The team assault's record, teams, ships and victory rules.
#include "Arena14Teams.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Interface/TeamRecord.h"
#include "Script/StandardRandom.h"
#include "Team/TeamRoster.h"

using namespace nAssault;

REGISTER_CLASS_ALLOCATOR(tAttackTeam);
REGISTER_CLASS_ALLOCATOR(tDefendTeam);
REGISTER_CLASS_ALLOCATOR(tAttackShip);
REGISTER_CLASS_ALLOCATOR(tDefendShip);
REGISTER_CLASS_ALLOCATOR(tStarbase);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

tBattleScoped<tTeamAssaultRecord> gTeamAssaultRecord;

namespace {

constexpr std::int32_t kDefenseTeam = 4;
constexpr std::int32_t kAttackTeamIndex = 5;
constexpr std::int32_t kJudgedTeams = 6;  // teams 0..5 get results
constexpr std::int32_t kFillUpHullClass = 3;
constexpr std::int32_t kAttackStarbaseSlot = 6;      // M
constexpr std::int32_t kAttackReplacementSlot = 8;   // O
constexpr std::int32_t kDefendReplacementSlot = 12;  // S
constexpr std::int32_t kDrawnRaces = 8;
const nArena::tDebriefTexts kDebrief = nArena::mTwoTeamDebrief(6, 7, 8, 9);

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

}  // namespace

void tTeamAssaultRecord::mCheckEnd() const
{
    const tTeamRoster* roster = mRoster();
    if (!roster || !(fDefendBaseLost || fAttackBaseLost)) {
        return;
    }
    const std::int32_t winners = fDefendBaseLost ? kAttackSide : kDefendSide;
    for (std::int32_t i = 0; i < kJudgedTeams; ++i) {
        const tTeamInfo* team = roster->mGetTeam(i);
        if (team && team->mGetResult() == 0) {
            gScriptInterface.mSetTeamResult(i, team->mGetSide() == winners ? nArena::kResultWon
                                                                           : nArena::kResultLost);
        }
    }
}

std::int32_t tTeamAssaultRecord::mLevel(std::int32_t index) const
{
    const tTeamRoster* roster = mRoster();
    const tTeamInfo* team = roster ? roster->mGetTeam(index) : nullptr;
    if (!team) {
        return 2;
    }
    if (team->mGetSide() == kAttackSide) {
        return fDefendBaseLost ? 1 : 3;
    }
    if (team->mGetSide() == kDefendSide) {
        return fAttackBaseLost ? 1 : 3;
    }
    return 2;
}

const char* mTeamAssaultStarbase(std::int32_t race)
{
    static const char* const kDesigns[] = {"V-SB", "T-SB", "J-SB", "D-SB", "E-SB", "U-SB", "Q-SB", "Z-SB"};
    return race >= 0 && race < kDrawnRaces ? kDesigns[race] : "W-SB";
}

// ---- Teams ---------------------------------------------------------------------------------------

tAttackTeam::tAttackTeam()
{
    ++gTeamAssaultRecord->fAttackTeams;
}

void tAttackTeam::mCreateShips()
{
    const tTeamRoster* roster = mRoster();
    if (!roster) {
        return;
    }
    const std::int32_t race = mLowestRaceOfSide(*roster, kAttackSide);
    const std::int32_t teams = gTeamAssaultRecord->fDefendTeams;
    if (gTeamAssaultRecord->fAttackTeams == 1 && teams > 1) {
        const std::int32_t budget = mSideValue(*roster, kDefendSide) / teams;
        for (std::int32_t j = 0; j < teams - 1; ++j) {
            mRequestFillUpShip(typeid(tAttackShip), budget, kFillUpHullClass, j,
                               mGetIndex() == kAttackTeamIndex ? race : kTeamRace);
        }
    }
    if (mGetIndex() == kAttackTeamIndex) {
        mRequestShips({.fClass = &typeid(tStarbase),
                       .fDesign = mTeamAssaultStarbase(race),
                       .fStartSlot = kAttackStarbaseSlot,
                       .fCustomID = kAttackStarbaseID,
                       .fFlags = kShipFlagsFleet});
    }
}

bool tAttackTeam::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record || mGetIndex() == kAttackTeamIndex) {
        return false;
    }
    mRequestRecordedShip(typeid(tAttackShip), *record, record->fTeamIndex);
    return true;
}

void tAttackTeam::mOnDebrief(std::int32_t level)
{
    nArena::mSetDebrief(*this, kDebrief, level);
}

tDefendTeam::tDefendTeam()
{
    ++gTeamAssaultRecord->fDefendTeams;
}

void tDefendTeam::mCreateShips()
{
    const tTeamRoster* roster = mRoster();
    if (!roster) {
        return;
    }
    const std::int32_t race = mLowestRaceOfSide(*roster, kDefendSide);
    const std::int32_t teams = gTeamAssaultRecord->fAttackTeams;
    if (gTeamAssaultRecord->fDefendTeams == 1 && teams > 1) {
        const std::int32_t budget = mSideValue(*roster, kAttackSide) / teams;
        for (std::int32_t j = 0; j < teams - 1; ++j) {
            mRequestFillUpShip(typeid(tDefendShip), budget, kFillUpHullClass, j + kDefendSlots,
                               mGetIndex() == kDefenseTeam ? race : kTeamRace);
        }
    }
    if (mGetIndex() == kDefenseTeam) {
        mRequestShips({.fClass = &typeid(tStarbase),
                       .fDesign = mTeamAssaultStarbase(race),
                       .fStartSlot = kStarbaseSlot,
                       .fCustomID = kStarbaseID,
                       .fFlags = kShipFlagsFleet});
    }
}

bool tDefendTeam::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record || mGetIndex() == kDefenseTeam) {
        return false;
    }
    mRequestRecordedShip(typeid(tDefendShip), *record, record->fTeamIndex + kDefendSlots);
    return true;
}

void tDefendTeam::mOnDebrief(std::int32_t level)
{
    nArena::mSetDebrief(*this, kDebrief, level);
}

// ---- Ships' states -------------------------------------------------------------------------------

void tAttackShipBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    if (mIsOwnShip(fOwnerT, ship)) {
        mRequestComeback(*ship, typeid(tAttackShip), kAttackReplacementSlot);
    }
}

void tAttackShipBaseState::mOnShipDisengaged(tShipInfo* ship)
{
    if (mIsOwnShip(fOwnerT, ship)) {
        ship->mRemoveFromPlay();
    }
}

void tDefendShipBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    if (mIsOwnShip(fOwnerT, ship)) {
        mRequestComeback(*ship, typeid(tDefendShip), kDefendReplacementSlot);
    }
}

void tDefendShipBaseState::mOnShipDisengaged(tShipInfo* ship)
{
    if (mIsOwnShip(fOwnerT, ship)) {
        ship->mRemoveFromPlay();
    }
}

// ---- Victory -------------------------------------------------------------------------------------

void tBaseVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!ship || !fRoster || !fTeam || fRoster->mGetTeam(ship->mGetOwnerTeam()) != fTeam) {
        return;
    }
    if (ship->mGetCustomID() == kStarbaseID) {
        gTeamAssaultRecord->fDefendBaseLost = 1;
    } else if (ship->mGetCustomID() == kAttackStarbaseID) {
        gTeamAssaultRecord->fAttackBaseLost = 1;
    }
    gTeamAssaultRecord->mCheckEnd();
}

void tBaseVictoryState::mOnTeamLeft(std::int32_t /*a0*/, std::int32_t leavingTeam)
{
    nArena::mCheckEndWhenTeamLeft(fRoster, leavingTeam, *gTeamAssaultRecord);
}

std::int32_t tBaseVictoryState::mGetResult(std::int32_t team)
{
    return gTeamAssaultRecord->mLevel(team);
}

// ---- Teams by side -------------------------------------------------------------------------------

void mAddTeamAssaultTeam(tTeamRoster& roster, const tTeamRecord& record)
{
    if (record.fSide != kAttackSide && record.fSide != kDefendSide) {
        return;
    }
    std::int32_t race = record.fRace;
    if (race == -2 || race == -1 || race == kTeamRace) {
        race = nStandardRandom::mNext() % kDrawnRaces;
    }
    roster.mCreateTeam(record.fTeamIndex, record.fSide, race, record.fHuman != 0,
                       record.fSide == kDefendSide ? &typeid(tDefendTeam) : &typeid(tAttackTeam));
}
