// Extra03's computer teams request their ships; the pirates answer once, and the guard ship
// surrenders once hurt to half.
#include "Extra03Roles.h"

#include "Extra03Data.h"
#include "Extra03Rules.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

// Requests the ships of the pirate, spacedock and guard teams and answers the hails of pirates and
// guard. Each ship's slot number is both its start slot and its custom ID, and by that ID the
// guard's state finds its ship again through team 4. Heavy damage opens the guard's surrender
// hail, and choosing it arms a timer; the pirates' hail changes the level of their whole team.
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tNPC1Team);
REGISTER_CLASS_ALLOCATOR(tGuardTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyShip);
REGISTER_CLASS_ALLOCATOR(tSpacedock);
REGISTER_CLASS_ALLOCATOR(tGuardShip);

namespace {

constexpr std::int32_t kPirateTeamIndex = 2;
constexpr std::int32_t kGuardTeamIndex = 4;
constexpr std::int32_t kAnyValue = 0x7FFF;
// Passed as both the lowest and the highest hull class, so the range holds destroyers alone.
constexpr std::int32_t kPirateHullClass = kClassDestroyer;
constexpr std::int32_t kGuardHullClass = kClassWarDestroyer;
constexpr std::int32_t kEra = 1;
constexpr std::int32_t kSpacedockDesignText = 23;
constexpr std::int32_t kSpacedockSlot = 3;
constexpr float kSurrenderDamage = 50.0f;
constexpr std::int32_t kOneOffTimerKind = 0;
constexpr std::int32_t kSurrenderTimer = 99;
constexpr float kSurrenderDelay = 12.0f;

}  // namespace

void tEnemyTeam::mRequestRoleShips()
{
    for (std::int32_t k = 0; k < nExtra03::kPirateCount; ++k) {
        const std::int32_t slot = nExtra03::kFirstPirateSlot + k;
        mRequestShips({.fClass = &typeid(tEnemyShip),
                       .fValueBudget = kAnyValue,
                       .fMinHullClass = kPirateHullClass,
                       .fMaxHullClass = kPirateHullClass,
                       .fGeneration = kEra,
                       .fStartSlot = slot,
                       .fCustomID = slot,
                       .fFlags = kShipFlagsFleet});
    }
}

void tNPC1Team::mRequestRoleShips()
{
    // The spacedock is requested by the design key in text 23, so it gives no budget or hull
    // range.
    mRequestShips({.fClass = &typeid(tSpacedock),
                   .fDesign = tTeamRoster::mMissionText(kSpacedockDesignText),
                   .fStartSlot = kSpacedockSlot,
                   .fCustomID = kSpacedockSlot,
                   .fFlags = kShipFlagsFleet});
}

void tGuardTeam::mRequestRoleShips()
{
    mRequestShips({.fClass = &typeid(tGuardShip),
                   .fValueBudget = kAnyValue,
                   .fMinHullClass = kGuardHullClass,
                   .fMaxHullClass = kGuardHullClass,
                   .fGeneration = kEra,
                   .fStartSlot = nExtra03::kGuardSlot,
                   .fCustomID = nExtra03::kGuardSlot,
                   .fFlags = kShipFlagsFleet});
}

tEnemyShip::tEnemyShip() : tEntersBaseState(nExtra03::kPirateRole)
{
}
tSpacedock::tSpacedock() : tEntersBaseState(nExtra03::kSpacedockRole)
{
}
tGuardShip::tGuardShip() : tRoleShipWatchingDamage(nExtra03::kGuardRole)
{
}

void tEnemyShipBaseState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* other)
{
    // The hailed pirate's state alone answers, so that the menus close once.
    if (option == nExtra03::kPirateHailOption && mIsOwn(other)) {
        // Sets the level for the pirates in play, not just for the hailed ship.
        nStory::mSetTeamHailLevel(fRoster, kPirateTeamIndex, nExtra03::kPiratesSilentLevel,
                                  nStory::eTeamShips::kInPlay);
    }
}

void tGuardShipBaseState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/)
{
    if (!mIsOwn(ship)) {
        return;
    }
    // Damage of 49 asks for another report and stops here; exactly 50 goes on to the hail and does
    // not subscribe again.
    if (fOwnerT->mQueryDamage() < kSurrenderDamage) {
        fOwnerT->mSubscribe(kEvShipDamaged);
        return;
    }
    const tTeamInfo* guards = fRoster ? fRoster->mGetTeam(kGuardTeamIndex) : nullptr;
    // A null fRoster leaves guards null, so testing guards first keeps the roster from being
    // dereferenced. Team 0 must exist too, since the level is set for the player.
    if (guards && fRoster->mGetTeam(0)) {
        nStory::mSetPlayerHailLevel(fRoster, guards->mFindShipByCustomID(nExtra03::kGuardSlot),
                                    nExtra03::kSurrenderLevel);
    }
}

void tGuardShipBaseState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* other)
{
    // The option must have been chosen on this guard ship itself; the timer then runs for 12
    // seconds from the choice, not from the damage that opened the hail.
    if (option == nExtra03::kSurrenderOption && mIsOwn(other)) {
        mRequestTimer(kOneOffTimerKind, kSurrenderTimer, kSurrenderDelay);
    }
}
