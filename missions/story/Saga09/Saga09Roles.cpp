// Saga09's computer teams request their ships; the rival can be notified once hurt, and the
// civilians answer questions and leave when hit.
#include "Saga09Roles.h"

#include "Saga09Data.h"
#include "StoryBudget.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

// Requests the ships of three computer teams and reacts to what happens to them. The bait and the
// rival are sized from team 0's value through a per-difficulty rule, while the civilians get a
// fixed budget and a random count and start slots. Each request carries a custom ID that falls in
// a row of the mission's slot table, whose group the victory rules switch on. The ship states then
// raise the player's hail level once damage or questions reach a threshold.
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tNPC1Team);
REGISTER_CLASS_ALLOCATOR(tBait);
REGISTER_CLASS_ALLOCATOR(tRivalPirateShip);
REGISTER_CLASS_ALLOCATOR(tNPCShip);

using nStory::eBudgetFactor;

namespace {

// The bait: twice B at difficulty 0, half at 2, else B; the rival: a quarter at 0, half at 1, else
// B (a level outside 0 to 2 takes level 2's factor).
constexpr nStory::tBudgetRule kBaitBudget = {
    {eBudgetFactor::kTwice, eBudgetFactor::kWhole, eBudgetFactor::kHalf}};
constexpr nStory::tBudgetRule kRivalBudget = {
    {eBudgetFactor::kQuarter, eBudgetFactor::kHalf, eBudgetFactor::kWhole}, 2};
constexpr std::int32_t kRivalStartSlot = 1;
constexpr std::int32_t kBaitStartSlot = 2;
constexpr std::int32_t kFirstCivilianStart = 3;
constexpr std::int32_t kLastCivilianStart = 5;
constexpr std::int32_t kFewestCivilians = 2;
constexpr std::int32_t kMostCivilians = 5;
constexpr std::int32_t kCivilianBudget = 0x7FFF;
constexpr std::int32_t kCivilianEra = 100;
constexpr float kNotifyDamage = 25.0f;
constexpr std::int32_t kDisengagingText = 47;
constexpr std::int32_t kInquiriesToAnnoy = 3;
constexpr std::int32_t kAwayOrder = 1;
constexpr std::int32_t kAwayValue = 10;

}  // namespace

void tPlayerNPCTeam::mRequestRoleShips()
{
    // Without a roster, or when mTeam0Budget yields no value, no bait is requested at all.
    if (const auto budget = fRoster ? nStory::mTeam0Budget(*fRoster, kBaitBudget) : std::nullopt) {
        mRequestShips({.fClass = &typeid(tBait),
                       .fValueBudget = *budget,
                       .fMinHullClass = kClassFreighter,
                       .fMaxHullClass = kClassFreighter,
                       .fStartSlot = kBaitStartSlot,
                       .fCustomID = nSaga09::kBaitSlot,
                       .fFlags = kShipFlagWantsGroup});
    }
}

void tEnemyTeam::mRequestRoleShips()
{
    if (const auto budget = fRoster ? nStory::mTeam0Budget(*fRoster, kRivalBudget) : std::nullopt) {
        mRequestShips({.fClass = &typeid(tRivalPirateShip),
                       .fValueBudget = *budget,
                       .fMinHullClass = kClassFrigate,
                       .fMaxHullClass = kClassBattleship,
                       .fStartSlot = kRivalStartSlot,
                       .fCustomID = nSaga09::kRivalSlot,
                       .fFlags = kShipFlagsFleet});
    }
}

void tNPC1Team::mRequestRoleShips()
{
    if (!fRoster) {
        return;
    }
    // The count and the slots are drawn separately and slots may repeat: five civilians over start
    // slots 3 to 5 must share at least one.
    const std::int32_t count = fRoster->mRandom(kFewestCivilians, kMostCivilians);
    for (std::int32_t k = 0; k < count; ++k) {
        const std::int32_t slot = fRoster->mRandom(kFirstCivilianStart, kLastCivilianStart);
        // All civilians ask for custom ID 5, the first of the slot table's civilian range 5 to 9,
        // which is as wide as the largest draw of five.
        mRequestShips({.fClass = &typeid(tNPCShip),
                       .fValueBudget = kCivilianBudget,
                       .fMinHullClass = kClassFreighter,
                       .fMaxHullClass = kClassLightCruiser,
                       .fGeneration = kCivilianEra,
                       .fStartSlot = slot,
                       .fCustomID = nSaga09::kCivilianSlot,
                       .fFlags = kShipFlagWantsGroup});
    }
}

tBait::tBait() : tEntersBaseState(nSaga09::kBaitRole)
{
}
tRivalPirateShip::tRivalPirateShip() : tRoleShipWatchingDamage(nSaga09::kRivalRole)
{
}
tNPCShip::tNPCShip() : tRoleShipWatchingDamage(nSaga09::kCivilianRole)
{
}

void tNPCShip::mOnRegistered()
{
    tRoleShipWatchingDamage::mOnRegistered();
    fInquiries = 0;
}

void tRivalPirateShipBaseState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/,
                                               std::int32_t /*kind*/)
{
    if (!ship || !fOwnerT || !fRoster || !fRoster->mGetTeam(0) ||
        ship->mGetHostID() != fOwnerT->mGetHostID()) {
        return;
    }
    // At 24 per cent the ship subscribes again and waits for the next hit; at 25 the menu moves to
    // level 1 and, with no new subscription, the watch ends.
    if (fOwnerT->mQueryDamage() >= kNotifyDamage) {
        nStory::mSetPlayerHailLevel(fRoster, fOwnerT, nSaga09::kNotifyLevel);
    } else {
        fOwnerT->mSubscribe(kEvShipDamaged);
    }
}

void tNPCShipBaseState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* other)
{
    // The ship tested is the one passed as other, so a question put to a different civilian leaves
    // this one's count alone.
    if (option != nSaga09::kInquireOption || !mIsOwn(other) || !fRoster || !fRoster->mGetTeam(0)) {
        return;
    }
    // The count goes 1, 2, 3; the third moves the menu to level 1, which offers option 13 instead
    // of 12, so later questions are not counted here.
    if (++fOwnerT->fInquiries >= kInquiriesToAnnoy) {
        nStory::mSetPlayerHailLevel(fRoster, fOwnerT, nSaga09::kAnnoyedLevel);
    }
}

void tNPCShipBaseState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/)
{
    if (!mIsOwn(ship)) {
        return;
    }
    nStory::mShowToPlayer(fRoster, kDisengagingText, kTextReport);
    // The report above does not depend on who controls the civilian; the order does, and a ship
    // without a computer owner gets none.
    if (nStory::mOwnerIsComputer(*fOwnerT)) {
        fOwnerT->mOrder2(kAwayOrder, kAwayValue);
    }
}
