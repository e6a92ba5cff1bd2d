// Saga11's rules: the blockade's warning and silence, the starbase, the freighters' run and their
// turning back, the arrivals and team 0's end.
#include "Saga11Classes.h"

#include "Saga11Data.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

// Runs the blockade mission through events. The teams request their ships, which subscribe to
// damage reports or send a signal once started. The leader's state polls for team 0 and then opens
// his menu, and damage moves that menu to its silent level. The victory state's handlers share
// fOutcome: they record losses, withdrawals and arrivals there for mRateResult, and call mEnd when
// the blockade is beaten or team 0 has no ships left.
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeamShip);
REGISTER_CLASS_ALLOCATOR(tDumbEnemyShips);
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeamShips);
REGISTER_CLASS_ALLOCATOR(tVelBaseTeam);
REGISTER_CLASS_ALLOCATOR(tVelStarBase);

using namespace nSaga11;
using nStoryB::kPlayerTeam;
using nStoryB::kStoryTimerKind;

namespace {

// Team numbers follow the order of kTeamClasses in Saga11Mission.cpp and of the rows in kTeams, so
// reordering those breaks the checks below.
constexpr std::int32_t kFreighterTeam = 1;
constexpr std::int32_t kBlockadeTeam = 2;

// The leader's approach range and his warning.
constexpr std::int32_t kWarningRange = 60;
constexpr std::int32_t kWarningText = 5;

// The starbase: the largest budget, hull class 15, start slot 19.
constexpr std::int32_t kStarbaseBudget = 0x7FFF;
constexpr std::int32_t kStarbaseSlot = 19;

// The freighters, by custom id: start slots 1, 3 and 2.
constexpr std::int32_t kFreighterSlots[3] = {1, 3, 2};
// Must equal the label column of the freighter's DISENGAGE rows in Tables.cpp, which is also that
// label's index in kMissionTexts.
constexpr std::int32_t kDisengageOption = 10;

}  // namespace

void tEnemyTeam::mCreateShips()
{
    nStoryB::mRequestEnemyForce(*this, typeid(tEnemyTeamShip), typeid(tDumbEnemyShips));
}

tEnemyTeamShip::tEnemyTeamShip() : tEntersBaseState(kLeaderRole)
{
}

void tEnemyTeamShip::mOnStart()
{
    mSubscribe(kEvShipDamaged);
}

tDumbEnemyShips::tDumbEnemyShips() : tMenuShip(kEscortRole)
{
}

void tDumbEnemyShips::mOnStart()
{
    mSubscribe(kEvShipDamaged);
}

void tVelBaseTeam::mCreateShips()
{
    // Equal minimum and maximum pin the hull class, and the budget is a constant, so neither team
    // 0's total nor the difficulty enters this request.
    mRequestShips({.fClass = &typeid(tVelStarBase),
                   .fValueBudget = kStarbaseBudget,
                   .fMinHullClass = kClassBattleStation,
                   .fMaxHullClass = kClassBattleStation,
                   .fStartSlot = kStarbaseSlot,
                   .fFlags = kShipFlagsFleet});
}

tVelStarBase::tVelStarBase() : tMenuShip(kStarbaseRole)
{
}

void tVelStarBase::mOnStart()
{
    mSubscribe(kEvShipDamaged);
}

void tPlayerNPCTeam::mCreateShips()
{
    if (!fRoster) {
        return;
    }
    const std::int32_t total = nStoryB::mTeam0Total(fRoster);
    const std::int32_t difficulty = fRoster->mQueryGameInfo();
    // The id picks the budget factors and the start slot, and becomes the custom id that
    // mOnShipReachedCell switches on: id 1 starts at slot 3 and later sets fArrived1.
    for (std::int32_t id = 0; id < 3; ++id) {
        mRequestShips(
            {.fClass = &typeid(tPlayerNPCTeamShips),
             .fValueBudget = nStoryB::mScaledBudget(total, difficulty, nStoryB::kSideShipBudgets[id]),
             .fMinHullClass = kClassFreighter,
             .fMaxHullClass = kClassFreighter,
             .fStartSlot = kFreighterSlots[id],
             .fCustomID = id,
             .fFlags = kShipFlagsFleet});
    }
}

tPlayerNPCTeamShips::tPlayerNPCTeamShips() : tEntersBaseState(kFreighterRole)
{
}

void tPlayerNPCTeamShips::mOnStart()
{
    const tTeamInfo* owner = fRoster ? fRoster->mGetTeam(mGetOwnerTeam()) : nullptr;
    if (!owner) {
        return;
    }
    // A freighter of a human team gets no move order, but the signal below goes out in both cases.
    if (!owner->mIsHuman()) {
        mMoveTo(-1, -1);
    }
    mSendValue8000(nStoryB::kEscortSignal);
}

void tEnemyTeamShipBaseState::mOnEnter()
{
    mRequestTimer(kStoryTimerKind, nStoryB::kApproachTimer, nStoryB::kApproachFirstDelay);
}

void tEnemyTeamShipBaseState::mOnTimer(std::int32_t timerID)
{
    if (timerID != nStoryB::kApproachTimer || !fOwnerT || !fRoster) {
        return;
    }
    nStoryB::mPollApproach(*this, *fOwnerT, kWarningRange, [this](tShipInfo& /*near*/) {
        fRoster->mShowText(kPlayerTeam, kWarningText, kTextReport, nullptr);
        nStory::mSetPlayerHailLevel(fRoster, fOwnerT, kLeaderTalkLevel);
    });
}

void tEnemyTeamShipBaseState::mOnShipDamaged(tShipInfo* /*ship*/, tShipInfo* /*attacker*/,
                                             std::int32_t /*kind*/)
{
    if (fOwnerT) {
        nStory::mSetPlayerHailLevel(fRoster, fOwnerT, kLeaderSilentLevel);
        fOwnerT->mResetOrders();
    }
}

void tPlayerNPCTeamShipBaseState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option,
                                                tShipInfo* /*other*/)
{
    // This gives the order and records nothing; fFreighterWithdrew is set in mOnShipDisengaged.
    if (option == kDisengageOption && fOwnerT && nStory::mOwnerIsComputer(*fOwnerT)) {
        fOwnerT->mOrder2(1, nStoryB::kOrder2Value);
    }
}

void tBaseVictoryState::mOnShipLost(tShipInfo& ship, nStory::eLossKind kind)
{
    // The start team still identifies a freighter that has changed hands. With one destroyed and
    // the blockade then beaten, two count and mRateResult gives 1.
    if (kind == nStory::kLossDestroyed && ship.mGetStartTeam() == kFreighterTeam) {
        ++fOutcome.fFreightersLost;
    }
    if (mEnemyBeatenByLoss(ship, kBlockadeTeam)) {
        mEnd(nStoryB::kEndWon);
    }
}

void tBaseVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    if (mOwnShipsGone()) {
        mEnd(nStoryB::kEndLost);
    }
    // Unlike the loss check, this goes by the present owner, so a freighter held by another team
    // does not count as withdrawn.
    if (ship->mGetOwnerTeam() == kFreighterTeam) {
        fOutcome.fFreighterWithdrew = true;
    }
}

void tBaseVictoryState::mOnShipReachedCell(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    // Flags instead of a counter keep a repeated arrival from counting twice.
    switch (ship->mGetCustomID()) {
    case 0: fOutcome.fArrived0 = true; break;
    case 1: fOutcome.fArrived1 = true; break;
    case 2: fOutcome.fArrived2 = true; break;
    default: break;
    }
}
