// The convoy raid's teams, ships, states and victory conditions, and their registrations.
#include "ConvoyClasses.h"

#include "ConvoyRating.h"
#include "Foray04Mission.h"
#include "ScanReport.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Interface/MissionSetup.h"
#include "Interface/ShipRecord.h"
#include "Team/RequestedShip.h"
#include "Team/TeamRoster.h"

#include <climits>
#include <string>
#include <typeinfo>

// The ship requests further down name tFreighterTeamShip and tQShipTeamShip by type, which is why
// the two ship classes are registered along with the teams and victory conditions.
REGISTER_CLASS_ALLOCATOR(tAttackTeam);
REGISTER_CLASS_ALLOCATOR(tDefendTeam);
REGISTER_CLASS_ALLOCATOR(tFreighterTeam);
REGISTER_CLASS_ALLOCATOR(tQShipTeam);
REGISTER_CLASS_ALLOCATOR(tFreighterTeamShip);
REGISTER_CLASS_ALLOCATOR(tQShipTeamShip);
REGISTER_CLASS_ALLOCATOR(tAttackVictoryCondition);
REGISTER_CLASS_ALLOCATOR(tDefendVictoryCondition);

namespace {

// Texts of the mission's table.
constexpr std::int32_t kRaiderDebriefs = 29;
// The raiders' debriefs begin five texts before the escort's, and the forfeit text that follows
// them serves both sides.
constexpr std::int32_t kEscortDebriefs = 34;
constexpr std::int32_t kForfeitText = 39;
constexpr std::int32_t kEscortOneLost = 20;
constexpr std::int32_t kEscortThreeLost = 21;
constexpr std::int32_t kEscortAllLost = 22;
constexpr std::int32_t kRaiderOneDestroyed = 23;
constexpr std::int32_t kRaiderThreeDestroyed = 24;
constexpr std::int32_t kRaiderAllDestroyed = 25;
constexpr std::int32_t kFreighterExploded = 26;
constexpr std::int32_t kTeamDisengaged = 27;
constexpr std::int32_t kAllShipsDestroyed = 28;
constexpr std::int32_t kScanText = 42;
// The opening logs of races 0 to 7: the raiders' from text 4, the escort's from text 12, in the
// table's race order 0, 1, 2, 3, 5, 7, 4, 6.
constexpr std::int32_t kRaiderLogs = 4;
constexpr std::int32_t kEscortLogs = 12;
// This is the inverse of the order given above: race 5 stands fifth in the table, so its offset is
// 4, giving text 8 for a raider and 16 for the escort. Reordering the logs means changing this
// table too.
constexpr std::int32_t kLogOfRace[8] = {0, 1, 2, 3, 6, 4, 7, 5};

constexpr float kOpeningLogDelay = 5.0f;
constexpr float kFreighterLostDelay = 1.0f;
constexpr float kQShipTurnDelay = 3.0f;
constexpr float kRecountDelay = 10.0f;

// The convoy's requests (its ships go out of play when captured).
constexpr std::int32_t kFreighterHull = 2;
constexpr std::int32_t kFreighterEra = 10;
constexpr std::int32_t kFirstQShipSlot = 9;
constexpr std::int32_t kSecondQShipSlot = 8;
constexpr std::int32_t kCaptureBonus = 90;

// The roster is fetched afresh on each call and may be null, so callers test it before use.
tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

// Design and ship names in a record may be null; the request is given an empty string instead.
const char* mTextOrEmpty(const char* text)
{
    return text ? text : "";
}

// Whether the ship's team (starting or current) is the team in that slot.
bool mStartedIn(const tShipInfo* ship, std::int32_t team)
{
    tTeamRoster* roster = mRoster();
    return ship && roster && roster->mGetTeam(team) && ship->mGetStartTeam() == team;
}
// The two tests part once a ship is captured: a freighter held by a raider still started in the
// convoy but is no longer owned by it. Both are false for a null ship or an empty team slot.
bool mOwnedBy(const tShipInfo* ship, std::int32_t team)
{
    tTeamRoster* roster = mRoster();
    return ship && roster && roster->mGetTeam(team) && ship->mGetOwnerTeam() == team;
}

// An empty slot is worth 0, so sums over the raider slots need no check for which are filled.
std::int32_t mTotalValue(std::int32_t team)
{
    tTeamRoster* roster = mRoster();
    const tTeamInfo* info = roster ? roster->mGetTeam(team) : nullptr;
    return info ? info->mGetTotalBPV() : 0;
}

// Sums are made in 64 bits and cut to the 32-bit range here, so an excess ends at the limit
// instead of overflowing.
std::int32_t mClamp(std::int64_t value)
{
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(value);
}

// The freighters' value budget by the game-info value and the type roll.
std::int32_t mFreighterBudget(std::int32_t gameInfo, std::int32_t typeRoll)
{
    constexpr std::int32_t kBudgets[3][4] = {{0, 38, 38, 42}, {0, 0, 38, 42}, {51, 71, 71, 78}};
    if (gameInfo < 0 || gameInfo > 2) {
        return 0;
    }
    // The columns cover rolls below 60, 60 to 69, 70 to 79, and 80 upward. A game-info value of 2
    // with a roll of 65 gives 71.
    const std::int32_t column = typeRoll < 60 ? 0 : typeRoll < 70 ? 1 : typeRoll < 80 ? 2 : 3;
    return kBudgets[gameInfo][column];
}

// The Q-ships' model key by the convoy's race; empty for a race without one.
std::string mQShipModel(std::int32_t race, std::int32_t gameInfo, std::int32_t typeRoll)
{
    // The letters are indexed by race. Race 3 with a game-info value of 1 gives "D-FQS".
    constexpr char kRaceLetters[] = "VTJDEUQZ";
    const bool heavy = gameInfo >= 2;
    // Only race 0 has a second pair of models, used from a roll of 80: a roll of 85 with a
    // game-info value of 2 gives "V-MLQ".
    if (race == 0) {
        return typeRoll < 80 ? (heavy ? "V-FQL" : "V-FQS") : (heavy ? "V-MLQ" : "V-MMQ");
    }
    if (race >= 1 && race <= 7) {
        return std::string(1, kRaceLetters[race]) + (heavy ? "-FQL" : "-FQS");
    }
    return std::string();
}

}  // namespace

// ---- the escort and the raiders --------------------------------------------------------------------

tConvoyWarTeam::tConvoyWarTeam(bool raider) : fRaider(raider)
{
    tWorldConditions* world = ConvoyBattleWorld();
    if (raider) {
        tTeamRoster* roster = mRoster();
        // The offset is drawn once, when the team is built, and is 0, 1 or 2. Without a roster it
        // falls back to 0.
        fStartOffset = roster ? roster->mRandom(0, 2) : 0;
    }
    // Each team enters itself in its side's count here, and mLeaveSide of the victory state takes
    // it out again, so the two must stay paired.
    if (world && raider) {
        world->mAddAttackTeam();
    } else if (world) {
        world->mAddDefendTeam();
    }
}

tAttackTeam::tAttackTeam() : tCreatesVictory(true)
{
}

tDefendTeam::tDefendTeam() : tCreatesVictory(false)
{
}

bool tConvoyWarTeam::mAddShipFromRecord(const tShipRecord* record)
{
    tWorldConditions* world = ConvoyBattleWorld();
    if (!record || !world) {
        return false;
    }
    // The shared conditions learn of a human raider here, before the request and whether or not
    // the request succeeds.
    if (fRaider && mIsHuman()) {
        world->mSetHumanRaider();
    }
    // Success means at least one ship was granted; a missing record or missing battle conditions
    // has already returned false.
    return mRequestShips({.fDesign = mTextOrEmpty(record->fDesignName),
                          .fStartSlot = mStartSlot(),
                          .fRecordValue = record->fRecordValue,
                          .fName = mTextOrEmpty(record->fShipName),
                          .fFlags = kShipFlagsFlagship}) > 0;
}

void tConvoyWarTeam::mOnDebrief(std::int32_t level)
{
    mShowDebrief(level, fRaider ? kRaiderDebriefs : kEscortDebriefs, kForfeitText);
}

void tConvoyWarTeamState::mOnEnter()
{
    mRequestTimer(kTimerKindDefault, kOpeningLogTimer, kOpeningLogDelay);
}

void tConvoyWarTeamState::mOnShipDestroyed(tShipInfo* ship)
{
    // Raiders only schedule their notice and leave the counts alone. The escort does the counting,
    // since otherwise one lost freighter would be counted again by each raider team.
    if (!fEscort) {
        if (mOwnedBy(ship, kFreighterTeam)) {
            mRequestTimer(kTimerKindDefault, kFreighterLostTimer, kFreighterLostDelay);
        }
        return;
    }
    tWorldConditions* world = ConvoyBattleWorld();
    if (!world) {
        return;
    }
    // The starting team is tested, not the owner, so a freighter destroyed after its capture still
    // counts as lost to the convoy.
    if (mStartedIn(ship, kFreighterTeam)) {
        mRequestTimer(kTimerKindDefault, kFreighterLostTimer, kFreighterLostDelay);
        world->mFreighterDestroyed();
        world->mRecount();
    }
    if (mStartedIn(ship, kQShipTeam)) {
        world->mRemoveQShip();
        world->mRecount();
    }
}

void tConvoyWarTeamState::mOnScan(tShipInfo* ship, std::uint8_t scanFlag)
{
    // The result is kept because the text is not shown here: the scan timer's branch below shows
    // it, and only if the flag is set.
    fScanFlag = TakeScanReport(*this, ship, scanFlag, kScanTimer);
}

void tConvoyWarTeamState::mOnTimer(std::int32_t timerID)
{
    tTeamRoster* roster = mGetRoster();
    tWorldConditions* battleWorld = ConvoyBattleWorld();
    if (!roster || !fOwnerT || !battleWorld) {
        return;
    }
    const std::int32_t own = fOwnerT->mGetIndex();
    tWorldConditions& world = *battleWorld;
    switch (timerID) {
    case kOpeningLogTimer: {
        const tTeamInfo* team = roster->mGetTeam(own);
        const std::int32_t race = team ? team->mGetRace() : -1;
        // The range check guards the eight-entry log table; a missing team gives race -1 and shows
        // no log.
        if (race >= 0 && race < 8) {
            roster->mShowText(own, (fEscort ? kEscortLogs : kRaiderLogs) + kLogOfRace[race], kTextReport,
                              nullptr);
        }
        break;
    }
    // The notice is chosen from the counts at the moment the timer fires. Two freighters lost
    // within the delay therefore read as 2, which has no text of its own unless they were the
    // last.
    case kFreighterLostTimer: {
        const std::int32_t destroyed = world.mGetFreightersDestroyed();
        // Escaped freighters are taken off the total: with 5 created and 2 escaped, 3 destroyed
        // means all are gone. The subtraction is done in 64 bits so it can't overflow.
        const bool all =
            static_cast<std::int64_t>(destroyed) ==
            static_cast<std::int64_t>(world.mGetFreightersCreated()) - world.mGetFreightersEscaped();
        if (!fEscort) {
            // The test for all comes first, so in that example the raiders read that all are
            // destroyed and not that three are.
            const std::int32_t text = all              ? kRaiderAllDestroyed
                                      : destroyed == 3 ? kRaiderThreeDestroyed
                                      : destroyed == 1 ? kRaiderOneDestroyed
                                                       : -1;
            if (text >= 0) {
                roster->mShowText(own, text, kTextScanNotice, nullptr);
            }
            break;
        }
        if (all) {
            roster->mShowText(own, kEscortAllLost, kTextScanNotice, nullptr);
            world.mRecount();
        } else if (destroyed == 3) {
            roster->mShowText(own, kEscortThreeLost, kTextScanNotice, nullptr);
        }
        // This test stands apart from the chain above, so the escort sees both texts when the only
        // freighter that did not escape is destroyed.
        if (destroyed == 1) {
            roster->mShowText(own, kEscortOneLost, kTextScanNotice, nullptr);
        }
        break;
    }
    case kScanTimer:
        if (fScanFlag) {
            roster->mShowText(own, kScanText, kTextScanNotice, nullptr);
        }
        break;
    default: break;
    }
}

void tDefendTeamInitialState::mOnShipCaptured(tShipInfo* ship)
{
    tTeamRoster* roster = mGetRoster();
    if (!roster || !mStartedIn(ship, kFreighterTeam)) {
        return;
    }
    // The notice goes to every raider slot, not just the captor's, and no convoy count is changed
    // at this point.
    for (std::int32_t team = kFirstRaiderTeam; team <= kLastRaiderTeam; ++team) {
        roster->mShowText(team, kFreighterExploded, kTextScanNotice, nullptr);
    }
}

void tDefendTeamInitialState::mOnShipDisengaged(tShipInfo* ship)
{
    tTeamRoster* roster = mGetRoster();
    tWorldConditions* world = ConvoyBattleWorld();
    if (!roster || !ship || !world || !roster->mGetTeam(kFreighterTeam)) {
        return;
    }
    // Ownership is tested first: a freighter still in the convoy's hands has escaped, and the
    // counts must not also treat it as lost.
    if (ship->mGetOwnerTeam() == kFreighterTeam) {
        world->mFreighterEscaped();
        world->mRecount();
        return;
    }
    if (ship->mGetStartTeam() != kFreighterTeam) {
        return;
    }
    // A captured freighter taken away by a raider is lost to the convoy.
    for (std::int32_t team = kFirstRaiderTeam; team <= kLastRaiderTeam; ++team) {
        // A ship has one owner, so at most one pass matches and the freighter is counted once.
        if (roster->mGetTeam(team) && ship->mGetOwnerTeam() == team) {
            world->mFreighterDestroyed();
        }
    }
    world->mRecount();
}

// ---- the convoy ------------------------------------------------------------------------------------

void tFreighterTeam::mCreateShips()
{
    tTeamRoster* roster = mRoster();
    tWorldConditions* world = ConvoyBattleWorld();
    // Without authority nothing is rolled or requested, and the shared conditions keep their
    // values.
    if (!roster || !world || !gScriptInterface.mHasAuthority()) {
        return;
    }
    const std::int32_t gameInfo = roster->mQueryGameInfo();
    const std::int32_t sizeRoll = roster->mRandom(1, 100);
    const std::int32_t qshipRoll = roster->mRandom(1, 100);
    const std::int32_t typeRoll = roster->mRandom(1, 100);
    // The type roll and the Q-ship number are stored because tQShipTeam::mCreateShips reads both.
    // This team must therefore create its ships first.
    world->mSetTypeRoll(typeRoll);
    // One Q-ship comes on rolls 76 to 90 and two from 91, so 75 % of convoys have none.
    const std::int32_t qships = qshipRoll <= 75 ? 0 : qshipRoll <= 90 ? 1 : 2;
    world->mSetQShips(qships);
    // Q-ships take the place of freighters, so the convoy's size stays at 4, 5 or 6. A size roll
    // of 50 with two Q-ships leaves 3 freighters.
    const std::int32_t freighters = (sizeRoll < 26 ? 4 : sizeRoll <= 75 ? 5 : 6) - qships;
    // Slots 4 and 5 always, then 6, 7, 8 as the convoy grows, and a sixth freighter at 8 again.
    std::int32_t slots[6] = {4, 5, 6, 7, 8, 8};
    const std::int32_t budget = mFreighterBudget(gameInfo, typeRoll);
    // The second bound keeps the index inside the slot table whatever the count.
    for (std::int32_t i = 0; i < freighters && i < 6; ++i) {
        mRequestShips({.fClass = &typeid(tFreighterTeamShip),
                       .fValueBudget = budget,
                       .fMinHullClass = kFreighterHull,
                       .fMaxHullClass = kFreighterHull,
                       .fGeneration = kFreighterEra,
                       .fStartSlot = slots[i],
                       .fFlags = kShipFlagWantsGroup | kShipFlagRemoveWhenCaptured});
    }
}

void tQShipTeam::mCreateShips()
{
    tTeamRoster* roster = mRoster();
    const tWorldConditions* world = ConvoyBattleWorld();
    if (!roster || !world || !gScriptInterface.mHasAuthority()) {
        return;
    }
    const tTeamInfo* convoy = roster->mGetTeam(kFreighterTeam);
    if (!convoy) {
        return;
    }
    const std::int32_t gameInfo = roster->mQueryGameInfo();
    const std::int32_t qships = world->mGetQShipsPlanned();
    const std::string model = mQShipModel(convoy->mGetRace(), gameInfo, world->mGetTypeRoll());
    // A race without a model gets no Q-ships, although the planned number in the shared conditions
    // stays as it was.
    if (model.empty()) {
        return;
    }
    // These slots don't meet the freighters': one Q-ship takes 9, and two leave at most four
    // freighters, which fill 4 to 7 and keep 8 free.
    const std::int32_t slots[2] = {kFirstQShipSlot, kSecondQShipSlot};
    for (std::int32_t i = 0; i < qships && i < 2; ++i) {
        mRequestShips({.fClass = &typeid(tQShipTeamShip),
                       .fDesign = model.c_str(),
                       .fStartSlot = slots[i],
                       .fFlags = kShipFlagWantsGroup | kShipFlagRemoveWhenCaptured});
    }
}

void tConvoyShip::mOnStart()
{
    constexpr std::int32_t kExitValue = 10;
    mSendValue8000(kExitValue);
    mMoveTo(-1, -1);
    mSubscribe(kEvShipDamaged);
}

tFreighterTeamShip::tFreighterTeamShip()
{
    // Counting in the constructor makes the total follow the ships actually built, not those
    // requested. The loss notices and the rating both compare against it.
    if (tWorldConditions* world = ConvoyBattleWorld()) {
        world->mAddFreighter();
    }
}

void tFreighterTeamShipInitialState::mOnShipReachedCell(tShipInfo* ship)
{
    // Host IDs are compared so that the ship acts on its own arrival and ignores another's.
    if (ship && fOwnerT && ship->mGetHostID() == fOwnerT->mGetHostID()) {
        fOwnerT->mOrder2(1, 10);
    }
}

void tQShipTeamShipInitialState::mOnEnter()
{
    // The Q-ship keeps its starting orders and relations until this timer fires three seconds
    // later.
    mRequestTimer(kTimerKindOnce, kTurnTimer, kQShipTurnDelay);
}

void tQShipTeamShipInitialState::mOnTimer(std::int32_t timerID)
{
    tTeamRoster* roster = mGetRoster();
    if (timerID != kTurnTimer || !fOwnerT || !roster) {
        return;
    }
    fOwnerT->mResetOrders();
    // War is declared for the whole Q-ship team in both directions. With two Q-ships each does
    // this, the second setting the same values again.
    for (std::int32_t team = kFirstRaiderTeam; team <= kLastRaiderTeam; ++team) {
        roster->mSetRelation(kQShipTeam, team, kRelationWar, kStanceD, 1.0f, eRelationWay::kBothWays);
    }
}

// ---- victory ---------------------------------------------------------------------------------------

tConvoyVictoryState::tConvoyVictoryState(bool escort, std::int32_t level0, std::int32_t level1,
                                         std::int32_t level2, std::int32_t level3, std::int32_t level4)
    : tVictoryState(level0, level1, level2, level3, level4, 0), fEscort(escort)
{
}

void tConvoyVictoryState::mOnEnter()
{
    // The values below are taken once on entry and kept, so the rating weighs the sides as they
    // stood then, whatever is lost later.
    mRequestTimer(kTimerKindDefault, kRecountTimer, kRecountDelay);
    std::int64_t raid = 0;
    for (std::int32_t team = kFirstRaiderTeam; team <= kLastRaiderTeam; ++team) {
        raid += mTotalValue(team);
    }
    // The escort counts half the freighters' value toward its side, the raiders all of it.
    const std::int64_t freighters = mTotalValue(kFreighterTeam);
    // The half is a whole-number division: freighters worth 155 add 77 for the escort and 155 for
    // the raiders.
    const std::int64_t convoy =
        mTotalValue(kEscortTeam) + (fEscort ? freighters / 2 : freighters) + mTotalValue(kQShipTeam);
    fRaidValue = mClamp(raid);
    fConvoyValue = mClamp(convoy);
}

std::int32_t tConvoyVictoryState::mOwnShips() const
{
    return fTeam ? fTeam->mCountOwnedShipsInPlay() : 0;
}

void tConvoyVictoryState::mLeaveSide() const
{
    tWorldConditions* world = ConvoyBattleWorld();
    if (world && fEscort) {
        world->mRemoveDefendTeam();
    } else if (world) {
        world->mRemoveAttackTeam();
    }
}

void tConvoyVictoryState::mOnShipCaptured(tShipInfo* ship)
{
    // The ship's owner is already the captor when this runs. The bonus goes to the capturing team,
    // and the call below then handles the team that lost the ship; each ignores the other's case.
    if (ship && fTeam && ship->mGetOwnerTeam() == fTeam->mGetIndex()) {
        mAddBonus(kCaptureBonus);
    }
    mOnShipLost(ship);
}

void tConvoyVictoryState::mOnShipLost(tShipInfo* ship)
{
    if (!ship || !fTeam || ship->mGetStartTeam() != fTeam->mGetIndex()) {
        return;
    }
    // Ships owned are counted, not ships started with, so a team that has lost its own but holds a
    // captured one stays in the battle.
    fOwnShipsInPlay = mOwnShips();
    if (fOwnShipsInPlay != 0) {
        return;
    }
    // The forced defeat is set before the recount so that any rating made from it already sees the
    // defeat.
    fForcedDefeat = 1;
    mLeaveSide();
    if (tTeamRoster* roster = mGetRoster()) {
        roster->mShowText(fTeam->mGetIndex(), kAllShipsDestroyed, kTextAnnouncement, nullptr);
    }
    mRecount();
}

void tConvoyVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    // Unlike a loss, a departure matters only for a human team, and it forces no defeat: the
    // rating still follows the freighters and values.
    if (!ship || !fTeam || ship->mGetStartTeam() != fTeam->mGetIndex() || !fTeam->mIsHuman()) {
        return;
    }
    fOwnShipsInPlay = mOwnShips();
    if (fOwnShipsInPlay >= 1) {
        return;
    }
    mLeaveSide();
    if (tTeamRoster* roster = mGetRoster()) {
        roster->mShowText(ship->mGetOwnerTeam(), kTeamDisengaged, kTextAnnouncement, nullptr);
    }
    mRecount();
}

void tConvoyVictoryState::mOnTimer(std::int32_t timerID)
{
    if (timerID == kRecountTimer) {
        mRecount();
    }
}

void tConvoyVictoryState::mRecount() const
{
    if (tWorldConditions* world = ConvoyBattleWorld()) {
        world->mRecount();
    }
}

tConvoyRating tConvoyVictoryState::mRate() const
{
    // Without battle conditions both counts are 0, and the rating rests on the stored values and
    // the forced defeat alone.
    const tWorldConditions* world = ConvoyBattleWorld();
    const std::int32_t lost = world ? world->mFreightersLost() : 0;
    const std::int32_t created = world ? world->mGetFreightersCreated() : 0;
    return fEscort ? RateEscort(lost, created, fRaidValue, fConvoyValue, fForcedDefeat != 0)
                   : RateRaiders(lost, created, fRaidValue, fConvoyValue, fForcedDefeat != 0);
}

std::int32_t tConvoyVictoryState::mGetResult(std::int32_t /*team*/)
{
    // The level is worked out anew on each call, so it follows the freighter losses up to that
    // moment.
    return mRate().fLevel;
}

std::int32_t tConvoyVictoryState::mGetLevelValue(std::int32_t level) const
{
    // Values outside the levels pass through unadjusted.
    if (!mIsLevel(level)) {
        return tVictoryState::mGetLevelValue(level);
    }
    // The adjustment belongs to the current rating, whichever level is asked about, and is added
    // in 64 bits before clamping.
    return mClamp(static_cast<std::int64_t>(tVictoryState::mGetLevelValue(level)) + mRate().fAdjustment);
}
