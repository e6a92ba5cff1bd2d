// Saga13's rules: the starship's arrival, the freighter's design, and team 0's end.
#include "Saga13Classes.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

// Brings in the starship on a timer, picks the freighter's design by difficulty, and turns ship
// losses and departures into team 0's end. Entering team 1's state requests timer 2; when it
// fires, the starship is requested and text 6 is shown. The victory state's handlers share
// fOutcome: they record what happened there first and only then ask for the end, because the end
// tests read it.
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tNPC1Team);
REGISTER_CLASS_ALLOCATOR(tNPC1TeamShip);

using nStoryB::kPlayerTeam;
using nStoryB::kStoryTimerKind;

namespace {

constexpr std::int32_t kStarshipTeam = 1;
constexpr std::int32_t kFreighterTeam = 2;

// The starship: 7 + Random(0, 2) after the start, its budget by difficulty, announced by text 6.
constexpr std::int32_t kArrivalTimer = 2;
constexpr float kArrivalDelay = 7.0f;
constexpr nStoryB::tBudgetFactors kStarshipBudget = {{0.8, 1.0, 1.2}};
constexpr std::int32_t kStarshipSlot = 6;
constexpr std::int32_t kArrivalText = 6;

// The freighter's design at difficulty 0 (and any other), 1 and 2.
constexpr const char* kFreighterDesigns[3] = {"V-FSML", "V-FLRG", "V-FLPh"};
constexpr std::int32_t kFreighterSlot = 5;

}  // namespace

void tEnemyTeamBaseState::mOnEnter()
{
    const std::int32_t extra = fRoster ? fRoster->mRandom(0, 2) : 0;
    // A draw of 2 gives a delay of 9.0; without a roster the extra is 0 and the delay stays 7.0.
    mRequestTimer(kStoryTimerKind, kArrivalTimer, kArrivalDelay + static_cast<float>(extra));
}

void tEnemyTeamBaseState::mOnTimer(std::int32_t timerID)
{
    if (timerID != kArrivalTimer || !fOwnerT || !fRoster) {
        return;
    }
    // The budget is worked out when the timer fires, not when it is requested.
    const std::int32_t budget =
        nStoryB::mScaledBudget(nStoryB::mTeam0Total(fRoster), fRoster->mQueryGameInfo(), kStarshipBudget);
    // The starship asks for formation group 7 itself.
    fOwnerT->mRequestShips({.fValueBudget = budget,
                            .fMinHullClass = kClassFrigate,
                            .fMaxHullClass = kClassDreadnought,
                            .fStartSlot = kStarshipSlot,
                            .fFlags = kShipFlagWantsGroup | mShipFlagGroup(7)});
    fRoster->mShowText(kPlayerTeam, kArrivalText, kTextScanNotice, nullptr);
}

void tNPC1Team::mCreateShips()
{
    const std::int32_t difficulty = fRoster ? fRoster->mQueryGameInfo() : 0;
    // Only 1 and 2 are used as an index; a value such as 3 or -1 takes entry 0, which keeps the
    // index inside the three designs.
    const char* design = kFreighterDesigns[difficulty == 1 || difficulty == 2 ? difficulty : 0];
    mRequestShips({.fClass = &typeid(tNPC1TeamShip),
                   .fDesign = design,
                   .fStartSlot = kFreighterSlot,
                   .fFlags = kShipFlagWantsGroup});
}

void tBaseVictoryState::mEndWhenBothTeamsOut()
{
    // Both counts start at 1, not 0, so a team not yet recounted still counts as in play and one
    // beaten team alone does not win.
    if (fOutcome.fEnemyShipsLeft < 1 && fOutcome.fFreighterShipsLeft < 1) {
        mEnd(nStoryB::kEndWon);
    }
}

void tBaseVictoryState::mOnStarshipLoss()
{
    mEnemyShipsGone(kStarshipTeam);
    mEndWhenBothTeamsOut();
}

void tBaseVictoryState::mOnShipLost(tShipInfo& ship, nStory::eLossKind kind)
{
    const bool destroyed = kind == nStory::kLossDestroyed;
    // The starting team picks the case, not the present owner, so a freighter destroyed after its
    // capture still sets fFreighterLost.
    switch (ship.mGetStartTeam()) {
    case kStarshipTeam: mOnStarshipLoss(); break;
    case kPlayerTeam:
        if (destroyed) {
            // Any one of team 0's ships destroyed fails the test.
            fOutcome.fOwnLost = true;
            mEnd(nStoryB::kEndOwnShipsGone);
        } else {
            mOnOwnShipLost();
        }
        break;
    case kFreighterTeam:
        (destroyed ? fOutcome.fFreighterLost : fOutcome.fFreighterCaptured) = true;
        // The recount must come before the end test, which reads this stored count.
        fOutcome.fFreighterShipsLeft = mCountTeamShips(kFreighterTeam);
        mEndWhenBothTeamsOut();
        break;
    default: break;
    }
}

void tBaseVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    const bool gone = mOwnShipsGone();
    if (ship->mGetStartTeam() == kFreighterTeam) {
        fOutcome.fFreighterSentHome = true;
    }
    if (gone) {
        // A freighter's departure alone ends nothing; the end comes when team 0's ships are gone,
        // and an earlier capture then makes it a win.
        mEnd(fOutcome.fFreighterCaptured ? nStoryB::kEndWon : nStoryB::kEndLost);
    }
}
