// Saga04's computer teams request their ships: the guards generated from team 0's value, the
// Glimmerwing and the other monsters named, on start slots the host draws.
#include "Saga04Roles.h"

#include "Saga04Data.h"
#include "Saga04Victory.h"
#include "StoryBudget.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

// Requests the guards, one Glimmerwing and up to three further monsters, in slots counted from 3,
// 9 and 10. Guards are described by a value budget and a range of hull classes, the monsters by a
// design key. The guard request reads its count and total value from tPlayerTeam, so team 0 must
// exist before it runs. The monsters' base state hands scans and timers to the story helpers for
// the remark.
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tNPC1Team);
REGISTER_CLASS_ALLOCATOR(tNPC2Team);
REGISTER_CLASS_ALLOCATOR(tEnemyShip);
REGISTER_CLASS_ALLOCATOR(tGlimmerwing);
REGISTER_CLASS_ALLOCATOR(tMonster);

namespace {

// The guards share team 0's value six ways, whatever their number.
constexpr std::int32_t kGuardShares = 6;
constexpr std::int32_t kFirstGuard = 3;

constexpr std::int32_t kGlimmerwingSlot = 9;
constexpr const char* kGlimmerwingKeys[] = {"M-GWS", "M-GWM", "M-GWL"};
constexpr const char* kMiddleGlimmerwingKey = "M-GWM";

constexpr std::int32_t kFirstMonster = 10;
constexpr std::int32_t kMaxMonsters = 3;
constexpr const char* kMonsterKeys[] = {"M-RGM", "M-TBM", "M-HSM", "M-HGM", "M-VCM"};
constexpr std::int32_t kMonsterKeyCount = sizeof(kMonsterKeys) / sizeof(kMonsterKeys[0]);

// The start slots of the monsters, 'J' to 'M'.
constexpr std::int32_t kFirstMonsterStart = 3;
constexpr std::int32_t kLastMonsterStart = 6;

// Clamps value to low..high, both ends included: mHeld(7, 0, 3) gives 3. low must not exceed high.
std::int32_t mHeld(std::int32_t value, std::int32_t low, std::int32_t high)
{
    return value < low ? low : value > high ? high : value;
}

}  // namespace

void tEnemyTeam::mRequestRoleShips()
{
    // The cast gives null for a missing team 0 as well as for one of another class; either way no
    // guards are requested.
    const tPlayerTeam* player = fRoster ? dynamic_cast<const tPlayerTeam*>(fRoster->mGetTeam(0)) : nullptr;
    if (!player) {
        return;
    }
    const std::int32_t guards = player->mGetGuardCount();
    // The divisor stays six, so three guards together get about half of team 0's value and six
    // about all of it.
    const std::int32_t budget = nStory::mShare(player->mGetTotalBPV(), kGuardShares);
    // Guard IDs run up from 3; a count above six would reach 9, the Glimmerwing's slot.
    for (std::int32_t k = 0; k < guards; ++k) {
        const std::int32_t startSlot = fRoster->mRandom(0, 1) == 0 ? 1 : 2;
        mRequestShips({.fClass = &typeid(tEnemyShip),
                       .fValueBudget = budget,
                       .fMinHullClass = kClassFrigate,
                       .fMaxHullClass = kClassBattleship,
                       .fStartSlot = startSlot,
                       .fCustomID = kFirstGuard + k,
                       .fFlags = kShipFlagsFleet});
    }
}

void tNPC1Team::mRequestRoleShips()
{
    if (!fRoster || !fRoster->mGetTeam(0)) {
        return;
    }
    // Difficulty 0 picks M-GWS and 2 picks M-GWL; a value outside 0 to 2 falls back to M-GWM
    // instead of indexing past the array.
    const std::int32_t difficulty = fRoster->mQueryGameInfo();
    const char* key =
        difficulty >= 0 && difficulty <= 2 ? kGlimmerwingKeys[difficulty] : kMiddleGlimmerwingKey;
    const std::int32_t startSlot = fRoster->mRandom(kFirstMonsterStart, kLastMonsterStart);
    mRequestShips({.fClass = &typeid(tGlimmerwing),
                   .fDesign = key,
                   .fStartSlot = startSlot,
                   .fCustomID = kGlimmerwingSlot,
                   .fFlags = kShipFlagWantsGroup});
}

void tNPC2Team::mRequestRoleShips()
{
    if (!fRoster) {
        return;
    }
    // A draw of zero requests no further monsters. The upper limit keeps the IDs to 10, 11 and 12.
    const std::int32_t count = mHeld(fRoster->mRandom(0, kMaxMonsters), 0, kMaxMonsters);
    for (std::int32_t k = 0; k < count; ++k) {
        // The clamp keeps the index inside kMonsterKeys. Draws are independent, so a design or a
        // start slot may come up twice.
        const std::int32_t key = mHeld(fRoster->mRandom(0, kMonsterKeyCount - 1), 0, kMonsterKeyCount - 1);
        const std::int32_t startSlot = fRoster->mRandom(kFirstMonsterStart, kLastMonsterStart);
        mRequestShips({.fClass = &typeid(tMonster),
                       .fDesign = kMonsterKeys[key],
                       .fStartSlot = startSlot,
                       .fCustomID = kFirstMonster + k,
                       .fFlags = kShipFlagWantsGroup});
    }
}

tEnemyShip::tEnemyShip() : tEntersBaseState(nSaga04::kGuardRole)
{
}
tGlimmerwing::tGlimmerwing() : tEntersBaseState(nSaga04::kGlimmerwingRole)
{
}

void tMonsterBaseState::mOnScan(tShipInfo* ship, std::uint8_t scanning)
{
    nStory::mOnRemarkScan(*this, fOwnerT, ship, scanning);
}

// The scan handler passes no text; the remark to show is named only here.
void tMonsterBaseState::mOnTimer(std::int32_t timerID)
{
    nStory::mOnRemarkTimer(*this, nSaga04::kMonsterRemarkText, timerID);
}
