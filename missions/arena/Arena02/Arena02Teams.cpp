// The puck game's record, teams, ships, goal check and victory rules.
#include "Arena02Teams.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/MissionData.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Interface/TeamRecord.h"
#include "Script/StandardRandom.h"
#include "Team/TeamRoster.h"

#include <cstdio>

using namespace nPuck;

// The team and ship classes that this file requests by typeid are registered here, together with
// the victory classes.
REGISTER_CLASS_ALLOCATOR(tTeam1);
REGISTER_CLASS_ALLOCATOR(tTeam2);
REGISTER_CLASS_ALLOCATOR(tStarbaseTeam);
REGISTER_CLASS_ALLOCATOR(tPuckTeam);
REGISTER_CLASS_ALLOCATOR(tTeam1Ship);
REGISTER_CLASS_ALLOCATOR(tTeam2Ship);
REGISTER_CLASS_ALLOCATOR(tPuck);
REGISTER_CLASS_ALLOCATOR(tStarbase);
REGISTER_CLASS_ALLOCATOR(tTeam1BaseVictory);
REGISTER_CLASS_ALLOCATOR(tTeam2BaseVictory);
REGISTER_CLASS_ALLOCATOR(tStarbaseTeamBaseVictory);

// The state shared by the classes below: the goal timer writes goals and protection, the
// starbase's events write the winner marks, and mCheckEnd and mLevel read them.
tBattleScoped<tPuckGameRecord> gPuckGameRecord;
const nArena::tDebriefTexts kArena02Debrief = nArena::mTwoTeamDebrief(10, 11, 12, 13);

namespace {

constexpr std::int32_t kSideTeams = 8;    // teams 0..7 are the sides' and get results
constexpr std::int32_t kPlayerTeams = 6;  // teams 0..5 count in a side's value and see the score
constexpr std::int32_t kFillUpHullClass = 6;
// Slots count letters from G, the first start letter: M is 6 letters on, Q 10 and Z 19. They must
// agree with the letters set in mFillCatalogue.
constexpr std::int32_t kBaseSlotA = 6;       // M
constexpr std::int32_t kBaseSlotB = 19;      // Z
constexpr std::int32_t kPuckSlot = 10;       // Q
constexpr std::int32_t kComebackSlotA = 8;   // O
constexpr std::int32_t kComebackSlotB = 12;  // S
// Also the number of entries in mStarbaseDesign's table, so the two must change together.
constexpr std::int32_t kDrawnRaces = 8;
constexpr std::int32_t kRepairKind = 12;
constexpr float kRepairValue = 100.0f;
constexpr std::int32_t kDamagedEvents = 0x80;
constexpr std::int32_t kTowOrder = 7;

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

// The first ship of team `index`, none when the team or its ship is missing.
tShipInfo* mFirstShip(const tTeamRoster& roster, std::int32_t index)
{
    const tTeamInfo* team = roster.mGetTeam(index);
    return team ? team->mGetShipAt(1) : nullptr;
}

// The race of the first team among 0..7 on `side`, -1 when there is none.
std::int32_t mFirstRaceOfSide(const tTeamRoster& roster, std::int32_t side)
{
    // The lowest team index wins, so a player's team among 0 to 5 decides before the computer
    // teams 6 and 7.
    for (std::int32_t i = 0; i < kSideTeams; ++i) {
        const tTeamInfo* team = roster.mGetTeam(i);
        if (team && team->mGetSide() == side) {
            return team->mGetRace();
        }
    }
    return -1;
}

// The score line, text 6 with both sides' goals, to every existing team among 0..5.
void mShowScore(const tTeamRoster& roster)
{
    if (kScoreLine >= kMissionTextCount) {
        return;
    }
    char line[128];
    // The mission text is itself the format, so it must hold two integer conversions, side A's
    // goals first. A longer line is cut to 127 characters.
    std::snprintf(line, sizeof(line), kMissionTexts[kScoreLine], gPuckGameRecord->fGoalsA,
                  gPuckGameRecord->fGoalsB);
    for (std::int32_t team = 0; team < kPlayerTeams; ++team) {
        if (roster.mGetTeam(team)) {
            roster.mShowTextRaw(team, line, kTextReport, nullptr);
        }
    }
}

// A ship of the state's own that disengaged is taken out of play.
void mRemoveWhenOwn(const tShipInfo* own, tShipInfo* ship)
{
    if (nAssault::mIsOwnShip(own, ship)) {
        ship->mRemoveFromPlay();
    }
}

// One goal for the side whose goals are `goals`: at the third the conceded starbase (team
// `concededTeam`) is no longer repaired and is taken out of play; the puck goes out of play on the
// authoritative side, to come back on Q.
void mScore(std::int32_t& goals, std::uint8_t& concededProtected, tShipInfo& conceded, tShipInfo& puck)
{
    ++goals;
    if (goals >= kGoalsToWin) {
        // Protection ends before the base is removed, so a damage event from here on no longer
        // makes mOnShipDamaged refill its stores.
        concededProtected = 0;
        conceded.mRemoveFromPlay();
    }
    // The goal is counted wherever the check runs; the authority alone removes the puck.
    if (gScriptInterface.mHasAuthority()) {
        puck.mRemoveFromPlay();
    }
}

}  // namespace

const char* nPuck::mStarbaseDesign(std::int32_t race)
{
    static const char* const kDesigns[] = {"V-SB", "T-SB", "J-SB", "D-SB", "E-SB", "U-SB", "W-SB", "Z-SB"};
    // Race -1, which mFirstRaceOfSide gives for a side without teams, and races from 8 up fall
    // back to W-SB instead of indexing outside the table.
    return race >= 0 && race < kDrawnRaces ? kDesigns[race] : "W-SB";
}

// Turns the winner marks into results for teams 0 to 7. It does nothing until a mark is set, and
// it passes over teams that already have a result, so several handlers may call it for the same
// event. If both marks are set, side B counts as the winner.
void tPuckGameRecord::mCheckEnd() const
{
    const tTeamRoster* roster = mRoster();
    if (!roster || !(fSideBWon || fSideAWon)) {
        return;
    }
    const std::int32_t winners = fSideBWon ? kSideB : kSideA;
    for (std::int32_t i = 0; i < kSideTeams; ++i) {
        const tTeamInfo* team = roster->mGetTeam(i);
        if (team && team->mGetResult() == 0) {
            gScriptInterface.mSetTeamResult(i, team->mGetSide() == winners ? nArena::kResultWon
                                                                           : nArena::kResultLost);
        }
    }
}

// Grades a team from 0 to 4: 0 for a win without a goal conceded, 1 for a win with one, 3 for a
// side that has not won but has scored, 4 for one that has not scored. A missing team or one of
// another side gets 2. If A wins by 3 to 1, A's teams get 1 and B's get 3.
std::int32_t tPuckGameRecord::mLevel(std::int32_t index) const
{
    const tTeamRoster* roster = mRoster();
    const tTeamInfo* team = roster ? roster->mGetTeam(index) : nullptr;
    if (!team || (team->mGetSide() != kSideA && team->mGetSide() != kSideB)) {
        return 2;
    }
    const bool sideA = team->mGetSide() == kSideA;
    const bool won = sideA ? fSideAWon : fSideBWon;
    if (won) {
        return (sideA ? fGoalsB : fGoalsA) > 0 ? 1 : 0;
    }
    return (sideA ? fGoalsA : fGoalsB) > 0 ? 3 : 4;
}

// ---- Side teams ----------------------------------------------------------------------------------

template <std::int32_t kSide, class tShip, std::int32_t kSlotOffset, class S, class V>
void tSideTeamOf<kSide, tShip, kSlotOffset, S, V>::mCreateShips()
{
    // Evens out a game of one team against several. The lone team gets one extra ship for each
    // opposing team beyond the first, each with the opponents' average value as its budget:
    // against three teams worth 3000 together, it asks for two ships of 1000. The check for fewer
    // than two opponents also keeps the division below from a zero divisor.
    const tTeamRoster* roster = mRoster();
    const std::int32_t others = kSide == kSideA ? gPuckGameRecord->fTeamsB : gPuckGameRecord->fTeamsA;
    if (!roster || mOwnTeams() != 1 || others < 2) {
        return;
    }
    const std::int32_t budget = nAssault::mSideValue(*roster, 1 - kSide, kPlayerTeams) / others;
    for (std::int32_t i = 0; i < others - 1; ++i) {
        this->mRequestShips({.fClass = &typeid(tShip),
                             .fValueBudget = budget,
                             .fMinHullClass = kFillUpHullClass,
                             .fMaxHullClass = kFillUpHullClass,
                             .fGeneration = nAssault::kEra,
                             .fStartSlot = i + kSlotOffset,
                             .fCustomID = kSideShipID,
                             .fFlags = kShipFlagsFleet});
    }
}

template <std::int32_t kSide, class tShip, std::int32_t kSlotOffset, class S, class V>
bool tSideTeamOf<kSide, tShip, kSlotOffset, S, V>::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record || this->mGetIndex() == kComputerTeam) {
        return false;
    }
    // The team's index picks the start: on side A, whose offset is 0, team 2 starts in slot 2.
    // Side B adds its offset to reach its own starts.
    return nArena::mRequestRecordShip(*this, *record,
                                      {.fClass = &typeid(tShip),
                                       .fStartSlot = record->fTeamIndex + kSlotOffset,
                                       .fCustomID = kSideShipID,
                                       .fFlags = kShipFlagsFleet});
}

template <std::int32_t kSide, class tShip, std::int32_t kSlotOffset, class S, class V>
void tSideTeamOf<kSide, tShip, kSlotOffset, S, V>::mStart()
{
    tTeamInfo::mStart();
    tShipInfo* first = this->mGetShipAt(1);
    if (this->mIsHuman() && first) {
        first->mMakePlayerShip();
    }
    // Each side team's start sends orders to the computer teams of both sides, not just its own.
    // While the puck or a base is still missing the orders are skipped, and a later start or the
    // goal timer sends them.
    if (const tTeamRoster* roster = mRoster()) {
        mSendTowOrders(*roster);
    }
}

// The member bodies above are in this source file, so both sides' versions must be instantiated
// here for other files to link against them.
template class nPuck::tSideTeamOf<kSideA, tTeam1Ship, 0, tTeam1BaseState, tTeam1BaseVictory>;
template class nPuck::tSideTeamOf<kSideB, tTeam2Ship, nAssault::kDefendSlots, tTeam2BaseState,
                                  tTeam2BaseVictory>;

void nPuck::mSendTowOrders(const tTeamRoster& roster)
{
    const tShipInfo* puck = mFirstShip(roster, kPuckTeam);
    if (!puck) {
        return;
    }
    for (std::int32_t i = 0; i < kSideTeams; ++i) {
        const tTeamInfo* team = roster.mGetTeam(i);
        if (!team || team->mIsHuman() || (team->mGetSide() != kSideA && team->mGetSide() != kSideB)) {
            continue;
        }
        // The target is the opponents' starbase, because a side scores by bringing the puck there.
        const tShipInfo* base = mFirstShip(roster, team->mGetSide() == kSideA ? kBaseTeamB : kBaseTeamA);
        if (!base) {
            continue;
        }
        std::int32_t column = 0;
        std::int32_t row = 0;
        // The order carries the base's cell as it is now, not the base itself, so a base that
        // moves is followed only when the orders are sent again.
        base->mQueryCell(column, row);
        // Ships are numbered from 1 and the first null ends the list. A ship out of play is passed
        // over without ending it.
        for (std::int32_t n = 1; tShipInfo* ship = team->mGetShipAt(n); ++n) {
            if (ship->mIsInPlay()) {
                ship->mOrder5(puck, column, row, kTowOrder);
            }
        }
    }
}

// ---- Starbases and the puck ----------------------------------------------------------------------

void tStarbaseTeam::mCreateShips()
{
    const tTeamRoster* roster = mRoster();
    if (!roster || (mGetSide() != kBaseSideA && mGetSide() != kBaseSideB)) {
        return;
    }
    const bool sideA = mGetSide() == kBaseSideA;
    // The design follows the race of the side the base belongs to, not the base team's own race,
    // so the side's teams must be in the roster before this runs.
    const char* design = mStarbaseDesign(mFirstRaceOfSide(*roster, sideA ? kSideA : kSideB));
    mRequestShips({.fClass = &typeid(tStarbase),
                   .fDesign = design,
                   .fStartSlot = sideA ? kBaseSlotA : kBaseSlotB,
                   .fCustomID = sideA ? kBaseAID : kBaseBID,
                   .fFlags = kShipFlagsFleet});
}

void tPuckTeam::mCreateShips()
{
    mRequestShips({.fClass = &typeid(tPuck),
                   .fDesign = "N-PUCK",
                   .fStartSlot = kPuckSlot,
                   .fCustomID = kPuckID,
                   .fFlags = kShipFlagsFleet});
}

void tStarbase::mOnStart()
{
    mSubscribe(kDamagedEvents);
}

void tPuckTeamBaseState::mOnEnter()
{
    mRequestTimer(4, kGoalTimer, kCheckSeconds);
    // No distance has been measured yet, so both start far away and the first tick measures
    // instead of scoring.
    fDistanceA = kFarAway;
    fDistanceB = kFarAway;
}

void tPuckTeamBaseState::mOnTimer(std::int32_t timerID)
{
    if (timerID != kGoalTimer || !fRoster || !fOwnerT) {
        return;
    }
    // Nearness comes from the distances stored on an earlier tick, so a goal takes two ticks: one
    // measures the puck close to a base, the next scores. The scoring tick does not measure, so
    // the next goal can come two ticks later at the earliest.
    const bool nearB = mIsNear(fDistanceB);
    const bool nearA = mIsNear(fDistanceA);
    tShipInfo* baseA = mFirstShip(*fRoster, kBaseTeamA);
    tShipInfo* baseB = mFirstShip(*fRoster, kBaseTeamB);
    tShipInfo* puck = fOwnerT->mGetShipAt(1);
    if (!baseA || !baseB || !puck) {
        return;  // a game without its starbases or puck has no goals: the check stops
    }
    // The puck at B's base is a goal for A. This is tested first, so a puck near both bases gives
    // A the goal and B none.
    if (nearB) {
        mScore(gPuckGameRecord->fGoalsA, gPuckGameRecord->fBaseBProtected, *baseB, *puck);
    } else if (nearA) {
        mScore(gPuckGameRecord->fGoalsB, gPuckGameRecord->fBaseAProtected, *baseA, *puck);
    } else {
        fDistanceA = puck->mQueryDistanceToShip(baseA);
        fDistanceB = puck->mQueryDistanceToShip(baseB);
    }
    // Forgets the distances that gave the goal; otherwise the next tick would count the same
    // approach again.
    if (nearA || nearB) {
        fDistanceA = kFarAway;
        fDistanceB = kFarAway;
    }
    // The timer is asked for again on each tick until a side has its third goal; after that the
    // check ends. The tow orders are renewed with it, so ships that have come back into play get
    // theirs too.
    if (gPuckGameRecord->fGoalsA < kGoalsToWin && gPuckGameRecord->fGoalsB < kGoalsToWin) {
        fOwnerT->mRequestTimer(4, kGoalTimer, kCheckSeconds, -1);
        mSendTowOrders(*fRoster);
    }
}

// ---- Ships' states -------------------------------------------------------------------------------

void tTeam1ShipBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    // The handler can be told of other ships, so it acts on its own alone. The replacement has the
    // same class but starts at the comeback slot, not at the team's first start.
    if (nAssault::mIsOwnShip(fOwnerT, ship)) {
        nAssault::mRequestComeback(*ship, typeid(tTeam1Ship), kComebackSlotA);
    }
}

void tTeam1ShipBaseState::mOnShipDisengaged(tShipInfo* ship)
{
    mRemoveWhenOwn(fOwnerT, ship);
}

void tTeam2ShipBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    if (nAssault::mIsOwnShip(fOwnerT, ship)) {
        nAssault::mRequestComeback(*ship, typeid(tTeam2Ship), kComebackSlotB);
    }
}

void tTeam2ShipBaseState::mOnShipDisengaged(tShipInfo* ship)
{
    mRemoveWhenOwn(fOwnerT, ship);
}

void tPuckBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!nAssault::mIsOwnShip(fOwnerT, ship) || !fRoster) {
        return;
    }
    // The puck comes back on its starting slot. The score is shown here and not when the goal is
    // counted, so a puck destroyed without a goal shows the unchanged score too.
    nAssault::mRequestComeback(*ship, typeid(tPuck), kPuckSlot);
    mShowScore(*fRoster);
    if (gScriptInterface.mHasAuthority() &&
        (gPuckGameRecord->fGoalsA >= kGoalsToWin || gPuckGameRecord->fGoalsB >= kGoalsToWin)) {
        // Three goals alone give no result: mCheckEnd still waits for a winner mark, which is set
        // when a starbase is destroyed.
        gPuckGameRecord->mCheckEnd();
    }
}

void tPuckBaseState::mOnShipDisengaged(tShipInfo* ship)
{
    mRemoveWhenOwn(fOwnerT, ship);
}

void tStarbaseBaseState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/)
{
    if (!nAssault::mIsOwnShip(fOwnerT, ship)) {
        return;
    }
    const tTeamRoster* roster = mRoster();
    const tTeamInfo* owner = roster ? roster->mGetTeam(ship->mGetOwnerTeam()) : nullptr;
    // A missing roster or owner leaves -1, which matches neither base side, so nothing is
    // restored.
    const std::int32_t side = owner ? owner->mGetSide() : -1;
    // While its side's mark is set, each damage event is answered by setting the base's stores
    // again. The third goal against it clears the mark, and damage then stays.
    if ((side == kBaseSideA && gPuckGameRecord->fBaseAProtected) ||
        (side == kBaseSideB && gPuckGameRecord->fBaseBProtected)) {
        ship->mSetStoresFlag(kRepairKind, kRepairValue, 0);
    }
    // Subscribes again after each event handled, whether or not the base was protected, to go on
    // hearing of damage.
    ship->mSubscribe(kDamagedEvents);
}

void tStarbaseBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!nAssault::mIsOwnShip(fOwnerT, ship)) {
        return;
    }
    const tTeamRoster* roster = mRoster();
    const tTeamInfo* owner = roster ? roster->mGetTeam(ship->mGetOwnerTeam()) : nullptr;
    const std::int32_t side = owner ? owner->mGetSide() : -1;
    // The loser's base decides: when A's falls, B has won, and the other way round.
    if (side == kBaseSideA) {
        gPuckGameRecord->fSideBWon = 1;
    } else if (side == kBaseSideB) {
        gPuckGameRecord->fSideAWon = 1;
    }
    gPuckGameRecord->mCheckEnd();
}

void tStarbaseBaseState::mOnShipDisengaged(tShipInfo* ship)
{
    mRemoveWhenOwn(fOwnerT, ship);
}

// ---- Victory -------------------------------------------------------------------------------------

void tStarbaseTeamBaseVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    // Sets the same marks as the starbase's own state but knows the base by its custom ID, so it
    // needs neither roster nor owner. Whichever handler runs second sets a mark that is already
    // there.
    if (ship->mGetCustomID() == kBaseAID) {
        gPuckGameRecord->fSideBWon = 1;
    } else if (ship->mGetCustomID() == kBaseBID) {
        gPuckGameRecord->fSideAWon = 1;
    }
    gPuckGameRecord->mCheckEnd();
}

// ---- Teams by side -------------------------------------------------------------------------------

void mAddPuckGameTeam(tTeamRoster& roster, const tTeamRecord& record)
{
    // Indexed by the record's side, so the order must stay side A, side B, A's starbase, B's
    // starbase, puck. The range check below must come before the lookup.
    const std::type_info* kClasses[] = {&typeid(tTeam1), &typeid(tTeam2), &typeid(tStarbaseTeam),
                                        &typeid(tStarbaseTeam), &typeid(tPuckTeam)};
    if (record.fSide < kSideA || record.fSide > kPuckSide) {
        return;
    }
    std::int32_t race = record.fRace;
    // These three values stand for a race still to be drawn. The remainder gives 0 to 7, so a draw
    // of 13 becomes race 5, and a drawn race has its own entry in the starbase designs.
    if (race == -2 || race == -1 || race == nAssault::kTeamRace) {
        race = nStandardRandom::mNext() % kDrawnRaces;
    }
    roster.mCreateTeam(record.fTeamIndex, record.fSide, race, record.fHuman != 0, kClasses[record.fSide]);
}
