// The communication-posts arena's record, player teams and victory states.
#include "Arena04Teams.h"

#include "ArenaActors.h"
#include "ArenaRecords.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Team/TeamRoster.h"

#include <string>

using namespace nArena;

// Decides the battle between the four player teams from one shared gPostRecord. Ships made from
// host records are numbered through gNextShipID, and the lowest numbers count toward elimination.
// Loss events all go through mOnLoss, which updates the record when a team has no active ship
// left; mCheckWinner then looks for a last survivor or a team that made its contacts and left.
// mGetResult reads the outcome back from the record.
REGISTER_CLASS_ALLOCATOR(tCommonTeam);
REGISTER_CLASS_ALLOCATOR(tCommonBaseVictory);

tBattleScoped<tPostRecord> gPostRecord;
tBattleScoped<std::int32_t> gNextShipID{0};

namespace {

constexpr std::int32_t kEliminatedText = 5;
constexpr std::int32_t kOwnLossText[3] = {24, 25, 26};    // destroyed, captured, disengaged
constexpr std::int32_t kOtherLossText[3] = {29, 30, 31};  // the same of another team's ship
// Posts carry custom ID 3, above this limit, so losing one shows no remark and eliminates nobody.
constexpr std::int32_t kLastCountedID = 2;
constexpr tDebriefTexts kDebrief = {33, 36, 34, 35, 36};

}  // namespace

void tPostRecord::mSetAlive(std::int32_t team, bool alive)
{
    if (mIsPlayer(team)) {
        fAlive[team] = alive ? 1 : 0;
    }
}

void tPostRecord::mSetLeftSystem(std::int32_t team, bool left)
{
    if (mIsPlayer(team)) {
        fLeftSystem[team] = left ? 1 : 0;
    }
}

void tPostRecord::mAddContact(std::int32_t team)
{
    if (mIsPlayer(team)) {
        ++fContacts[team];
    }
}

void tPostRecord::mDeclareWinner(std::int32_t team)
{
    for (std::int32_t j = 0; j < kPlayers; ++j) {
        // The alive flags are rewritten along with the results, so mGetResult and a later
        // mCheckWinner agree with the declared winner.
        fAlive[j] = j == team ? 1 : 0;
        gScriptInterface.mSetTeamResult(j, j == team ? kResultWon : kResultLost);
    }
}

void tPostRecord::mCheckWinner()
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    std::int32_t alive = 0;
    std::int32_t last = -1;
    for (std::int32_t t = 0; t < kPlayers; ++t) {
        // The record starts with all four slots alive, so empty ones are struck out first. With
        // only teams 0 and 1 present, losing team 1 leaves alive at 1 and last at 0.
        if (!roster->mGetTeam(t)) {
            fAlive[t] = 0;
        }
        if (fAlive[t]) {
            ++alive;
            last = t;
        }
    }
    if (alive == 1) {
        gScriptInterface.mSetTeamResult(last, kResultWon);
    }
    for (std::int32_t t = 0; t < kPlayers && roster->mGetTeam(t); ++t) {
        // Contacts alone do not win: mOnLoss sets the left flag only when a team's last active
        // ship disengages.
        if (fContacts[t] >= fPostCount && fLeftSystem[t]) {
            mDeclareWinner(t);
            return;
        }
    }
}

bool tCommonTeam::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    const bool created = mRequestRecordShip(*this, *record,
                                            {.fClass = &typeid(tCommonShip1),
                                             .fStartSlot = record->fTeamIndex + 2,
                                             .fCustomID = *gNextShipID,
                                             .fFlags = kShipFlagsFleet});
    // The number advances even when the request fails, so a failed request still uses up an ID.
    ++*gNextShipID;
    return created;
}

void tCommonTeam::mOnDebrief(std::int32_t level)
{
    mSetDebrief(*this, kDebrief, level);
}

void tCommonTeamBaseState::mOnEnter()
{
    if (fOwnerT && fRoster) {
        // fPostCount is 0 until the posts team has drawn it, so this text depends on that draw
        // coming first.
        const std::string briefing = "There are a total of " + std::to_string(gPostRecord->fPostCount) +
                                     " posts with which to communicate.\n\n";
        fRoster->mShowTextRaw(fOwnerT->mGetIndex(), briefing.c_str(), kTextReport, nullptr);
    }
}

void tCommonBaseVictoryState::mOnLoss(const tShipInfo* ship, eLoss loss)
{
    if (!ship || !fRoster || !fTeam) {
        return;
    }
    const std::int32_t owner = ship->mGetOwnerTeam();
    if (!fRoster->mGetTeam(owner)) {
        return;
    }
    if (ship->mGetCustomID() >= 0 && ship->mGetCustomID() <= kLastCountedID) {
        const std::int32_t own = fTeam->mGetIndex();
        // The loss kind is the array index, so eLoss and both text arrays must keep the same
        // order: kDisengaged is 2 and picks 26 or 31.
        fRoster->mShowText(own, owner == own ? kOwnLossText[loss] : kOtherLossText[loss], kTextReport,
                           nullptr);
        // A captured ship is lost to the team that had it, not to its new owner.
        const std::int32_t loser = loss == kCaptured ? ship->mGetStartTeam() : owner;
        const tTeamInfo* losing = fRoster->mGetTeam(loser);
        if (losing && losing->mCountActiveOwnedShips() == 0) {
            if (loss == kDisengaged) {
                gPostRecord->mSetLeftSystem(loser, true);
            }
            // With 9 posts, a team with 9 contacts wins when its last ship disengages; with 8, or
            // if that ship is destroyed or captured, it is out.
            if (loss == kDisengaged && gPostRecord->mGetContacts(loser) >= gPostRecord->fPostCount) {
                gPostRecord->mDeclareWinner(loser);
            } else {
                if (loser == own) {
                    fRoster->mShowText(loser, kEliminatedText, kTextAnnouncement, nullptr);
                }
                gPostRecord->mSetAlive(loser, false);
                gScriptInterface.mSetTeamResult(loser, kResultLost);
            }
        }
    }
    // Runs last, once the record shows this loss, so a sole survivor is found at once.
    gPostRecord->mCheckWinner();
}

void tCommonBaseVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    mOnLoss(ship, kDestroyed);
}

void tCommonBaseVictoryState::mOnShipCaptured(tShipInfo* ship)
{
    mOnLoss(ship, kCaptured);
}

void tCommonBaseVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    mOnLoss(ship, kDisengaged);
}

void tCommonBaseVictoryState::mOnTeamLeft(std::int32_t /*a0*/, std::int32_t leavingTeam)
{
    if (fRoster && fRoster->mGetTeam(leavingTeam)) {
        // Only the alive flag changes; the left flag is not set, so leaving this way does not
        // complete a contact win.
        gPostRecord->mSetAlive(leavingTeam, false);
        gPostRecord->mCheckWinner();
    }
}

std::int32_t tCommonBaseVictoryState::mGetResult(std::int32_t team)
{
    if (!fRoster || !fRoster->mGetTeam(team)) {
        return 2;
    }
    return gPostRecord->mIsAlive(team) ? 1 : 3;
}
