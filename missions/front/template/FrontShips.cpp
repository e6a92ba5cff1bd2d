// The front ships: counting, subscriptions and systems at start, and their states' stores, scan
// and timer rules.
#include "FrontShips.h"

#include "FrontMission.h"
#include "FrontRules.h"
#include "WorldConditions.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

// Counts each front ship in the battle's world as it is constructed, then at start subscribes it
// to events and sets the systems of ships on computer teams. The state queries the ship's stores
// on entry, and the reports that arrive either set a computer ship's stores or raise a human
// team's charge. A scan sets a flag and requests a timer, which shows the notice only if the flag
// still stands. The battle and owner team are looked up afresh at each step, and a missing one
// normally ends that step.
REGISTER_CLASS_ALLOCATOR(tAttackTeamShip);
REGISTER_CLASS_ALLOCATOR(tDefendTeamShip);
REGISTER_CLASS_ALLOCATOR(tBaseTeamShip);

namespace {

// Store and report kinds of the stores rule.
constexpr std::int32_t kStoreDrones = 0;
constexpr std::int32_t kStoreDronesSet = 1;  // a computer ship's drones are set under this kind
constexpr std::int32_t kStoreCredit = 2;
constexpr std::int32_t kStoreMines = 4;
constexpr std::int32_t kReportCount = 0;
constexpr std::int32_t kReportMaximum = 2;

constexpr std::int32_t kLargeMineHull = 6;  // above this hull class a ship takes every mine
constexpr std::int32_t kScanTimer = 2;
constexpr float kScanDelay = 0.75f;
constexpr std::int32_t kScanRace = 11;  // the race whose scans change the player's ship

// Null both when there is no roster and when the roster returns no team, so callers need a single
// check.
tTeamInfo* mOwnerTeam(const tShipInfo& ship)
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    return roster ? roster->mGetTeam(ship.mGetOwnerTeam()) : nullptr;
}

// The ship counted in the battle's world object: its serial (0 outside a battle).
std::int32_t mCountShip(tFrontShip::eKind kind)
{
    tFrontMission* battle = FrontBattle();
    return battle ? battle->mWorld().mAddShip(kind == tFrontShip::kAttackShip) : 0;
}

}  // namespace

// The serial is taken here and not set again, so a ship constructed before the battle exists keeps
// 0.
tFrontShip::tFrontShip(eKind kind) : fKind(kind), fSerial(mCountShip(kind))
{
}

bool tFrontShip::mWantsState() const
{
    const tFrontMission* battle = FrontBattle();
    // This test comes before the team lookup, so with the value set a base ship gets its state
    // even without an owner team or authority.
    if (fKind == kBaseShip && battle && battle->mValues().fBase.fShipStateEverywhere) {
        return true;
    }
    const tTeamInfo* team = mOwnerTeam(*this);
    return team && (team->mIsHuman() || gScriptInterface.mHasAuthority());
}

void tFrontShip::mOnStart()
{
    const tFrontMission* battle = FrontBattle();
    if (!battle) {
        return;
    }
    const tFrontValues& values = battle->mValues();
    if (fKind == kBaseShip) {
        mSubscribe(kEvShipDamaged);
    } else {
        mSubscribe(kEvShipDamaged);
        // Base ships never take this repeat, nor the scan, tractor and code 400 subscriptions
        // below.
        if (values.fDoubleDamageSubscription) {
            mSubscribe(kEvShipDamaged);
        }
        mSubscribe(kEvScan);
        mSubscribe(kEvTractorLocked);
        mSubscribe(kEvCode400);
    }
    const tTeamInfo* team = mOwnerTeam(*this);
    if (!team || team->mIsHuman()) {
        return;
    }
    const std::int32_t systems = fKind == kAttackShip ? 4
                                 : fKind == kBaseShip ? values.fBase.fShipSystems
                                                      : 5;
    // Items 1 to 5 take the level of the ship's kind, while 0 and 6 are fixed at 4 below. A defend
    // ship ends with 4, 5, 5, 5, 5, 5, 4 and an attack ship with 4 throughout.
    for (std::int32_t item = 1; item <= 5; ++item) {
        mSetSystem(item, systems);
    }
    mSetSystem(0, 4);
    mSetSystem(6, 4);
}

std::int32_t tFrontShipState::mFlagshipID(const tFrontValues& values) const
{
    if (!fOwnerT) {
        return values.fDefendShipFlagshipID;
    }
    switch (fOwnerT->mGetKind()) {
    case tFrontShip::kAttackShip: return values.fAttackShipFlagshipID;
    case tFrontShip::kBaseShip: return values.fBaseShipFlagshipID;
    default: return values.fDefendShipFlagshipID;
    }
}

bool tFrontShipState::mIsBaseShipState() const
{
    return fOwnerT && fOwnerT->mGetKind() == tFrontShip::kBaseShip;
}

void tFrontShipState::mOnEnter()
{
    if (!fOwnerT) {
        return;
    }
    // Mine count reports are answered from fMineCount, which only maximum reports raise, so keep
    // this initial query ahead of the plain ones.
    fOwnerT->mQueryStoresInitial(kStoreMines);
    fOwnerT->mQueryStores(kStoreCredit);
    fOwnerT->mQueryStores(kStoreMines);
    fOwnerT->mQueryStores(kStoreDrones);
}

void tFrontShipState::mOnStoresReport(tShipInfo* ship, std::int32_t reportKind, std::int32_t storeKind,
                                      std::int32_t value, std::int32_t count)
{
    tFrontMission* battle = FrontBattle();
    const tTeamInfo* team = ship ? mOwnerTeam(*ship) : nullptr;
    if (!team || !battle) {
        return;
    }
    if (reportKind == kReportMaximum) {
        // The largest maximum wins across the computer ships whose reports reach this state: 4,
        // then 10, then 6 leaves 10. Until one arrives the count is 0, and a mine count report
        // then sets 0 mines.
        if (!team->mIsHuman() && storeKind == kStoreMines && count > fMineCount) {
            fMineCount = count;
        }
        return;
    }
    if (reportKind != kReportCount) {
        return;
    }
    if (team->mIsHuman()) {
        // The id compared is the one for this state's own ship kind, not for the kind of the
        // reporting ship.
        if (storeKind == kStoreCredit && ship->mGetCustomID() == mFlagshipID(battle->mValues())) {
            tWorldConditions& world = battle->mWorld();
            const std::int32_t owner = ship->mGetOwnerTeam();
            // The charge only rises here: a report of 300 against a stored 500 changes nothing.
            if (count > world.mGetCharge(owner)) {
                world.mSetCharge(owner, count);
            }
        }
        return;
    }
    switch (storeKind) {
    case kStoreMines:
        // With fMineCount at 9, hull class 7 gets 9 mines and hull class 6 gets 4, as the halving
        // drops the remainder.
        ship->mSetStores(kStoreMines, value,
                         ship->mGetHullClass() > kLargeMineHull ? fMineCount : fMineCount / 2);
        break;
    case kStoreCredit:
        // One and a half times the hull cost, cut to a whole number: a cost of 15 gives 22.
        ship->mSetStores(
            kStoreCredit, value,
            static_cast<std::int32_t>(tWorldConditions::mGetHullCost(ship->mGetHullClass()) * 1.5));
        break;
    case kStoreDrones: ship->mSetStores(kStoreDronesSet, value, count); break;
    default: break;
    }
}

void tFrontShipState::mOnScan(tShipInfo* ship, std::uint8_t scanning)
{
    if (!ship) {
        return;
    }
    // A base ship's state only records the flag and skips the race rule, whatever race was
    // scanned.
    if (mIsBaseShipState()) {
        fScanning = scanning != 0;
    } else if (scanning != 0) {
        fScanning = true;
        if (ship->mGetRace() == kScanRace) {
            ship->mMakePlayerShipFlag(1);
            ship->mSendValue8000(60);
            ship->mSendGameRequest100(60);
            ship->mMakePlayerShip();
        }
    } else {
        if (ship->mGetRace() == kScanRace) {
            ship->mMakePlayerShipFlag(1);
            ship->mSendValue8000(31);
            ship->mSendGameRequest100(16);
            ship->mMakePlayerShip();
        }
        fScanning = false;
    }
    ship->mSubscribe(kEvScan);
    // Requested when a scan stops as well, but mOnTimer then finds the flag cleared and shows
    // nothing.
    mRequestTimer(kTimerKindOnce, kScanTimer, kScanDelay);
}

void tFrontShipState::mOnTimer(std::int32_t timerID)
{
    const tFrontMission* battle = FrontBattle();
    if (timerID != kScanTimer || !fScanning || !fOwnerT || !battle) {
        return;
    }
    if (tTeamRoster* roster = gScriptInterface.mGetRoster()) {
        // The notice goes to the team of this state's own ship, which need not be the ship that
        // was scanned.
        roster->mShowText(fOwnerT->mGetOwnerTeam(), battle->mValues().fScanText, kTextScanNotice, nullptr);
    }
}
