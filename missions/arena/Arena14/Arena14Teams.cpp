// The team assault's record, teams, ships and victory rules.
#include "Arena14Teams.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Interface/TeamRecord.h"
#include "Script/StandardRandom.h"
#include "Team/TeamRoster.h"

using namespace nAssault;

// Sets up the teams and ships of a battle between two sides with a starbase each, and decides
// which side has won. mAddTeamAssaultTeam counts every team it creates in gTeamAssaultRecord;
// mCreateSideShips reads those counts, so the teams must exist before mCreateShips runs. Both
// sides go through the same helpers, which take their differences from the constants kAttackers
// and kDefenders. When a starbase is destroyed, tBaseVictoryState marks it in the same record,
// whose mCheckEnd hands out the results and whose mLevel rates a team.
REGISTER_CLASS_ALLOCATOR(tAttackTeam);
REGISTER_CLASS_ALLOCATOR(tDefendTeam);
REGISTER_CLASS_ALLOCATOR(tAttackShip);
REGISTER_CLASS_ALLOCATOR(tDefendShip);
REGISTER_CLASS_ALLOCATOR(tStarbase);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

tBattleScoped<tTeamAssaultRecord> gTeamAssaultRecord;
// Indexes into kMissionTexts: mLevel's 1 for the winners leads to text 6 and its 3 for the losers
// to text 7; 8 is for a team that left and 9 for any other level, such as 2.
const nArena::tDebriefTexts kArena14Debrief = nArena::mTwoTeamDebrief(6, 7, 8, 9);

namespace {

constexpr std::int32_t kDefenseTeam = 4;
constexpr std::int32_t kAttackTeamIndex = 5;
constexpr std::int32_t kJudgedTeams = 6;  // teams 0..5 get results
constexpr std::int32_t kFillUpHullClass = 3;
// Slots count on from the letter G, so 6 is M, 8 is O and 12 is S.
constexpr std::int32_t kAttackStarbaseSlot = 6;      // M
constexpr std::int32_t kAttackReplacementSlot = 8;   // O
constexpr std::int32_t kDefendReplacementSlot = 12;  // S
// Bounds both the random draw in mAddTeamAssaultTeam and the lookup in kDesigns; raising it
// without adding designs would read past that table.
constexpr std::int32_t kDrawnRaces = 8;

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
    // With both flags set the attackers win, because only the defenders' flag is looked at here.
    const std::int32_t winners = fDefendBaseLost ? kAttackSide : kDefendSide;
    for (std::int32_t i = 0; i < kJudgedTeams; ++i) {
        const tTeamInfo* team = roster->mGetTeam(i);
        // A team that already has a result keeps it, so the method can be called again after every
        // later loss.
        if (team && team->mGetResult() == 0) {
            gScriptInterface.mSetTeamResult(i, team->mGetSide() == winners ? nArena::kResultWon
                                                                           : nArena::kResultLost);
        }
    }
}

std::int32_t tTeamAssaultRecord::mLevel(std::int32_t index) const
{
    // The first value is for the attackers, the second for the defenders: with only the defenders'
    // starbase lost, an attacking team gets 1 and a defending team 3.
    return mSideLevel(index, fDefendBaseLost ? 1 : 3, fAttackBaseLost ? 1 : 3);
}

const char* mTeamAssaultStarbase(std::int32_t race)
{
    // Ordered by race: 2 gives "J-SB", while -1 or 8 fails the range test and gives "W-SB".
    static const char* const kDesigns[] = {"V-SB", "T-SB", "J-SB", "D-SB", "E-SB", "U-SB", "Q-SB", "Z-SB"};
    return race >= 0 && race < kDrawnRaces ? kDesigns[race] : "W-SB";
}

// ---- Teams and ships ----------------------------------------------------------------------------

namespace {

// What tells the two sides' teams and ships apart.
struct tSide {
    std::int32_t fSide;
    std::int32_t fOtherSide;
    // A pointer to a member, not a number: the count is read from the record when ships are
    // created, so it is current even though the tSide constants are set up earlier.
    std::int32_t tTeamAssaultRecord::*fTeams;       // the side's teams in the record
    std::int32_t tTeamAssaultRecord::*fOtherTeams;  // the other side's
    const std::type_info* fShipClass;
    // Keeps the sides' slots apart: the attackers use the ship or team number as it is, the
    // defenders add kDefendSlots to it.
    std::int32_t fSlotOffset;  // of the side's generated and host-supplied ships
    std::int32_t fBaseTeam;    // the side's computer team, which brings the starbase
    std::int32_t fBaseSlot;
    std::int32_t fBaseID;
    std::int32_t fReplacementSlot;  // where a lost ship comes back
};

const tSide kAttackers = {.fSide = kAttackSide,
                          .fOtherSide = kDefendSide,
                          .fTeams = &tTeamAssaultRecord::fAttackTeams,
                          .fOtherTeams = &tTeamAssaultRecord::fDefendTeams,
                          .fShipClass = &typeid(tAttackShip),
                          .fSlotOffset = 0,
                          .fBaseTeam = kAttackTeamIndex,
                          .fBaseSlot = kAttackStarbaseSlot,
                          .fBaseID = kAttackStarbaseID,
                          .fReplacementSlot = kAttackReplacementSlot};
const tSide kDefenders = {.fSide = kDefendSide,
                          .fOtherSide = kAttackSide,
                          .fTeams = &tTeamAssaultRecord::fDefendTeams,
                          .fOtherTeams = &tTeamAssaultRecord::fAttackTeams,
                          .fShipClass = &typeid(tDefendShip),
                          .fSlotOffset = kDefendSlots,
                          .fBaseTeam = kDefenseTeam,
                          .fBaseSlot = kStarbaseSlot,
                          .fBaseID = kStarbaseID,
                          .fReplacementSlot = kDefendReplacementSlot};

// A side's team alone on its side against several teams: one generated ship for each of the other
// side's teams beyond the first, each worth the other side's value shared by its teams. The side's
// computer team then brings the starbase, of the race of the side's first team.
template <class tTeam>
void mCreateSideShips(tTeam& team, const tSide& side)
{
    const tTeamRoster* roster = mRoster();
    if (!roster) {
        return;
    }
    const std::int32_t race = mLowestRaceOfSide(*roster, side.fSide);
    const std::int32_t others = (*gTeamAssaultRecord).*side.fOtherTeams;
    const bool baseTeam = team.mGetIndex() == side.fBaseTeam;
    // The test for more than one opponent also keeps the division below away from zero. One
    // attacking team against three defending teams worth 9000 together gets a budget of 9000 / 3 =
    // 3000 and, with j at 0 and 1, two ships on slots 0 and 1.
    if ((*gTeamAssaultRecord).*side.fTeams == 1 && others > 1) {
        const std::int32_t budget = mSideValue(*roster, side.fOtherSide) / others;
        for (std::int32_t j = 0; j < others - 1; ++j) {
            // The computer team's generated ships are given the side's race explicitly, the same
            // one its starbase gets; another team passes kTeamRace.
            team.mRequestFillUpShip(*side.fShipClass, budget, kFillUpHullClass, j + side.fSlotOffset,
                                    baseTeam ? race : kTeamRace);
        }
    }
    // Stands outside the test above, so the starbase comes whatever the team counts are. Its
    // custom id is what tBaseVictoryState recognises when it is destroyed.
    if (baseTeam) {
        team.mRequestShips({.fClass = &typeid(tStarbase),
                            .fDesign = mTeamAssaultStarbase(race),
                            .fStartSlot = side.fBaseSlot,
                            .fCustomID = side.fBaseID,
                            .fFlags = kShipFlagsFleet});
    }
}

// The ship of a host ship record, on the slot of the record's team; the computer team takes none.
template <class tTeam>
bool mAddSideShip(tTeam& team, const tSide& side, const tShipRecord* record)
{
    if (!record || team.mGetIndex() == side.fBaseTeam) {
        return false;
    }
    // A record of team 2 lands on slot 2 for the attackers and on kDefendSlots + 2 for the
    // defenders.
    team.mRequestRecordedShip(*side.fShipClass, *record, record->fTeamIndex + side.fSlotOffset);
    return true;
}

// A ship's own loss: destroyed, it comes back at the side's replacement letter; disengaged, it is
// taken out of play.
void mOnOwnShipDestroyed(const tShipInfo* own, tShipInfo* ship, const tSide& side)
{
    if (mIsOwnShip(own, ship)) {
        mRequestComeback(*ship, *side.fShipClass, side.fReplacementSlot);
    }
}

void mOnOwnShipDisengaged(const tShipInfo* own, tShipInfo* ship)
{
    if (mIsOwnShip(own, ship)) {
        ship->mRemoveFromPlay();
    }
}

}  // namespace

void tAttackTeam::mCreateShips()
{
    mCreateSideShips(*this, kAttackers);
}

bool tAttackTeam::mAddShipFromRecord(const tShipRecord* record)
{
    return mAddSideShip(*this, kAttackers, record);
}

void tDefendTeam::mCreateShips()
{
    mCreateSideShips(*this, kDefenders);
}

bool tDefendTeam::mAddShipFromRecord(const tShipRecord* record)
{
    return mAddSideShip(*this, kDefenders, record);
}

void tAttackShipBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    mOnOwnShipDestroyed(fOwnerT, ship, kAttackers);
}

void tAttackShipBaseState::mOnShipDisengaged(tShipInfo* ship)
{
    mOnOwnShipDisengaged(fOwnerT, ship);
}

void tDefendShipBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    mOnOwnShipDestroyed(fOwnerT, ship, kDefenders);
}

void tDefendShipBaseState::mOnShipDisengaged(tShipInfo* ship)
{
    mOnOwnShipDisengaged(fOwnerT, ship);
}

// ---- Victory -------------------------------------------------------------------------------------

void tBaseVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    // Only the condition of the ship's owning team goes on, so the conditions of the other teams
    // do not record the same loss again.
    if (!ship || !fRoster || !fTeam || fRoster->mGetTeam(ship->mGetOwnerTeam()) != fTeam) {
        return;
    }
    // A ship with neither id leaves both flags alone, and mCheckEnd then returns at once unless a
    // starbase fell earlier.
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
    // Rests on the shared record alone, so the conditions of all teams give the same level for the
    // same team.
    return gTeamAssaultRecord->mLevel(team);
}

// ---- Teams by side -------------------------------------------------------------------------------

void mAddTeamAssaultTeam(tTeamRoster& roster, const tTeamRecord& record)
{
    if (record.fSide != kAttackSide && record.fSide != kDefendSide) {
        return;
    }
    std::int32_t race = record.fRace;
    // These values name no definite race, so one is drawn: 13 from the generator gives 13 % 8 = 5.
    if (race == -2 || race == -1 || race == kTeamRace) {
        race = nStandardRandom::mNext() % kDrawnRaces;
    }
    const bool defender = record.fSide == kDefendSide;
    if (roster.mCreateTeam(record.fTeamIndex, record.fSide, race, record.fHuman != 0,
                           defender ? &typeid(tDefendTeam) : &typeid(tAttackTeam))) {
        // Counted only once the team exists, because mCreateSideShips compares this number with 1
        // and divides by it. The conditional yields the field itself, so the increment reaches the
        // record.
        ++(defender ? gTeamAssaultRecord->fDefendTeams : gTeamAssaultRecord->fAttackTeams);
    }
}
