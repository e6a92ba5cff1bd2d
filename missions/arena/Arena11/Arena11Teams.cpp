// The starbase battle's record, teams, ships and victory rules.
#include "Arena11Teams.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Team/TeamRoster.h"

using namespace nArena;

// Carries the starbase battle from team set-up to the last side standing. Each tTeam1 counts
// itself in gStarbaseBattleRecord and takes one start position, which its starbase and its tug
// share. Tow ships remember the host identifier of the ship at the other end of their tractor
// link, and the victory state reads it when a ship disengages. Losing a starbase, directly or
// through that link, leads to mPutOut, which updates the record and has it look for a last side.
// The record belongs to one battle, while the start positions outlive it.
REGISTER_CLASS_ALLOCATOR(tTeam1);
REGISTER_CLASS_ALLOCATOR(tStarbase);
REGISTER_CLASS_ALLOCATOR(tTugBoat);
REGISTER_CLASS_ALLOCATOR(tTeam1BaseVictory);

tBattleScoped<tStarbaseBattleRecord> gStarbaseBattleRecord;
tLoadScoped<tStartDraw> gStarbaseStarts;
const tDebriefTexts kArena11Debrief = mTwoTeamDebrief(38, 39, 40, 41);

namespace {

constexpr std::int32_t kTugID = 0;
constexpr std::int32_t kStarbaseID = 1;
constexpr std::int32_t kFailedText = 37;
// The index is the race, and kPrefixedRaces has to equal the number of entries because
// mStarbaseKey checks against it before indexing. Race 2 gives "J-SBZ", while -1 and 8 both give
// "N-SBZ".
const char* const kRacePrefixes[] = {"V-", "T-", "J-", "D-", "E-", "U-", "Q-", "Z-"};
constexpr std::int32_t kPrefixedRaces = 8;

// The report of a loss to a team, by the ship (starbase, tug), the loss (destroyed, captured,
// disengaged) and whose ship it was (the team's own, an ally's, an enemy's).
constexpr std::int32_t kLossTexts[2][3][3] = {
    {{7, 12, 17}, {8, 13, 18}, {9, 14, 19}},
    {{22, 27, 32}, {23, 28, 33}, {24, 29, 34}},
};

}  // namespace

void tStarbaseBattleRecord::mCheckLastSideStanding() const
{
    mEndAllWhenOneSideLeft(*this, fTeamCount);
}

std::string mStarbaseKey(std::int32_t race)
{
    return std::string(race >= 0 && race < kPrefixedRaces ? kRacePrefixes[race] : "N-") + "SBZ";
}

void tTowShip::mOnStart()
{
    mSubscribe(kEvTractorLocked | kEvTractorReleased);
}

void tTowShip::mOnTractorLocked(const tShipInfo* first, const tShipInfo* second)
{
    if (first != this && second != this) {
        return;
    }
    const tShipInfo* other = first == this ? second : first;
    // The identifier is kept instead of the pointer, so mOnLoss has to find the ship again through
    // the roster and copes with one that is no longer there.
    fLinkedShip = other ? other->mGetHostID() : -1;
    mSubscribe(kEvTractorLocked);
}

void tTowShip::mOnTractorReleased(const tShipInfo* first, const tShipInfo* second)
{
    if (first != this && second != this) {
        return;
    }
    fLinkedShip = -1;
    mSubscribe(kEvTractorReleased);
}

tTeam1::tTeam1()
{
    ++gStarbaseBattleRecord->fTeamCount;
    fStartPosition = gStarbaseStarts->mTakeStartPosition(fRoster);
}

void tTeam1::mCreateShips()
{
    // The request takes a plain pointer into this string, so the named local keeps the text alive
    // through the call.
    const std::string key = mStarbaseKey(mGetRace());
    mRequestShips({.fClass = &typeid(tStarbase),
                   .fDesign = key.c_str(),
                   .fStartSlot = fStartPosition,
                   .fCustomID = kStarbaseID,
                   .fFlags = kShipFlagWantsGroup});
}

bool tTeam1::mAddShipFromRecord(const tShipRecord* record)
{
    // The record's design, without its ship name.
    return record && mRequestShips({.fClass = &typeid(tTugBoat),
                                    .fDesign = record->fDesignName ? record->fDesignName : "",
                                    .fStartSlot = fStartPosition,
                                    .fCustomID = kTugID,
                                    .fFlags = kShipFlagWantsGroup}) == 1;
}

void tTeam1BaseVictoryState::mOnLoss(tShipInfo* ship, eLoss loss)
{
    if (!ship || !fRoster || !fTeam) {
        return;
    }
    const std::int32_t loser = mLosingTeam(*ship, loss);
    const tTeamInfo* losing = fRoster->mGetTeam(loser);
    const std::int32_t customID = ship->mGetCustomID();
    if (!losing || (customID != kStarbaseID && customID != kTugID)) {
        return;
    }
    const std::int32_t own = fTeam->mGetIndex();
    // The team's own ship is ruled out first, since a team also shares a side with itself. For an
    // ally's captured tug, whose is 1 and the table entry [1][1][1] gives text 28.
    const std::int32_t whose = own == loser ? 0 : fTeam->mGetSide() == losing->mGetSide() ? 1 : 2;
    fRoster->mShowText(own, kLossTexts[customID == kTugID][static_cast<int>(loss)][whose], kTextAnnouncement,
                       nullptr);
    if (loss == eLoss::kDisengaged) {
        ship->mResetOrders();
    }
    if (customID == kStarbaseID) {
        if (own == loser) {
            fRoster->mShowText(own, kFailedText, kTextReport, nullptr);
        }
        mPutOut(loser);
    }
    // A ship that leaves the map takes the starbase it tows with it.
    const auto* towing = dynamic_cast<const tTowShip*>(ship);
    if (loss == eLoss::kDisengaged && towing && towing->mGetLinkedShip() != -1) {
        const tShipInfo* towed = fRoster->mFindShipByHostID(towing->mGetLinkedShip());
        // Both ends of a link record each other, so the custom id tells a towed starbase from a
        // starbase's own link to its tug. The team put out is the owner of the towed starbase,
        // which need not be the team that lost the towing ship.
        if (towed && towed->mGetCustomID() == kStarbaseID && fRoster->mGetTeam(towed->mGetOwnerTeam())) {
            mPutOut(towed->mGetOwnerTeam());
        }
    }
}

void tTeam1BaseVictoryState::mPutOut(std::int32_t team)
{
    // The flag has to be cleared before the check below, which would otherwise still count this
    // team as standing.
    gStarbaseBattleRecord->mSetAlive(team, false);
    gScriptInterface.mSetTeamResult(team, kResultLost);
    gStarbaseBattleRecord->mCheckLastSideStanding();
}

void tTeam1BaseVictoryState::mOnTeamLeft(std::int32_t /*a0*/, std::int32_t leavingTeam)
{
    if (fRoster && fRoster->mGetTeam(leavingTeam)) {
        gStarbaseBattleRecord->mSetAlive(leavingTeam, false);
        gStarbaseBattleRecord->mCheckLastSideStanding();
    }
}

std::int32_t tTeam1BaseVictoryState::mGetResult(std::int32_t team)
{
    return gStarbaseBattleRecord->mIsAlive(team) ? 1 : 3;
}
