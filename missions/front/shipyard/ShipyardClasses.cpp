// The shipyard template's teams, ships and victory condition, and their registrations.
#include "ShipyardClasses.h"

#include "Actor/ActorRegistry.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamRoster.h"

#include <climits>

// Makes the template's classes known to the class allocator and forwards what happens to teams,
// ships and victory conditions to the rules of the current battle. Registered actors enter their
// state, and the states then pass on timers and ship losses. The rules are looked up again in each
// callback instead of being stored, and without them a callback does nothing or returns a neutral
// answer. Apart from the rules, the running count of ships kept by each attack or defend team is
// what decides the custom ids.
REGISTER_CLASS_ALLOCATOR(tOTD);
REGISTER_CLASS_ALLOCATOR(tOTDTeam);
REGISTER_CLASS_ALLOCATOR(tAttackTeam);
REGISTER_CLASS_ALLOCATOR(tDefendTeam);
REGISTER_CLASS_ALLOCATOR(tAttackShip);
REGISTER_CLASS_ALLOCATOR(tDefendShip);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

namespace {

// The race the opening log reads for an empty team slot: none of the races with a log of their own.
constexpr std::int32_t kNoRace = 26;

// The custom ids outside a battle: the template's ranges.
const tShipyardValues kNoBattle = {};

}  // namespace

const tTeamInfo* StateTeamOf(const tTeamInfo& team)
{
    return &team;
}

// Looks up the owner at the time of the call, so a captured ship yields its new team. Without a
// roster the result is null, and EnterShipyardState hands that on to mWantsState.
const tTeamInfo* StateTeamOf(const tShipInfo& ship)
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    return roster ? roster->mGetTeam(ship.mGetOwnerTeam()) : nullptr;
}

void CreateShipyardVictory(tTeamInfo& team)
{
    if (team.mGetVictory()) {
        return;
    }
    auto* victory = new tBaseVictory(&team);
    // The team holds the condition before it is registered, so a callback run by the registration
    // finds it, and a repeated call stops at the check above.
    team.mSetVictory(victory);
    tActorRegistry::mRegister(victory, -1);
}

// ---- teams -----------------------------------------------------------------------------------------

void tOTDTeam::mOnRegistered()
{
    EnterShipyardState<tOTDTeamBaseState>(*this);
}

void tOTDTeam::mCreateShips()
{
    if (tShipyardRules* rules = ShipyardBattleRules()) {
        rules->mCreateShipyardShips(*this);
    }
}

bool tOTDTeam::mAddShipFromRecord(const tShipRecord* record)
{
    tShipyardRules* rules = ShipyardBattleRules();
    return rules && rules->mAddShipyardShip(*this, record);
}

const std::type_info& tShipyardTeam::mShipClass() const
{
    return fAttackSide ? typeid(tAttackShip) : typeid(tDefendShip);
}

bool tShipyardTeam::mAddShipFromRecord(const tShipRecord* record)
{
    tShipyardRules* rules = ShipyardBattleRules();
    return rules && rules->mAddTeamShip(*this, record);
}

// The count before this ship is the index into the side's range: the first ship takes index 0, the
// second index 1. Each call uses up an index, so call it once for a ship.
std::int32_t tShipyardTeam::mTakeCustomID()
{
    const tShipyardRules* rules = ShipyardBattleRules();
    const tShipyardValues& values = rules ? rules->fValues : kNoBattle;
    const std::int32_t id = (fAttackSide ? values.fAttackerIDs : values.fDefenderIDs).mAt(fShipsAdded);
    // The count stops at INT32_MAX because going past it would be signed overflow, which is
    // undefined.
    if (fShipsAdded < INT32_MAX) {
        ++fShipsAdded;
    }
    return id;
}

void tShipyardTeam::mOnDebrief(std::int32_t level)
{
    const tShipyardRules* battleRules = ShipyardBattleRules();
    if (!battleRules) {
        return;
    }
    const tShipyardValues& rules = battleRules->fValues;
    // -1 stands for no text; a level outside -1 to 4 leaves it so, and the team's text is then not
    // touched. Level 3 on the attack side picks fAttackFailureText.
    std::int32_t text = -1;
    if (level >= 0 && level <= 2) {
        text = fAttackSide ? rules.fAttackSuccessText : rules.fDefendSuccessText;
    } else if (level == 3 || level == 4) {
        text = fAttackSide ? rules.fAttackFailureText : rules.fDefendFailureText;
    } else if (level == -1) {
        text = rules.fForfeitText;
    }
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (text >= 0 && roster) {
        roster->mSetTeamText(mGetIndex(), text);
    }
}

void tShipyardTeamState::mOnEnter()
{
    if (const tShipyardRules* rules = ShipyardBattleRules()) {
        mRequestTimer(kTimerKindDefault, kOpeningLogTimer, rules->fValues.fOpeningLogDelay);
    }
}

void tShipyardTeamState::mOnTimer(std::int32_t timerID)
{
    tTeamRoster* roster = mGetRoster();
    const tShipyardRules* rules = ShipyardBattleRules();
    // Other timers can arrive here as well, and the roster or rules may be gone since the timer
    // was requested, so all are checked again.
    if (timerID != kOpeningLogTimer || !fOwnerT || !roster || !rules) {
        return;
    }
    const tShipyardValues& values = rules->fValues;
    const tTeamInfo* team = roster->mGetTeam(fOwnerT->mGetIndex());
    // An empty slot has no race to ask for, so kNoRace goes into the choice of the log instead.
    const std::int32_t race = team ? team->mGetRace() : kNoRace;
    roster->mShowText(fOwnerT->mGetIndex(), ShipyardOpeningLog(values, fOwnerT->mIsAttackSide(), race),
                      values.fOpeningLogMode, nullptr);
}

// ---- ships -----------------------------------------------------------------------------------------

void tShipyardShip::mOnStart()
{
    if (tShipyardRules* rules = ShipyardBattleRules()) {
        rules->mOnShipStart(*this);
    }
}

void tShipyardShipState::mOnEnter()
{
    tShipyardRules* rules = ShipyardBattleRules();
    if (fOwnerT && rules) {
        rules->mOnShipStateEnter(*fOwnerT);
    }
}

// The state is told of other ships' losses too. Comparing host ids lets only the lost ship's own
// state announce it, which avoids one announcement per ship in the battle.
void tShipyardShipState::mOnLoss(const tShipInfo* ship, eShipLoss loss) const
{
    tShipyardRules* rules = ShipyardBattleRules();
    if (ship && fOwnerT && rules && ship->mGetHostID() == fOwnerT->mGetHostID()) {
        rules->mAnnounceLoss(fOwnerT->mGetShipClass(), loss);
    }
}

// ---- victory ---------------------------------------------------------------------------------------

void tBaseVictory::mOnRegistered()
{
    if (const tShipyardRules* rules = ShipyardBattleRules()) {
        EnterNewState<tBaseVictoryState>(*this, rules->fValues.fLevelValues);
    }
}

void tBaseVictoryState::mOnEnter()
{
    if (tShipyardRules* rules = ShipyardBattleRules()) {
        rules->mOnVictoryEnter(*this);
    }
}

// Passes on the loss of whichever ship is reported, without the host id check of the ship states;
// telling whose ship it was is left to the rules.
void tBaseVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    if (tShipyardRules* rules = ShipyardBattleRules()) {
        rules->mOnVictoryShipDestroyed(*this, ship);
    }
}

void tBaseVictoryState::mOnShipCaptured(tShipInfo* ship)
{
    if (tShipyardRules* rules = ShipyardBattleRules()) {
        rules->mOnVictoryShipCaptured(*this, ship);
    }
}

void tBaseVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (tShipyardRules* rules = ShipyardBattleRules()) {
        rules->mOnVictoryShipDisengaged(*this, ship);
    }
}

std::int32_t tBaseVictoryState::mGetResult(std::int32_t team)
{
    const tShipyardRules* rules = ShipyardBattleRules();
    // Without a battle the answer is 2, the middle of the levels 0 to 4.
    return rules ? ShipyardLevel(*rules, *this, team) : 2;
}

// Hands the level values over in index order, so kLevels must not fall below five.
tBaseVictoryState::tBaseVictoryState(const std::array<std::int32_t, tShipyardValues::kLevels>& levelValues)
    : tChildActorVictoryState<tBaseVictory>(levelValues[0], levelValues[1], levelValues[2], levelValues[3],
                                            levelValues[4], 0)
{
}

tTeamInfo* tBaseVictoryState::mConditionTeam() const
{
    return fOwnerT ? fOwnerT->mGetTeam() : nullptr;
}
