// Extra02's computer teams and ships: the planet and its hail, the gangster ship and the arrival
// of the ZDB ships.
#include "Extra02Roles.h"

#include "Extra02Data.h"
#include "Extra02Victory.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Script/BattleScope.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tNPC1Team);
REGISTER_CLASS_ALLOCATOR(tGangsterShip);
REGISTER_CLASS_ALLOCATOR(tZDBShip);
REGISTER_CLASS_ALLOCATOR(tOlvanPlanet);

namespace {

constexpr std::int32_t kPlayerTeam = 0;
constexpr std::int32_t kZDBTeam = 1;
constexpr std::int32_t kGangsterTeam = 2;
constexpr std::int32_t kGangsterSlot = 1;
constexpr std::int32_t kNoValue = -1;

// The planet: its design key, start slot and ship slot; its hail opens on timer 1 after 42 s.
constexpr std::int32_t kPlanetDesignText = 27;
constexpr std::int32_t kPlanetStartSlot = 4;
constexpr std::int32_t kPlanetSlot = 4;
constexpr std::int32_t kHailTimer = 1;
constexpr std::int32_t kHailTimerKind = 4;
constexpr float kHailDelay = 42.0f;
constexpr std::int32_t kPlanetOption = 10;

// The gangster ship the planet's hail brings.
constexpr std::int32_t kGangsterBudget = 0x7FFF;
constexpr std::int32_t kGangsterEra = 1;
constexpr std::int32_t kGangsterStartSlot = 3;

// The two ZDB ships: start slots 1 and 2, ship slots 2 and 3.
constexpr std::int32_t kZDBBudget = 0x7FFF;
constexpr std::int32_t kZDBEra = 1;
constexpr std::int32_t kZDBStartSlots[] = {1, 2};
constexpr std::int32_t kZDBSlots[] = {2, 3};

// The gangsters' hail, the damage that brings the ZDB, and the order that sends them away.
constexpr std::int32_t kGangsterOption = 11;
constexpr float kHeavyDamage = 50.0f;
constexpr std::int32_t kAwayOrder = 1;
constexpr std::int32_t kAwayValue = 10;

// "Offer Help" arms a ZDB ship's one-off timer 99.
constexpr std::int32_t kOfferHelpOption = 13;
constexpr std::int32_t kHelpTimer = 99;
constexpr std::int32_t kHelpTimerKind = 0;
constexpr float kHelpDelay = 20.0f;

constexpr std::int32_t kOpenLevel = 0;
constexpr std::int32_t kEmptyLevel = 2;

// The first-ZDB flag: no ZDB ship of this battle has registered yet (every battle has its first
// ZDB ship again).
tBattleScoped<bool> gFirstZDB{true};

}  // namespace

void tNPC1Team::mRequestRoleShips()
{
    mRequestShips({.fClass = &typeid(tOlvanPlanet),
                   .fDesign = tTeamRoster::mMissionText(kPlanetDesignText),
                   .fStartSlot = kPlanetStartSlot,
                   .fCustomID = kPlanetSlot,
                   .fFlags = kShipFlagsFleet});
}

tGangsterShip::tGangsterShip() : tRoleShipWatchingDamage(nExtra02::kGangsterRole)
{
}

tZDBShip::tZDBShip() : tEntersBaseState(nExtra02::kZDBRole)
{
}

void tZDBShip::mAfterRegistered()
{
    if (!fRoster || !fRoster->mGetTeam(kPlayerTeam)) {
        return;
    }
    const tBaseVictory* victory = nStory::mPlayerVictory<tBaseVictory>(fRoster);
    const bool gangsterOut = victory && victory->fCounters.fGangster != 0;
    mAddHailMenu(gangsterOut && *gFirstZDB ? kOpenLevel : kEmptyLevel);
    gFirstZDB = false;
}

tOlvanPlanet::tOlvanPlanet() : tEntersBaseState(nExtra02::kPlanetRole)
{
}

void tOlvanPlanet::mOnStart()
{
    mRequestTimer(kHailTimerKind, kHailTimer, kHailDelay, -1);
}

void tOlvanPlanetBaseState::mOnTimer(std::int32_t timerID)
{
    if (timerID != kHailTimer) {
        tRoleShipState::mOnTimer(timerID);
        return;
    }
    tTeamInfo* player = fRoster ? fRoster->mGetTeam(kPlayerTeam) : nullptr;
    if (player && fOwnerT) {
        player->mSetHailLevel(fOwnerT->mGetHostID(), kOpenLevel, kNoValue);
    }
}

void tOlvanPlanetBaseState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* /*other*/)
{
    if (option != kPlanetOption || !fRoster || !gScriptInterface.mHasAuthority()) {
        return;
    }
    if (tTeamInfo* gangsters = fRoster->mGetTeam(kGangsterTeam)) {
        gangsters->mRequestShips({.fClass = &typeid(tGangsterShip),
                                  .fValueBudget = kGangsterBudget,
                                  .fMinHullClass = kClassLightCruiser,
                                  .fMaxHullClass = kClassHeavyCruiser,
                                  .fGeneration = kGangsterEra,
                                  .fStartSlot = kGangsterStartSlot,
                                  .fCustomID = kGangsterSlot,
                                  .fFlags = kShipFlagsFleet});
    }
}

void tGangsterShipBaseState::mOnGone(tShipInfo* ship)
{
    if (!mIsOwn(ship) || !fRoster) {
        return;
    }
    tTeamInfo* player = fRoster->mGetTeam(kPlayerTeam);
    const tShipInfo* firstZDB = nStory::mFirstShipOf(fRoster, kZDBTeam);
    if (player && firstZDB) {
        player->mSetHailLevel(firstZDB->mGetHostID(), kOpenLevel, kNoValue);
    }
}

void tGangsterShipBaseState::mOnShipCaptured(tShipInfo* ship)
{
    if (!mIsOwn(ship)) {
        return;
    }
    mRequestZDBShips();
    if (mGangsterOfTeam2() && nStory::mFirstShipOf(fRoster, kZDBTeam)) {
        mSendAway();
    }
}

void tGangsterShipBaseState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* /*other*/)
{
    if (option == kGangsterOption) {
        mSendAway();
    }
}

void tGangsterShipBaseState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/)
{
    if (!mIsOwn(ship)) {
        return;
    }
    if (fOwnerT->mQueryDamage() < kHeavyDamage) {
        fOwnerT->mSubscribe(kEvShipDamaged);
        return;
    }
    mRequestZDBShips();
    tTeamInfo* player = fRoster ? fRoster->mGetTeam(kPlayerTeam) : nullptr;
    const tShipInfo* gangster = mGangsterOfTeam2();
    if (player && gangster) {
        player->mSetHailLevel(gangster->mGetHostID(), kOpenLevel, kNoValue);
    }
}

void tGangsterShipBaseState::mRequestZDBShips()
{
    tTeamInfo* police = fRoster ? fRoster->mGetTeam(kZDBTeam) : nullptr;
    if (fZDBRequested || !police) {
        return;
    }
    // Capture and heavy damage both bring the ZDB: whichever comes first, and only once.
    fZDBRequested = true;
    if (!gScriptInterface.mHasAuthority()) {
        return;
    }
    for (std::int32_t k = 0; k < 2; ++k) {
        police->mRequestShips({.fClass = &typeid(tZDBShip),
                               .fValueBudget = kZDBBudget,
                               .fMinHullClass = kClassFreighter,
                               .fMaxHullClass = kClassFreighter,
                               .fGeneration = kZDBEra,
                               .fStartSlot = kZDBStartSlots[k],
                               .fCustomID = kZDBSlots[k],
                               .fFlags = kShipFlagsPolice});
    }
}

tShipInfo* tGangsterShipBaseState::mGangsterOfTeam2() const
{
    const tTeamInfo* gangsters = fRoster ? fRoster->mGetTeam(kGangsterTeam) : nullptr;
    if (!gangsters || !fRoster->mGetTeam(kPlayerTeam)) {
        return nullptr;
    }
    return gangsters->mFindShipByCustomID(kGangsterSlot);
}

void tGangsterShipBaseState::mSendAway()
{
    if (fOwnerT && nStory::mOwnerIsComputer(*fOwnerT)) {
        fOwnerT->mOrder2(kAwayOrder, kAwayValue);
    }
}

void tZDBShipBaseState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* /*other*/)
{
    // The offer of help has won the battle by the time timer 99 goes off: no handler waits for it.
    if (option == kOfferHelpOption) {
        mRequestTimer(kHelpTimerKind, kHelpTimer, kHelpDelay);
    }
}
