// The random-class battle's record, teams and victory states.
#include "Arena12Teams.h"

#include "ArenaActors.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamRoster.h"

#include <string>

using namespace nArena;

// Gives every team in the battle a ship of the same randomly drawn class and judges who is left.
// The first team to create ships triggers the draw in gRandomShipClass, and later teams and
// battles of the same load reuse it. A timer in the team's base state then shows the card naming
// the ship. Destroyed and disengaged ships are counted in gRandomBattleRecord, which starts afresh
// with each battle and from which the results are read.
REGISTER_CLASS_ALLOCATOR(tCommonTeam);
REGISTER_CLASS_ALLOCATOR(tCommonBaseVictory);

tBattleScoped<tRandomBattleRecord> gRandomBattleRecord;
tLoadScoped<tRandomShipClass> gRandomShipClass;

namespace {

constexpr std::int32_t kLowestClass = 3;
constexpr std::int32_t kHighestClass = 12;
// Row 0 belongs to class 3, so class 7 reads row 4, {125, 160}. The number of rows has to match
// the span from kLowestClass to kHighestClass.
constexpr tClassValues kValues[] = {{50, 91},   {90, 100},  {95, 110}, {98, 130},  {125, 160},
                                    {140, 160}, {180, 200}, {50, 500}, {200, 240}, {600, 600}};
constexpr std::int32_t kEraValue = 100;
constexpr float kAnnouncementDelay = 0.2f;
constexpr std::int32_t kReminderTimerKind = 3;

std::int32_t mClamp(std::int32_t value, std::int32_t low, std::int32_t high)
{
    // Expects low not to exceed high. Equal bounds, as in {600, 600}, leave a single possible
    // value.
    return value < low ? low : value > high ? high : value;
}

}  // namespace

tClassValues mClassValues(std::int32_t hullClass)
{
    // A class outside the table takes the nearest row: 2 reads {50, 91} and 20 reads {600, 600}.
    return kValues[mClamp(hullClass, kLowestClass, kHighestClass) - kLowestClass];
}

void tRandomShipClass::mDrawShipClass(const tTeamRoster* roster)
{
    // Without a roster nothing is marked as drawn, so a later call can still make the draw.
    if (fClassDrawn || !roster) {
        return;
    }
    // The host's answers are held to the ranges asked for, so that the class always names a row.
    fShipClass = mClamp(roster->mRandom(kLowestClass, kHighestClass), kLowestClass, kHighestClass);
    // The value depends on the class, so the class has to be drawn first. Class 5, for example,
    // limits the value to 95 through 110.
    const tClassValues range = mClassValues(fShipClass);
    fShipValue = mClamp(roster->mRandom(range.fLow, range.fHigh), range.fLow, range.fHigh);
    fClassDrawn = 1;
}

void tRandomBattleRecord::mCheckLastSideStanding() const
{
    mEndAllWhenOneSideLeft(*this, fTeamCount);
}

tCommonTeam::tCommonTeam()
{
    ++gRandomBattleRecord->fTeamCount;
    fStartPosition = gRandomBattleRecord->mTakeStartPosition(fRoster);
}

void tCommonTeam::mCreateShips()
{
    // This has to come before the request, which reads the drawn class and value. Using the class
    // as both minimum and maximum leaves no other hull class to choose from.
    gRandomShipClass->mDrawShipClass(fRoster);
    mRequestNumberedShip(nullptr, {.fClass = &typeid(tCommonShip1),
                                   .fValueBudget = gRandomShipClass->fShipValue,
                                   .fMinHullClass = gRandomShipClass->fShipClass,
                                   .fMaxHullClass = gRandomShipClass->fShipClass,
                                   .fGeneration = kEraValue,
                                   .fStartSlot = gRandomBattleRecord->mNextStartSlot(mGetSide()),
                                   .fSecondColumn = 0,
                                   .fSecondRow = 0,
                                   .fFlags = kShipFlagsDrawnShip});
}

void tCommonTeam::mOnDebrief(std::int32_t level)
{
    mSetDebrief(*this, kFreeForAllDebrief, level);
}

void tCommonTeamBaseState::mOnEnter()
{
    mRequestTimer(kReminderTimerKind, kAnnouncementTimer, kAnnouncementDelay);
}

void tCommonTeamBaseState::mOnTimer(std::int32_t timerID)
{
    // fAnnounced is shared by all teams, so the first one whose timer finds a ship shows the card
    // and the others return here.
    if (timerID != kAnnouncementTimer || gRandomShipClass->fAnnounced || !fOwnerT || !fRoster) {
        return;
    }
    const tShipInfo* ship = fOwnerT->mGetShipAt(1);
    if (!ship) {
        return;
    }
    const std::string card = std::string("You are in command of a ") + ship->mQueryName();
    fRoster->mShowCard(card.c_str());
    // Set only after the card is shown, so a team without a ship does not use up the announcement.
    gRandomShipClass->fAnnounced = 1;
}

void tCommonBaseVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    if (ship) {
        mCountLoss<tCommonTeam>(*gRandomBattleRecord, fRoster, fTeam, *ship, ship->mGetStartTeam());
    }
}

void tCommonBaseVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    mOnShipDestroyed(ship);
}

void tCommonBaseVictoryState::mOnTeamLeft(std::int32_t /*a0*/, std::int32_t leavingTeam)
{
    if (fRoster && fRoster->mGetTeam(leavingTeam)) {
        // The leaving team's flag is cleared first, so that the check judges only the teams that
        // remain.
        gRandomBattleRecord->mSetAlive(leavingTeam, false);
        gRandomBattleRecord->mCheckLastSideStanding();
    }
}

std::int32_t tCommonBaseVictoryState::mGetResult(std::int32_t team)
{
    return mLossLevel<tCommonTeam>(*gRandomBattleRecord, fRoster, team);
}
