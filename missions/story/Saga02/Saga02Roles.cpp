// Saga02's computer teams request their ships, and the convoy steers for the colony.
#include "Saga02Roles.h"

#include "Saga02Data.h"
#include "Saga02Victory.h"
#include "StoryBudget.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

// Requests the escorts, the freighters and the colony, and steers each freighter from its start to
// its arrival. mRequestShare also writes the drawn ship numbers into team 0's counters, which the
// victory rules compare losses and arrivals with. On arrival the freighter's base state sets
// fArrived, and the victory counts a freighter only when it finds that flag set.
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tNPC1Team);
REGISTER_CLASS_ALLOCATOR(tConvoyTeam);
REGISTER_CLASS_ALLOCATOR(tColonyTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyShip);
REGISTER_CLASS_ALLOCATOR(tConvoy);
REGISTER_CLASS_ALLOCATOR(tColony);

namespace {

// The custom ids must not overlap: up to 2 escorts take 3 and 4, up to 4 freighters take 5 to 8,
// and the colony takes 9. Raising an upper bound in a request below means moving the ids after it.
constexpr std::int32_t kFirstEscort = 3;
constexpr std::int32_t kFirstFreighter = 5;
constexpr std::int32_t kColonySlot = 9;
constexpr char kColonyLetter = 'J';
constexpr float kConvoySpeed = 100.0f;
constexpr float kOnwardSpeed = 20.0f;
constexpr std::int32_t kConvoyValue = 7;

// lower to upper (drawn) generated ships as `ship` describes them, sharing the adjusted budget,
// custom ids from the ship's on; the count becomes the counter of team 0's condition that `count`
// names. Nothing without a team 0.
void mRequestShare(tTeamInfo& team, tRequestedShip ship, std::int32_t lower, std::int32_t upper,
                   std::int32_t nSaga02::tCounters::*count)
{
    const tTeamRoster* roster = team.mGetRoster();
    const auto budget = roster ? nStory::mTeam0Budget(*roster, nStory::kEscortBudget) : std::nullopt;
    if (!budget) {
        return;
    }
    const std::int32_t n = roster->mRandom(lower, upper);
    // The share depends on the number drawn, so it is set after the draw and is the same for each
    // ship of the group.
    ship.fValueBudget = nStory::mShare(*budget, n);
    for (std::int32_t k = 0; k < n; ++k) {
        team.mRequestShips(ship);
        // The request is this function's own copy, so counting its id up leaves the caller's
        // description alone.
        ++ship.fCustomID;
    }
    // Both counts default to 1. Without this write, the first loss out of 3 freighters would
    // already pass for the whole convoy.
    if (tBaseVictory* victory = nStory::mPlayerVictory<tBaseVictory>(roster)) {
        victory->fCounters.*count = n;
    }
}

}  // namespace

void tEnemyTeam::mRequestRoleShips()
{
    mRequestShare(*this,
                  {.fClass = &typeid(tEnemyShip),
                   .fMinHullClass = kClassFrigate,
                   .fMaxHullClass = kClassBattleship,
                   .fStartSlot = 2,
                   .fCustomID = kFirstEscort,
                   .fFlags = kShipFlagsFleet},
                  1, 2, &nSaga02::tCounters::fEscortCount);
}

void tConvoyTeam::mRequestRoleShips()
{
    mRequestShare(*this,
                  {.fClass = &typeid(tConvoy),
                   .fMinHullClass = kClassFreighter,
                   .fMaxHullClass = kClassFreighter,
                   .fStartSlot = 1,
                   .fCustomID = kFirstFreighter,
                   .fFlags = kShipFlagWantsGroup},
                  1, 4, &nSaga02::tCounters::fFreighterCount);
}

void tColonyTeam::mRequestRoleShips()
{
    // Like the shares, the planet needs a team 0, but its design is fixed, so no budget is asked
    // for.
    if (fRoster && fRoster->mGetTeam(0)) {
        mRequestShips({.fClass = &typeid(tColony),
                       .fDesign = "PL4",
                       .fStartSlot = 3,
                       .fCustomID = kColonySlot,
                       .fFlags = kShipFlagWantsGroup});
    }
}

tEnemyShip::tEnemyShip() : tEntersBaseState(nSaga02::kEnemyRole)
{
}
tConvoy::tConvoy() : tEntersBaseState(nSaga02::kConvoyRole)
{
}
tColony::tColony() : tEntersBaseState(nSaga02::kColonyRole)
{
}

void tConvoy::mOnRegistered()
{
    // Reset before the base call, so whatever the base does on registration already finds a
    // freighter that has not arrived.
    fCaptureBonus = 1;
    fArrived = 0;
    fArrivalCounted = false;
    tEntersBaseState::mOnRegistered();
}

void tConvoy::mSteerForColony(float speed)
{
    std::int32_t column = -1;
    std::int32_t row = -1;
    if (fRoster && fRoster->mFindFreeCell(kColonyLetter, column, row)) {
        mMoveAtSpeed(speed, column, row, eCourse::kForward);
    }
}

void tConvoy::mOnStart()
{
    std::int32_t column = -1;
    std::int32_t row = -1;
    // A false result can mean no roster or no free cell; only the missing roster, tested next,
    // stops the start altogether.
    const bool found = fRoster && fRoster->mFindFreeCell(kColonyLetter, column, row);
    if (!fRoster || !fRoster->mGetTeam(mGetOwnerTeam())) {
        return;
    }
    // Without a free cell of the colony there is nowhere to steer for.
    if (found) {
        // Only a computer owner's ship gets the extra move order; the order at speed 100 goes to
        // every owner's ship.
        if (nStory::mOwnerIsComputer(*this)) {
            mMoveTo(column, row);
        }
        mMoveAtSpeed(kConvoySpeed, column, row, eCourse::kForward);
    }
    // Sent even when no cell was found, as only the steering depends on it.
    mSendValue8000(kConvoyValue);
}

void tConvoyBaseState::mOnShipArrived(tShipInfo* ship)
{
    // The event may name another ship, so host ids are compared to pick out this state's own
    // freighter.
    if (!ship || !fOwnerT || ship->mGetHostID() != fOwnerT->mGetHostID()) {
        return;
    }
    fOwnerT->fArrived = 1;
    if (fOwnerT->mGetOwnerTeam() != 0) {
        // Clearing the bonus here means a capture after this arrival pays team 0 nothing, while a
        // freighter team 0 already owns keeps its bonus and gets no new course.
        fOwnerT->fCaptureBonus = 0;
        fOwnerT->mSteerForColony(kOnwardSpeed);
    }
}
