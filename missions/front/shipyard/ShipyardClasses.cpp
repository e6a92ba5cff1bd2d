// The shipyard template's teams, ships and victory condition, and their registrations.
#include "ShipyardClasses.h"

#include "Actor/ActorRegistry.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamRoster.h"

#include <climits>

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

}  // namespace

const tTeamInfo* StateTeamOf(const tTeamInfo& team)
{
    return &team;
}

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
    team.mSetVictory(victory);
    tActorRegistry::mRegister(victory, -1);
}

// ---- teams -----------------------------------------------------------------------------------------

void tOTDTeam::mOnRegistered()
{
    EnterShipyardState<tOTDTeamBaseState>(*this);
}

const std::type_info& tShipyardTeam::mShipClass() const
{
    return fAttackSide ? typeid(tAttackShip) : typeid(tDefendShip);
}

std::int32_t tShipyardTeam::mTakeCustomID()
{
    const tShipyardRules& rules = ShipyardRules();
    const std::int32_t id = (fAttackSide ? rules.fAttackerIDs : rules.fDefenderIDs).mAt(fShipsAdded);
    if (fShipsAdded < INT32_MAX) {
        ++fShipsAdded;
    }
    return id;
}

void tShipyardTeam::mOnDebrief(std::int32_t level)
{
    const tShipyardRules& rules = ShipyardRules();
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
    mRequestTimer(kTimerKindDefault, kOpeningLogTimer, ShipyardRules().fOpeningLogDelay);
}

void tShipyardTeamState::mOnTimer(std::int32_t timerID)
{
    tTeamRoster* roster = mGetRoster();
    if (timerID != kOpeningLogTimer || !fOwnerT || !roster) {
        return;
    }
    const tShipyardRules& rules = ShipyardRules();
    const tTeamInfo* team = roster->mGetTeam(fOwnerT->mGetIndex());
    const std::int32_t race = team ? team->mGetRace() : kNoRace;
    roster->mShowText(fOwnerT->mGetIndex(), rules.mOpeningLog(fOwnerT->mIsAttackSide(), race),
                      rules.fOpeningLogMode, nullptr);
}

// ---- ships -----------------------------------------------------------------------------------------

void tShipyardShipState::mOnEnter()
{
    if (fOwnerT) {
        ShipyardRules().mOnShipStateEnter(*fOwnerT);
    }
}

void tShipyardShipState::mOnLoss(const tShipInfo* ship, eShipLoss loss) const
{
    if (ship && fOwnerT && ship->mGetHostID() == fOwnerT->mGetHostID()) {
        ShipyardRules().mAnnounceLoss(fOwnerT->mGetShipClass(), loss);
    }
}

// ---- victory ---------------------------------------------------------------------------------------

void tBaseVictory::mOnRegistered()
{
    EnterNewState<tBaseVictoryState>(*this, ShipyardRules().fLevelValues);
}

tBaseVictoryState::tBaseVictoryState(const std::int32_t (&levelValues)[tShipyardRules::kLevels])
    : tChildActorVictoryState<tBaseVictory>(levelValues[0], levelValues[1], levelValues[2], levelValues[3],
                                            levelValues[4], 0)
{
}

tTeamInfo* tBaseVictoryState::mConditionTeam() const
{
    return fOwnerT ? fOwnerT->mGetTeam() : nullptr;
}
