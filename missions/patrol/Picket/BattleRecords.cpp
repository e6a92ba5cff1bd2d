// The patrol mission's ship-record table: recording, loss and damage updates, side counts, the
// strongest ships, scoring and medals, end reasons and the log file written at unload.
#include "BattleRecords.h"
#include "BattleOfLoad.h"
#include "Interface/MissionRecord.h"

#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Ship/ShipRequest.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"
#include "platform/WorkingFile.h"

#include <cinttypes>
#include <cstdio>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace nPicket;

// One table for the whole time the plugin is loaded. Its destructor writes the log, so what the
// log needs has to be stored in the table itself: by then ships and teams cannot be asked any
// more.
tBattleRecords gBattleRecords MISSION_RECORD_ORDER;

// Cuts toward zero and stays within 32 bits: 66.7 gives 66, -12.7 gives -12 and 3e9 gives
// 2147483647. The limits come first because converting a double that does not fit an integer is
// undefined in C++.
std::int32_t nPicket::mTruncate(double value)
{
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    if (!(value > kLow)) {  // also a value that is not a number
        return std::numeric_limits<std::int32_t>::min();
    }
    return value >= kHigh ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(value);
}

namespace {

// The index is the custom ID, which is also the slot in the table: six names for each team, in
// team order. kEnemyShip1 is at 18, after the three teams of the player's side. Changing the order
// would put wrong names in the log.
const char* const kCustomIDNames[kNoSlot] = {
    "kPlayerShip1",      "kPlayerShip2",      "kPlayerShip3",      "kPlayerShip4",      "kPlayerShip5",
    "kPlayerShip6",      "kPlayerAlly1Ship1", "kPlayerAlly1Ship2", "kPlayerAlly1Ship3", "kPlayerAlly1Ship4",
    "kPlayerAlly1Ship5", "kPlayerAlly1Ship6", "kPlayerAlly2Ship1", "kPlayerAlly2Ship2", "kPlayerAlly2Ship3",
    "kPlayerAlly2Ship4", "kPlayerAlly2Ship5", "kPlayerAlly2Ship6", "kEnemyShip1",       "kEnemyShip2",
    "kEnemyShip3",       "kEnemyShip4",       "kEnemyShip5",       "kEnemyShip6",       "kEnemyAlly1Ship1",
    "kEnemyAlly1Ship2",  "kEnemyAlly1Ship3",  "kEnemyAlly1Ship4",  "kEnemyAlly1Ship5",  "kEnemyAlly1Ship6",
    "kEnemyAlly2Ship1",  "kEnemyAlly2Ship2",  "kEnemyAlly2Ship3",  "kEnemyAlly2Ship4",  "kEnemyAlly2Ship5",
    "kEnemyAlly2Ship6",
};

// Indexed by team number. mWriteLog reads it without a range check, so each of the kTeamCount
// entries needs a name.
const char* const kTeamNames[kTeamCount] = {
    "kPlayerTeam", "kPlayerAlly1Team", "kPlayerAlly2Team", "kEnemyTeam", "kEnemyAlly1Team", "kEnemyAlly2Team",
};

// Hull classes -1 to 16.
const char* const kHullClassNames[] = {
    "kNoClassType",        "kClassShuttle",         "kClassPseudoFighter",      "kClassFreighter",
    "kClassFrigate",       "kClassDestroyer",       "kClassWarDestroyer",       "kClassLightCruiser",
    "kClassHeavyCruiser",  "kClassNewHeavyCruiser", "kClassHeavyBattlecruiser", "kClassCarrier",
    "kClassDreadnought",   "kClassBattleship",      "kClassListeningPost",      "kClassBaseStation",
    "kClassBattleStation", "kClassStarBase",
};

const char* mCustomIDName(std::int32_t id)
{
    // kNoSlot, which mReset stores for an empty slot, falls outside the range and is printed as
    // "No ID".
    return id >= 0 && id < kNoSlot ? kCustomIDNames[id] : "No ID";
}
const char* mTeamName(std::int32_t team)
{
    // Also used for the owners of empty slots, which mReset sets to -1.
    return mIsPatrolTeam(team) ? kTeamNames[team] : "No Team";
}

const char* mHullClassName(std::int32_t hullClass)
{
    // The names begin at class -1, so the index is one higher than the class: class 2, a
    // freighter, is entry 3. Values outside the range may come from the host and are answered
    // without touching the array.
    return hullClass >= kNoClassType && hullClass <= kClassStarBase ? kHullClassNames[hullClass + 1]
                                                                    : "Undefined";
}

// The default also takes numbers that are not in the enumeration, since the status is stored as a
// plain integer.
const char* mStatusName(std::int32_t status)
{
    switch (status) {
    case kUndefined: return "kUndefined";
    case kShipCreated: return "kShipCreated";
    case kShipCaptured: return "kShipCaptured";
    case kShipDisengaged: return "kShipDisengaged";
    case kShipDestroyed: return "kShipDestroyed";
    case kShipInternalTaken: return "kShipInternalTaken";
    default: return "No status";
    }
}

// How much a loss of each kind weighs in the score, by the lost ship's start team, and the medal
// it earns when inflicted on the other side.
struct tLossWeight {
    // Weight when the scored team itself started with the ship.
    double fOwn;
    // Weight when another team of the same side started with it. At most as high as fOwn.
    double fSameSide;
    // Weight when the ship came from the other side; here it is added to the score and not taken
    // from it.
    double fOtherSide;
    std::int32_t fMedal;
};

// A capture weighs more than a destruction, 1.5 against 1.0, and a withdrawal a quarter of one.
tLossWeight mLossWeight(std::int32_t status)
{
    switch (status) {
    case kShipCaptured: return {1.5, 0.75, 1.5, kMedalCaptured};
    case kShipDisengaged: return {0.25, 0.125, 0.25, kMedalDisengaged};
    case kShipDestroyed: return {1.0, 0.5, 1.0, kMedalDestroyed};
    case kShipInternalTaken: return {0.1, 0.1, 0.1, kMedalInternal};
    // Ships that came through intact and slots never recorded weigh nothing, so mScoreTeam can
    // pass over them without a check of its own.
    default: return {0.0, 0.0, 0.0, 0};
    }
}

bool mSameSide(std::int32_t a, std::int32_t b)
{
    // A team that belongs to neither side is on nobody's side, not even on that of another such
    // team.
    return (mIsPlayerSide(a) && mIsPlayerSide(b)) || (mIsEnemySide(a) && mIsEnemySide(b));
}

// "0x" and at least eight upper-case hexadecimal digits of an address.
std::string mAddressText(const void* address)
{
    // Room for "0x", two digits for each byte of an address and the closing zero: 19 characters
    // where an address has 8 bytes.
    char text[2 + 2 * sizeof(std::uintptr_t) + 1];
    std::snprintf(text, sizeof text, "0x%08" PRIXPTR, reinterpret_cast<std::uintptr_t>(address));
    return text;
}

}  // namespace

tBattleRecords::tBattleRecords()
{
    // The arrays have no useful state before this, and the destructor writes them even if no
    // battle was ever recorded.
    mReset();
}

tBattleRecords::~tBattleRecords()
{
    // Writes what the table holds at that moment. The result is dropped, as nobody is left who
    // could act on a failure.
    mWriteLogFile(kLogFileName);
}

// Brings the table back to an empty battle. Scores, medals and strongest slots go together with
// the ship rows, because they are derived from them and would otherwise describe the battle
// before.
void tBattleRecords::mReset()
{
    fPlayerSideInPlay = 0;
    fEnemySideInPlay = 0;
    fPlayerSideStrongest = kNoSlot;
    fEnemySideStrongest = kNoSlot;
    for (std::int32_t t = 0; t < kTeamCount; ++t) {
        fMedals[t] = 0;
        fBonusPrestige[t] = 0;
    }
    for (std::int32_t s = 0; s < kSlotCount; ++s) {
        // Addresses are kept as text, which can still be printed when the ship or team has been
        // deleted and cannot be followed by mistake.
        fship[s] = fteam[s] = mAddressText(nullptr);
        fshipID[s] = kNoSlot;
        fStartOwner[s] = -1;
        fEndOwner[s] = -1;
        fBPV[s] = 0;
        fHullClass[s] = kNoClassType;
        fStartDamagePercent[s] = 0.0f;
        fEndDamagePercent[s] = 0.0f;
        fMaxSpareParts[s] = fMaxMarines[s] = fMaxSmall_Mines[s] = 0;
        fStartSpareParts[s] = fStartMarines[s] = fStartSmall_Mines[s] = 0;
        fEndSpareParts[s] = fEndMarines[s] = fEndSmall_Mines[s] = 0;
        // With this status a slot weighs nothing in mScoreTeam and cannot be chosen by
        // mFindStrongest.
        fShipStatus[s] = kUndefined;
        fOriginallyHumanControlled[s] = false;
    }
}

// The one way from a ship to its row; the recording methods go through it. The custom ID is the
// row, but it counts only if mIsOwnSlot accepts it for the ship's start team. Using the start team
// and not the present owner keeps a captured ship on its row. Null and foreign ships give kNoSlot,
// which callers must check before they index.
std::int32_t tBattleRecords::mSlotOf(const tShipInfo* ship)
{
    if (!ship) {
        return kNoSlot;
    }
    const std::int32_t id = ship->mGetCustomID();
    return mIsOwnSlot(ship->mGetStartTeam(), id) ? id : kNoSlot;
}

// Starts the row of a ship. It has to run before the loss and damage calls for that ship, because
// it sets the status and the start values they compare with; calling it again sets the row back to
// kShipCreated. The supply columns are left alone.
void tBattleRecords::mRecordShip(const tShipInfo* ship, const tTeamInfo* team)
{
    const std::int32_t s = mSlotOf(ship);
    if (s == kNoSlot) {
        return;
    }
    fship[s] = mAddressText(ship);
    fteam[s] = mAddressText(team);
    fshipID[s] = s;
    fStartOwner[s] = ship->mGetStartTeam();
    fEndOwner[s] = ship->mGetOwnerTeam();
    fBPV[s] = ship->mGetBPV();
    // The baseline for mRecordDamage: a ship may enter the battle damaged, and only what is added
    // later counts as internal damage.
    fStartDamagePercent[s] = ship->mQueryDamage();
    fEndDamagePercent[s] = ship->mQueryDamage();
    fShipStatus[s] = kShipCreated;
    // Remembered here because the player may leave later, while scoring and orders depend on who
    // had the ship at the start. Without a team the ship counts as not human.
    fOriginallyHumanControlled[s] = team && team->mIsHuman();
    // Overwrites an earlier mSetHullClass, so a corrected class has to be set after the ship is
    // recorded.
    fHullClass[s] = ship->mGetHullClass();
}

void tBattleRecords::mSetHullClass(std::int32_t slot, std::int32_t hullClass)
{
    // Takes a slot and not a ship, so the range is checked here and not by mSlotOf.
    if (slot >= 0 && slot < kNoSlot) {
        fHullClass[slot] = hullClass;
    }
}

// Shared by the supply setters. The column is passed as a reference to the whole array, so the
// compiler refuses one of another length. A ship without a slot is ignored.
void tBattleRecords::mSetColumn(std::int32_t (&column)[kSlotCount], const tShipInfo* ship, std::int32_t value)
{
    const std::int32_t s = mSlotOf(ship);
    if (s != kNoSlot) {
        column[s] = value;
    }
}

std::int32_t tBattleRecords::mGetColumn(const std::int32_t (&column)[kSlotCount], const tShipInfo* ship)
{
    const std::int32_t s = mSlotOf(ship);
    // An unknown ship gives 0, which a caller cannot tell from a stored 0.
    return s != kNoSlot ? column[s] : 0;
}

// This setter and those below differ only in the column they name; mSetColumn finds the slot and
// drops ships that have none.
void tBattleRecords::mSetMaxSpareParts(const tShipInfo* ship, std::int32_t value)
{
    mSetColumn(fMaxSpareParts, ship, value);
}
void tBattleRecords::mSetMaxMarines(const tShipInfo* ship, std::int32_t value)
{
    mSetColumn(fMaxMarines, ship, value);
}
void tBattleRecords::mSetMaxSmallMines(const tShipInfo* ship, std::int32_t value)
{
    mSetColumn(fMaxSmall_Mines, ship, value);
}
void tBattleRecords::mSetStartSpareParts(const tShipInfo* ship, std::int32_t value)
{
    mSetColumn(fStartSpareParts, ship, value);
}
void tBattleRecords::mSetStartMarines(const tShipInfo* ship, std::int32_t value)
{
    mSetColumn(fStartMarines, ship, value);
}
void tBattleRecords::mSetStartSmallMines(const tShipInfo* ship, std::int32_t value)
{
    mSetColumn(fStartSmall_Mines, ship, value);
}
std::int32_t tBattleRecords::mGetStartSpareParts(const tShipInfo* ship) const
{
    return mGetColumn(fStartSpareParts, ship);
}
std::int32_t tBattleRecords::mGetStartMarines(const tShipInfo* ship) const
{
    return mGetColumn(fStartMarines, ship);
}
std::int32_t tBattleRecords::mGetStartSmallMines(const tShipInfo* ship) const
{
    return mGetColumn(fStartSmall_Mines, ship);
}
void tBattleRecords::mSetEndSpareParts(const tShipInfo* ship, std::int32_t value)
{
    mSetColumn(fEndSpareParts, ship, value);
}
void tBattleRecords::mSetEndMarines(const tShipInfo* ship, std::int32_t value)
{
    mSetColumn(fEndMarines, ship, value);
}
void tBattleRecords::mSetEndSmallMines(const tShipInfo* ship, std::int32_t value)
{
    mSetColumn(fEndSmall_Mines, ship, value);
}

void tBattleRecords::mRecordDamage(const tShipInfo* ship)
{
    const std::int32_t s = mSlotOf(ship);
    if (s == kNoSlot) {
        return;
    }
    // Stored whatever the status is, so the log shows the last known damage even for a captured
    // ship.
    fEndDamagePercent[s] = ship->mQueryDamage();
    // Exactly more than one percentage point above the start: the sum is not rounded to a float.
    const double threshold = static_cast<double>(fStartDamagePercent[s]) + 1.0;
    // Only a ship still marked kShipCreated moves on, so a capture or a withdrawal recorded
    // earlier is not replaced by the lighter mark. With 10 percent at the start, 11 leaves the
    // status as it is and 11.5 changes it.
    if (static_cast<double>(fEndDamagePercent[s]) > threshold && fShipStatus[s] == kShipCreated) {
        fShipStatus[s] = kShipInternalTaken;
    }
}

void tBattleRecords::mRecordDisengaged(const tShipInfo* ship)
{
    const std::int32_t s = mSlotOf(ship);
    if (s == kNoSlot) {
        return;
    }
    fEndDamagePercent[s] = ship->mQueryDamage();
    // A capture outlasts the withdrawal of the ship: it weighs more in the score and must not be
    // turned into the lighter loss.
    if (fShipStatus[s] != kShipCaptured) {
        fShipStatus[s] = kShipDisengaged;
    }
}

void tBattleRecords::mRecordCaptured(const tShipInfo* ship)
{
    const std::int32_t s = mSlotOf(ship);
    if (s == kNoSlot) {
        return;
    }
    // The owner is read from the ship, so the host must have changed it before this call.
    fEndOwner[s] = ship->mGetOwnerTeam();
    // A ship back with its start team gets its end owner updated here, while its status stays what
    // it was.
    if (fEndOwner[s] != fStartOwner[s]) {
        fShipStatus[s] = kShipCaptured;
    }
}

void tBattleRecords::mRecordDestroyed(const tShipInfo* ship)
{
    const std::int32_t s = mSlotOf(ship);
    if (s == kNoSlot) {
        return;
    }
    fEndDamagePercent[s] = ship->mQueryDamage();
    // Set without looking at the old status, so a captured ship that is later destroyed counts as
    // destroyed.
    fShipStatus[s] = kShipDestroyed;
}

// Reads the damage of the ships the teams still list and changes no status. A ship that has left
// the lists keeps the value from its last event.
void tBattleRecords::mRefreshDamage()
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    for (std::int32_t t = 0; t < kTeamCount; ++t) {
        const tTeamInfo* team = roster->mGetTeam(t);
        if (!team) {
            continue;
        }
        for (const tShipInfo* ship : team->mGetShipList()) {
            const std::int32_t s = mSlotOf(ship);
            if (s != kNoSlot) {
                fEndDamagePercent[s] = ship->mQueryDamage();
            }
        }
    }
}

bool tBattleRecords::mCountSides()
{
    // Comes first so that the table is up to date whenever the end of the battle is checked, since
    // that may be the last chance to ask the ships.
    mRefreshDamage();
    // Counted afresh each time and never adjusted, so a missed event cannot leave the totals
    // wrong. mAssignResults reads these two fields.
    fPlayerSideInPlay = 0;
    fEnemySideInPlay = 0;
    if (const tTeamRoster* roster = gScriptInterface.mGetRoster()) {
        for (std::int32_t t = 0; t < kTeamCount; ++t) {
            if (const tTeamInfo* team = roster->mGetTeam(t)) {
                (mIsPlayerSide(t) ? fPlayerSideInPlay : fEnemySideInPlay) += team->mCountOwnedShipsInPlay();
            }
        }
    }
    // True as soon as one side has nothing in play, and also when both are empty or there is no
    // roster.
    return fPlayerSideInPlay == 0 || fEnemySideInPlay == 0;
}

// Internal damage does not take a ship out of the battle, so such a ship can still be the
// strongest of its side.
bool tBattleRecords::mIsUnlost(std::int32_t slot) const
{
    return fShipStatus[slot] == kShipCreated || fShipStatus[slot] == kShipInternalTaken;
}

void tBattleRecords::mFindStrongest()
{
    const auto strongest = [this](std::int32_t first, std::int32_t last) {
        std::int32_t result = kNoSlot;
        std::int32_t best = 0;
        for (std::int32_t s = first; s < last; ++s) {
            // The comparison is strict and starts from 0: of two equal ships the one in the lower
            // slot wins, and a ship worth 0 is never chosen. With values 100, 120 and 120 the
            // second slot is the result. If nothing qualifies, kNoSlot stays.
            if (mIsUnlost(s) && fBPV[s] > best) {
                result = s;
                best = fBPV[s];
            }
        }
        return result;
    };
    // The slots of the player's side come first, so one boundary divides the table into the two
    // sides.
    fPlayerSideStrongest = strongest(0, kPlayerSideSlots);
    fEnemySideStrongest = strongest(kPlayerSideSlots, kNoSlot);
}

tShipInfo* tBattleRecords::mShipOfSlot(const tTeamRoster& roster, std::int32_t slot)
{
    // The division gives the team the ship started with: with six ships a team, slot 20 belongs to
    // team 3. The result can be null even for a valid slot, if the team is not there.
    const tTeamInfo* team = slot >= 0 && slot < kNoSlot ? roster.mGetTeam(slot / kShipsPerTeam) : nullptr;
    return team ? team->mFindShipByCustomID(slot) : nullptr;
}

// Gives the computer teams their targets: ships attack the strongest enemy, and the rest of a side
// escorts its own strongest ship. The choice is made anew on each call from the status and value
// columns.
void tBattleRecords::mIssueOrders()
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    mFindStrongest();
    const std::int32_t playerSlot = fPlayerSideStrongest;
    const std::int32_t enemySlot = fEnemySideStrongest;
    // Without a strongest ship on each side there is no target or nobody to escort. Leaving before
    // mResetOrders means the teams keep the orders they have.
    if (playerSlot == kNoSlot || enemySlot == kNoSlot) {
        return;
    }
    tShipInfo* playerStrongest = mShipOfSlot(*roster, playerSlot);
    tShipInfo* enemyStrongest = mShipOfSlot(*roster, enemySlot);
    for (std::int32_t t = 0; t < kTeamCount; ++t) {
        tTeamInfo* team = roster->mGetTeam(t);
        // The index is the first slot of the team. It keeps a team out that began under a player,
        // even if that player has left and the team no longer counts as human.
        if (!team || team->mIsHuman() || fOriginallyHumanControlled[t * kShipsPerTeam]) {
            continue;
        }
        const bool playerSide = mIsPlayerSide(t);
        tShipInfo* other = playerSide ? enemyStrongest : playerStrongest;
        tShipInfo* own = playerSide ? playerStrongest : enemyStrongest;
        const std::int32_t ownSlot = playerSide ? playerSlot : enemySlot;
        // Old orders are cleared once for the whole team, before the loop; inside the loop it
        // would wipe the orders just given to the ships before.
        team->mResetOrders();
        // A copy of the list, so the loop does not depend on the team's own list staying unchanged
        // while orders are given.
        const std::vector<tShipInfo*> ships = team->mGetShipList();
        for (tShipInfo* ship : ships) {
            const std::int32_t s = mSlotOf(ship);
            // A ship without a slot is not skipped. It gets the attack order and then an escort
            // order, because kNoSlot cannot equal ownSlot after the check above.
            if (s != kNoSlot && fOriginallyHumanControlled[s]) {
                continue;
            }
            ship->mOrderAttack(other, kOrderValue);
            // The strongest ship cannot escort itself, so it gets a second order against the
            // enemy's strongest instead.
            if (s == ownSlot) {
                ship->mOrder7(other, kOrderValue);
            } else {
                ship->mOrderEscort(own, kOrderValue);
            }
        }
    }
}

// Works out one team's bonus from the table in two passes: first the value each side brought, then
// a gain or loss for each filled slot. It reads the statuses, so the losses have to be recorded
// before it is called. Teams outside the patrol get 0 and leave nothing behind.
std::int32_t tBattleRecords::mScoreTeam(std::int32_t team)
{
    if (!mIsPatrolTeam(team)) {
        return 0;
    }
    // Wide sums: the values are the host's.
    std::int64_t playerTotal = 0;
    std::int64_t enemyTotal = 0;
    for (std::int32_t s = 0; s < kSlotCount; ++s) {
        if (!mIsFilled(s)) {
            continue;
        }
        // Sides are built from the start owners, so a capture during the battle does not shift the
        // balance the factors are taken from.
        if (mIsPlayerSide(fStartOwner[s])) {
            playerTotal += fBPV[s];
        } else if (mIsEnemySide(fStartOwner[s])) {
            enemyTotal += fBPV[s];
        }
    }
    // The own side's total over the other side's, and its inverse: a stronger side loses more per
    // loss and earns less per kill.
    float lossFactor = 1.0f;
    float gainFactor = 1.0f;
    // If either side brought nothing, both factors stay 1, which also avoids a division by zero.
    if (playerTotal != 0 && enemyTotal != 0) {
        const float own = static_cast<float>(mIsPlayerSide(team) ? playerTotal : enemyTotal);
        const float other = static_cast<float>(mIsPlayerSide(team) ? enemyTotal : playerTotal);
        // With 300 points against 200, the stronger side has a loss factor of 1.5 and a gain
        // factor of about 0.67.
        lossFactor = own / other;
        gainFactor = other / own;
    }
    std::int32_t score = 0;
    std::int32_t medal = 0;
    for (std::int32_t s = 0; s < kSlotCount; ++s) {
        if (!mIsFilled(s)) {
            continue;
        }
        const std::int32_t owner = fStartOwner[s];
        const double value = fBPV[s];
        const tLossWeight weight = mLossWeight(fShipStatus[s]);
        if (owner == team) {
            // At a loss factor of 1.5, a destroyed ship of 100 takes the score from 0 to -150. The
            // result is cut to a whole number after each slot and not once at the end, so the
            // order of the slots can matter by a point.
            score = mTruncate(score - value * lossFactor * weight.fOwn);
        } else if (mSameSide(owner, team)) {
            score = mTruncate(score - value * lossFactor * weight.fSameSide);
        } else {
            const double human = fOriginallyHumanControlled[s] ? 5.0 : 1.0;
            // Continuing that example, a destroyed computer ship of 100 adds 66.7 to -150, and
            // -83.3 is cut to -83. Had a player started with the ship, the gain would be five
            // times as high. mTruncate also keeps very large values within range.
            score = mTruncate(score + value * gainFactor * human * weight.fOtherSide);
            if (weight.fMedal > medal) {
                medal = weight.fMedal;
            }
            if (fOriginallyHumanControlled[s]) {
                fMedals[team] |= medal;
            }
        }
    }
    // Assigned and not added, so scoring the same table again gives the same bonus.
    fBonusPrestige[team] = score;
    return score;
}

void tBattleRecords::mAddMedals(std::int32_t team, std::int32_t bits)
{
    if (mIsPatrolTeam(team)) {
        // Medals are bits, so granting one twice changes nothing and those already earned stay.
        fMedals[team] |= bits;
    }
}

std::int32_t tBattleRecords::mGetMedals(std::int32_t team) const
{
    return mIsPatrolTeam(team) ? fMedals[team] : 0;
}

std::int32_t tBattleRecords::mGetBonusPrestige(std::int32_t team) const
{
    return mIsPatrolTeam(team) ? fBonusPrestige[team] : 0;
}

// Turns the counts of the last mCountSides into team results. It must not run before that call:
// after mReset both counts are 0, which reads here as a battle the player's side has lost.
void tBattleRecords::mAssignResults()
{
    std::int32_t playerSide = 0;
    std::int32_t enemySide = 0;
    if (fPlayerSideInPlay == 0) {
        playerSide = kEndLost;  // also when both sides are empty
        enemySide = kEndWon;
    } else if (fEnemySideInPlay == 0) {
        playerSide = kEndWon;
        enemySide = kEndLost;
    } else {
        // Both sides still have ships, so nothing is decided and no team gets a result.
        return;
    }
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    for (std::int32_t t = 0; t < kTeamCount; ++t) {
        // Only teams present in the roster are reported; the table itself has room for teams that
        // did not take part.
        if (roster && roster->mGetTeam(t)) {
            gScriptInterface.mSetTeamResult(t, mIsPlayerSide(t) ? playerSide : enemySide);
        }
    }
}

void tBattleRecords::mPlayVoiceCue(std::int32_t kind)
{
    // Clip offsets of races 0 to 7 within a group of eight.
    static constexpr std::int32_t kRaceClip[8] = {0, 1, 2, 5, 4, 3, 7, 6};
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    // Drawn before the voice check, so the host's random sequence moves on even when nothing is
    // played.
    const std::int32_t group = roster->mRandom(1, 11);
    // One cue at a time: a new one is dropped, not queued. The range is checked again because the
    // number comes from the host and selects the clip.
    if (roster->mIsVoicePlaying() != 0 || group < 1 || group > 11) {
        return;
    }
    if (kind >= 0 && kind < 8) {
        // Each group has eight clips, one for each race in the order of kRaceClip. Kind 3 in group
        // 2 plays 1694 + 8 + 5 = 1707.
        roster->mPlayVoice(1694 + 8 * (group - 1) + kRaceClip[kind], 1);
    } else if (kind >= 8 && kind < 16) {
        // The second block needs no table, as its clips follow the kinds directly: kind 9 in group
        // 2 plays 2470 + 8 + 1 = 2479. Kinds outside 0 to 15 play nothing.
        roster->mPlayVoice(2470 + 8 * (group - 1) + (kind - 8), 1);
    }
}

// Prints the table as it stands, without asking ships, teams or the roster, so it also works when
// the mission is gone.
void tBattleRecords::mWriteLog(std::ostream& out) const
{
    out << nPatrol::mBattleOfLoadLine();
    // Empty slots are printed too, with the values of mReset, so a slot's record is always at the
    // same place in the log.
    for (std::int32_t s = 0; s < kSlotCount; ++s) {
        out << "Ship Record:  arraySlot:\t\t\t" << s << '\n';
        out << "\ttShipInfo* fship:\t\t\t" << fship[s] << '\n';
        out << "\ttTeamInfo* fteam:\t\t\t" << fteam[s] << '\n';
        out << "\teCustomIDs fshipID:\t\t\t" << fshipID[s] << '\t' << mCustomIDName(fshipID[s]) << '\n';
        out << "\teTeamID fStartOwner:\t\t\t" << fStartOwner[s] << '\t' << mTeamName(fStartOwner[s]) << '\n';
        out << "\teTeamID fEndOwner:\t\t\t" << fEndOwner[s] << '\t' << mTeamName(fEndOwner[s]) << '\n';
        out << '\n';
        out << "\tint32 fBPV:\t\t\t\t" << fBPV[s] << '\n';
        out << "\teClassTypes fHullClass:\t\t\t" << fHullClass[s] << '\t' << mHullClassName(fHullClass[s])
            << '\n';
        out << "\tfloat fStartDamagePercent:\t\t" << fStartDamagePercent[s] << '\n';
        out << "\tfloat fEndDamagePercent:\t\t" << fEndDamagePercent[s] << '\n';
        out << '\n';
        out << "\tint32 fMaxSpareParts:\t\t\t" << fMaxSpareParts[s] << '\n';
        out << "\tint32 fMaxMarines:\t\t\t" << fMaxMarines[s] << '\n';
        out << "\tint32 fMaxSmall_Mines:\t\t\t" << fMaxSmall_Mines[s] << '\n';
        out << '\n';
        out << "\tint32 fStartSpareParts:\t\t\t" << fStartSpareParts[s] << '\n';
        out << "\tint32 fStartMarines:\t\t\t" << fStartMarines[s] << '\n';
        out << "\tint32 fStartSmall_Mines\t\t\t" << fStartSmall_Mines[s] << '\n';
        out << '\n';
        out << "\tint32 fEndSpareParts:\t\t\t" << fEndSpareParts[s] << '\n';
        out << "\tint32 fEndMarines:\t\t\t" << fEndMarines[s] << '\n';
        out << "\tint32 fEndSmall_Mines\t\t\t" << fEndSmall_Mines[s] << '\n';
        out << '\n';
        out << "\teShipStatus fShipStatus:\t\t" << fShipStatus[s] << '\t' << mStatusName(fShipStatus[s])
            << '\n';
        out << "\tbool fOriginallyHumanControlled:\t"
            << (fOriginallyHumanControlled[s] ? "1\tTrue" : "0\tFalse") << '\n';
        out << '\n';
    }
    for (std::int32_t t = 0; t < kTeamCount; ++t) {
        out << "Team Record:\t" << kTeamNames[t] << '\n';
        out << "\tBonus Prestige Awarded:\t\t" << fBonusPrestige[t] << '\n';
        // The medal bits are printed as one decimal number.
        out << "\tMedals Awarded:\t\t\t\t" << fMedals[t] << '\n';
    }
}

bool tBattleRecords::mWriteLogFile(const char* path) const
{
    // The text is finished before the file is touched, so the old log is replaced in a single
    // call. The caller gets that call's result.
    std::ostringstream text;
    mWriteLog(text);
    return nPlatform::mReplaceWorkingFile(path, text.str());
}
