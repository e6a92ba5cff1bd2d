// The monster hunt's record, teams, monster and victory rules.
#include "Arena09Teams.h"

#include "QuietMonster.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Team/TeamRoster.h"

using namespace nArena;

// Runs the monster hunt from the monster's arrival to the result. The monster team's state starts
// a timer on entry; when it fires, the state announces the monster, averages the side votes and
// requests a ship under the resulting design key. Losses and departures arrive through the victory
// states, update the shared gMonsterHuntRecord and finish with its end check, which hands out the
// results. The level of a team is read from the same record. Custom ids tell the ships apart: 0 to
// 2 for human ships, 3 for the monster.
REGISTER_CLASS_ALLOCATOR(tTeam1);
REGISTER_CLASS_ALLOCATOR(tTeam2);
REGISTER_CLASS_ALLOCATOR(tPlayerShip);
REGISTER_CLASS_ALLOCATOR(tMonster);
REGISTER_CLASS_ALLOCATOR(tTeam1BaseVictory);
REGISTER_CLASS_ALLOCATOR(tTeam2BaseVictory);

tBattleScoped<tMonsterHuntRecord> gMonsterHuntRecord;
const tDebriefTexts kArena09Debrief = mTwoTeamDebrief(7, 8, 9, 10);

namespace {

constexpr std::int32_t kLastHumanID = 2;
// Has to stay above kLastHumanID: mOnHuntLoss tests the human range first, so an id inside it
// would never count as the monster.
constexpr std::int32_t kMonsterID = 3;
constexpr std::int32_t kMonsterSlot = 6;  // letter M
constexpr std::int32_t kOrdinaryTimer = 4;
constexpr std::int32_t kCancelTimer = 5;
constexpr float kMonsterDelay = 5.0f;
constexpr std::int32_t kSpectateText = 5;
constexpr std::int32_t kMonsterAnnounced = 6;
constexpr std::int32_t kSideVotes = 3;  // sides A, B and C vote 1, 2 and 3
const char* const kMonsterKinds[] = {"RG", "PX", "HS", "HG", "GW", "VC"};
constexpr std::int32_t kMonsterKindCount = 6;

const tTeam1* mHumanTeam(const tTeamRoster& roster, std::int32_t index)
{
    // The cast gives null for an empty slot as well as for a team of the other class, so testing
    // the pointer is enough to tell the role.
    return dynamic_cast<const tTeam1*>(roster.mGetTeam(index));
}

const tTeam2* mMonsterTeam(const tTeamRoster& roster, std::int32_t index)
{
    return dynamic_cast<const tTeam2*>(roster.mGetTeam(index));
}

}  // namespace

void tMonsterHuntRecord::mCheckEnd() const
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    bool humansInPlay = false;
    for (std::int32_t i = 0; i < tTeamRoster::kSlots; ++i) {
        const tTeam1* human = mHumanTeam(*roster, i);
        humansInPlay = humansInPlay || (human && mOwnsShipInPlay(*human));
    }
    // fMonsterKilled starts at 0, so the seconds before the monster exists do not count as a win.
    // If the monster is gone and no human ship is left either, the flag decides below and the
    // humans win.
    if (!fMonsterKilled && humansInPlay) {
        return;
    }
    // The monster's team is the team on side D wherever the host puts it, the human teams those
    // on sides A to C.
    for (std::int32_t i = 0; i < tTeamRoster::kSlots; ++i) {
        if (mHumanTeam(*roster, i)) {
            gScriptInterface.mSetTeamResult(i, fMonsterKilled ? kResultWon : kResultLost);
        } else if (mMonsterTeam(*roster, i)) {
            gScriptInterface.mSetTeamResult(i, fMonsterKilled ? kResultLost : kResultWon);
        }
    }
}

std::string mMonsterKey(std::int32_t kind, float vote)
{
    // Out-of-range kinds are clamped, so -1 gives "RG" and 9 gives "VC".
    const std::int32_t k = kind < 0 ? 0 : kind >= kMonsterKindCount ? kMonsterKindCount - 1 : kind;
    // Votes of exactly 1.5 and 2.5 both fall to "L". Kind 2 with a vote of 2.0 gives "M-HSL".
    const char* size = vote < 1.5f ? "S" : vote > 2.5f ? "M" : "L";
    return std::string("M-") + kMonsterKinds[k] + size;
}

float mMonsterVote(const tTeamRoster& roster)
{
    // Starting from one vote of 2 also keeps the divisor above zero: an empty roster gives 2.0. A
    // single team cannot move the size off "L", since A alone gives 3 / 2 = 1.5 and C alone 5 / 2
    // = 2.5; two teams on C give 8 / 3, about 2.67, and so "M".
    float sum = 2.0f;
    std::int32_t count = 1;
    for (std::int32_t i = 0; i < kRecordTeams; ++i) {
        const tTeamInfo* team = roster.mGetTeam(i);
        if (!team) {
            continue;
        }
        ++count;
        const std::int32_t side = team->mGetSide();
        sum += side >= 0 && side < kSideVotes ? static_cast<float>(side + 1) : 0.0f;
    }
    return sum / static_cast<float>(count);
}

bool tTeam1::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    // Four records get the ids 0, 1, 2 and 2. Without the cap the fourth would get 3, and
    // mOnHuntLoss would take its loss for the monster's.
    const std::int32_t customID = fRecords < kLastHumanID ? fRecords : kLastHumanID;
    ++fRecords;
    return mRequestRecordShip(*this, *record,
                              {.fClass = &typeid(tPlayerShip),
                               .fStartSlot = record->fTeamIndex,
                               .fCustomID = customID,
                               .fFlags = kShipFlagsFlagship});
}

void tTeam2BaseState::mOnEnter()
{
    mRequestTimer(kOrdinaryTimer, kMonsterTimer, kMonsterDelay);
}

void tTeam2BaseState::mOnTimer(std::int32_t timerID)
{
    if (timerID != kMonsterTimer || !fOwnerT || !fRoster) {
        return;
    }
    fOwnerT->mRequestTimer(kCancelTimer, kMonsterTimer, 0.0f, -1);
    for (std::int32_t team = 0; team < kRecordTeams; ++team) {
        fRoster->mShowText(team, kMonsterAnnounced, kTextAnnouncement, nullptr);
    }
    // The vote is taken when the timer fires, so it counts the teams the roster holds at that
    // moment.
    const float vote = mMonsterVote(*fRoster);
    const std::string key = mMonsterKey(fRoster->mRandom(0, kMonsterKindCount - 1), vote);
    fOwnerT->mRequestShips({.fClass = &typeid(tMonster),
                            .fDesign = key.c_str(),
                            .fStartSlot = kMonsterSlot,
                            .fCustomID = kMonsterID,
                            .fFlags = kShipFlagsFleet});
}

void mOnHuntLoss(const tTeamRoster* roster, const tShipInfo* ship, eLoss loss)
{
    if (!ship || !roster || !roster->mGetTeam(0)) {
        return;
    }
    const std::int32_t customID = ship->mGetCustomID();
    const std::int32_t loser = mLosingTeam(*ship, loss);
    // Every team's victory state sees the loss; the card goes out with the first one that counts it.
    if (customID >= 0 && customID <= kLastHumanID) {
        // The order of the tests matters: the flag may be set only once the team has no active
        // ship, and the result of mSet then lets a single report through to the text.
        if (mHasNoActiveShip(*roster, loser) && gMonsterHuntRecord->fTeamOut.mSet(loser)) {
            roster->mShowText(loser, kSpectateText, kTextAnnouncement, nullptr);
        }
    } else if (customID == kMonsterID && !gMonsterHuntRecord->fMonsterKilled) {
        gMonsterHuntRecord->fMonsterKilled = 1;
        roster->mShowText(loser, kSpectateText, kTextAnnouncement, nullptr);
    }
    // Ships with other ids and repeated reports get here too; the check works from the record and
    // the roster, so repeating it on the same state sets the same results.
    gMonsterHuntRecord->mCheckEnd();
}

void mOnHuntTeamLeft(const tTeamRoster* roster, std::int32_t team)
{
    if (!roster || !roster->mGetTeam(team)) {
        return;
    }
    if (mMonsterTeam(*roster, team)) {
        bool monsterStays = false;
        for (std::int32_t i = 0; i < tTeamRoster::kSlots; ++i) {
            const tTeam2* monster = mMonsterTeam(*roster, i);
            // The leaving team is scanned as well, so it stops counting only if its own mHasLeft
            // is already true.
            monsterStays = monsterStays || (monster && !monster->mHasLeft());
        }
        // When another monster team stays, the flag keeps its value, so an earlier kill is not
        // undone.
        gMonsterHuntRecord->fMonsterKilled = monsterStays ? gMonsterHuntRecord->fMonsterKilled : 1;
    }
    gMonsterHuntRecord->mCheckEnd();
}

std::int32_t mHuntLevel(const tTeamRoster* roster, std::int32_t team)
{
    const bool killed = gMonsterHuntRecord->fMonsterKilled != 0;
    if (roster && mMonsterTeam(*roster, team)) {
        return killed ? 3 : 1;
    }
    if (roster && mHumanTeam(*roster, team)) {
        // fTeamOut affects only this level: a team that was out when the monster fell gets 4 here,
        // yet mCheckEnd still gives it kResultWon.
        return !killed ? 3 : gMonsterHuntRecord->fTeamOut.mIsSet(team) ? 4 : 1;
    }
    return 2;
}
