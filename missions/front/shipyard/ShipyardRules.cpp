// The shipyard assault's rules: the docks, the fighting teams' requests, the announcements, the
// victory state's bonuses and level rule, and the end rule.
#include "ShipyardRules.h"

#include "ShipyardClasses.h"

#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

namespace {

// Dock requests: start slots 16 to 18 (map letters W, X, Y), no extra value, no name.
constexpr std::int32_t kDocks = 3;
constexpr std::int32_t kFirstDockSlot = 16;
constexpr std::int32_t kDockFlags = 0x91;
constexpr std::int32_t kShipFlags = 0x1001;
constexpr std::int32_t kFirstDefenderFlags = 0x1091;
constexpr std::int32_t kDefendSlotOffset = 10;
constexpr std::int32_t kOpeningLogRaces = 8;

// The end reason of a team whose last ship disengaged.
constexpr std::int32_t kEndShipsDisengaged = 0x100;

// The docks' model keys by the shipyard team's race; the Corsan one for any other race.
const char* const kDockModels[] = {"V-FRD", "T-FRD", "J-FRD", "D-FRD", "E-FRD", "U-FRD", "Q-FRD", "Z-FRD"};
const char* const kOtherDockModel = "W-FRD";

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

const char* mTextOrEmpty(const char* text)
{
    return text ? text : "";
}

// The team that owns the event's ship now; none without one.
tTeamInfo* mOwnerOf(const tShipInfo* ship)
{
    tTeamRoster* roster = mRoster();
    return ship && roster ? roster->mGetTeam(ship->mGetOwnerTeam()) : nullptr;
}

}  // namespace

bool IsActiveTeam(const tTeamInfo* team)
{
    return team && team->mCountActiveOwnedShips() != 0;
}

eShipyardRole tShipyardRules::mRoleOf(std::int32_t customID) const
{
    if (fDefenderIDs.mHolds(customID)) {
        return eShipyardRole::kDefender;
    }
    if (customID == fDockID) {
        return eShipyardRole::kDock;
    }
    if (fAttackerIDs.mHolds(customID)) {
        return eShipyardRole::kAttacker;
    }
    return eShipyardRole::kOther;
}

std::int32_t tShipyardRules::mOpeningLog(bool attackSide, std::int32_t race) const
{
    if (race >= 0 && race < kOpeningLogRaces) {
        return (attackSide ? fFirstAttackOpeningLog : fFirstDefendOpeningLog) + race;
    }
    return attackSide ? fOtherAttackOpeningLog : fOtherDefendOpeningLog;
}

void tShipyardRules::mAnnounce(std::int32_t text) const
{
    if (tTeamRoster* roster = mRoster()) {
        for (std::int32_t team = 0; team < kShipyardFightingTeams; ++team) {
            roster->mShowText(team, text, fAnnounceMode, nullptr);
        }
    }
}

bool tShipyardRules::mWantsState(const tTeamInfo* /*team*/) const
{
    return true;
}

void tShipyardRules::mCreateShipyardShips(tOTDTeam& team)
{
    if (!gScriptInterface.mHasAuthority()) {
        return;
    }
    const std::int32_t race = team.mGetRace();
    const char* model =
        race >= 0 && race < static_cast<std::int32_t>(sizeof(kDockModels) / sizeof(kDockModels[0]))
            ? kDockModels[race]
            : kOtherDockModel;
    // A refused dock is simply missing; the shipyard still falls at three losses.
    for (std::int32_t i = 0; i < kDocks; ++i) {
        team.mRequestShip(typeid(tOTD), model, kFirstDockSlot + i, 0, fDockID, 0, 0, -1, -1, nullptr,
                          kDockFlags);
    }
}

bool tShipyardRules::mAddShipyardShip(tOTDTeam& /*team*/, const tShipRecord* /*record*/)
{
    return false;
}

bool tShipyardRules::mAddTeamShip(tShipyardTeam& team, const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    const bool attack = team.mIsAttackSide();
    const bool first = team.mGetShipsAdded() == 0;
    const std::int32_t customID = team.mTakeCustomID();
    const std::int32_t slot = attack ? record->fTeamIndex : record->fTeamIndex + kDefendSlotOffset;
    const std::int32_t flags = !attack && first ? kFirstDefenderFlags : kShipFlags;
    return team.mRequestShip(team.mShipClass(), mTextOrEmpty(record->fDesignName), slot, record->fRecordValue,
                             customID, 0, 0, -1, -1, mTextOrEmpty(record->fShipName), flags);
}

void tShipyardRules::mOnShipStart(tShipInfo& /*ship*/)
{
}

void tShipyardRules::mOnShipStateEnter(tShipInfo& /*ship*/)
{
}

void tShipyardRules::mAnnounceLoss(eShipyardRole shipClass, eShipLoss loss)
{
    const std::int32_t offset = static_cast<std::int32_t>(loss);
    switch (shipClass) {
    case eShipyardRole::kDock:
        mAnnounce(fTally.mIsShipyardGone() ? fShipyardGoneText : fDockLossTexts + offset);
        break;
    case eShipyardRole::kAttacker: mAnnounce(fAttackerLossTexts + offset); break;
    case eShipyardRole::kDefender: mAnnounce(fDefenderLossTexts + offset); break;
    case eShipyardRole::kOther: break;
    }
}

void tShipyardRules::mOnVictoryEnter(tBaseVictoryState& /*state*/)
{
}

void tShipyardRules::mEndOutOfShips(tTeamInfo& owner, std::int32_t endReason) const
{
    if (owner.mCountActiveOwnedShips() != 0) {
        return;
    }
    if (tTeamRoster* roster = mRoster()) {
        roster->mShowText(owner.mGetIndex(), fSpectateText, fAnnounceMode, nullptr);
    }
    gScriptInterface.mSetTeamResult(owner.mGetIndex(), endReason);
}

void tShipyardRules::mCountLoss(tBaseVictoryState& state, tTeamInfo& owner, const tShipInfo& ship,
                                const tLossValues& values)
{
    const std::int32_t side = owner.mGetSide();
    const eShipyardRole role = mRoleOf(ship.mGetCustomID());
    if (role == eShipyardRole::kDock) {
        fTally.mAddDockLost();
        if (side == kShipyardAttackSide) {
            state.mAddBonus(values.fDockBonus);
        }
    } else if (role != eShipyardRole::kOther) {
        // A fighting ship: a bonus when the owner holds a slot of the ship's own side, another when
        // the owner is of the other side (it had taken the ship); then the owner's end when it has no
        // ship left.
        const bool defender = role == eShipyardRole::kDefender;
        const bool ownSlot =
            defender ? IsShipyardDefendSlot(owner.mGetIndex()) : IsShipyardAttackSlot(owner.mGetIndex());
        if (ownSlot) {
            state.mAddBonus(values.fOwnSideBonus);
        }
        if (side == (defender ? kShipyardAttackSide : kShipyardDefendSide)) {
            state.mAddBonus(values.fOtherSideBonus);
        }
        mEndOutOfShips(owner, values.fEndReason);
    }
    mEvaluate();
}

void tShipyardRules::mOnVictoryShipDestroyed(tBaseVictoryState& state, tShipInfo* ship)
{
    // Only the owner's condition acts.
    tTeamInfo* owner = mOwnerOf(ship);
    if (owner && owner == state.mConditionTeam()) {
        mCountLoss(state, *owner, *ship, kDestroyedValues);
    }
}

void tShipyardRules::mOnVictoryShipCaptured(tBaseVictoryState& state, tShipInfo* ship)
{
    // The owner is the capturing team, and only its condition acts.
    tTeamInfo* owner = mOwnerOf(ship);
    if (owner && owner == state.mConditionTeam()) {
        state.mAddToAllLevels(fCaptureLevelValue);
        mCountLoss(state, *owner, *ship, kCapturedValues);
    }
}

void tShipyardRules::mOnVictoryShipDisengaged(tBaseVictoryState& state, tShipInfo* ship)
{
    // Every team's condition acts: the owner's shows the hint, each ends the owner alike (the
    // framework reports a team once).
    tTeamInfo* owner = mOwnerOf(ship);
    if (!owner) {
        return;
    }
    const eShipyardRole role = mRoleOf(ship->mGetCustomID());
    if ((role == eShipyardRole::kDefender || role == eShipyardRole::kAttacker) &&
        owner->mCountActiveOwnedShips() == 0) {
        if (owner == state.mConditionTeam()) {
            if (tTeamRoster* roster = mRoster()) {
                roster->mShowText(owner->mGetIndex(), fSpectateText, fAnnounceMode, nullptr);
            }
        }
        gScriptInterface.mSetTeamResult(owner->mGetIndex(), kEndShipsDisengaged);
    }
    mEvaluate();
}

std::int32_t tShipyardRules::mLevelOf(const tBaseVictoryState& state, std::int32_t team) const
{
    constexpr std::int32_t kWin = 1;
    constexpr std::int32_t kDraw = 2;
    constexpr std::int32_t kLoss = 3;
    tTeamRoster* roster = mRoster();
    const tTeamInfo* rated = roster ? roster->mGetTeam(team) : nullptr;
    if (!rated) {
        return kDraw;
    }
    if (mOwnTeamLost(state)) {
        return kLoss;
    }
    const bool active = IsActiveTeam(rated);
    if (rated->mGetSide() == kShipyardAttackSide) {
        return mIsTargetLost() && active ? kWin : kLoss;
    }
    if (rated->mGetSide() == kShipyardDefendSide) {
        for (std::int32_t slot = 0; slot < kShipyardFightingTeams; ++slot) {
            if (IsShipyardAttackSlot(slot) && IsActiveTeam(roster->mGetTeam(slot))) {
                return kLoss;
            }
        }
        return active ? kWin : kLoss;
    }
    return kDraw;
}

bool tShipyardRules::mOwnTeamLost(const tBaseVictoryState& /*state*/) const
{
    return false;
}

bool tShipyardRules::mIsTargetLost() const
{
    return fTally.mIsShipyardGone();
}

void tShipyardRules::mEvaluate()
{
    fTally.mEvaluate();
}
