// The shipyard assault's rules: the docks, the fighting teams' requests, the announcements, the
// victory state's bonuses and the end rule.
#include "Foray05Rules.h"

#include "ShipyardClasses.h"

#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/RequestedShip.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

namespace {

// Dock requests: start slots 16 to 18 (map letters W, X, Y), no extra value, no name.
constexpr std::int32_t kDocks = 3;
constexpr std::int32_t kFirstDockSlot = 16;

// The end reason of a team whose last ship disengaged.
constexpr std::int32_t kEndShipsDisengaged = 0x100;

// The docks' model keys by the shipyard team's race; the Corsan one for any other race.
const char* const kDockModels[] = {"V-FRD", "T-FRD", "J-FRD", "D-FRD", "E-FRD", "U-FRD", "Q-FRD", "Z-FRD"};
const char* const kOtherDockModel = "W-FRD";

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

// The team that owns the event's ship now; none without one.
tTeamInfo* mOwnerOf(const tShipInfo* ship)
{
    tTeamRoster* roster = mRoster();
    return ship && roster ? roster->mGetTeam(ship->mGetOwnerTeam()) : nullptr;
}

}  // namespace

void tForay05Rules::mCreateShipyardShips(tOTDTeam& team)
{
    if (!gScriptInterface.mHasAuthority()) {
        return;
    }
    const std::int32_t race = team.mGetRace();
    const char* model =
        race >= 0 && race < static_cast<std::int32_t>(sizeof(kDockModels) / sizeof(kDockModels[0]))
            ? kDockModels[race]
            : kOtherDockModel;
    // A refused dock is simply missing; the shipyard still falls at three losses. The docks head
    // formation group 9 and belong to no fleet.
    for (std::int32_t i = 0; i < kDocks; ++i) {
        team.mRequestShips({.fClass = &typeid(tOTD),
                            .fDesign = model,
                            .fStartSlot = kFirstDockSlot + i,
                            .fCustomID = fValues.fDockID,
                            .fFlags = kShipFlagWantsGroup | mShipFlagGroup(9)});
    }
}

bool tForay05Rules::mAddTeamShip(tShipyardTeam& team, const tShipRecord* record)
{
    return RequestTeamShip(team, record);
}

void tForay05Rules::mAnnounceLoss(eShipyardRole shipClass, eShipLoss loss)
{
    if (shipClass == eShipyardRole::kDock) {
        ShipyardAnnounce(fTally.mIsShipyardGone() ? fValues.fShipyardGoneText
                                                  : fValues.fDockLossTexts + static_cast<std::int32_t>(loss));
    } else {
        AnnounceFighterLoss(fValues, shipClass, loss);
    }
}

void tForay05Rules::mEndOutOfShips(tTeamInfo& owner, std::int32_t endReason) const
{
    if (owner.mCountActiveOwnedShips() != 0) {
        return;
    }
    if (tTeamRoster* roster = mRoster()) {
        roster->mShowText(owner.mGetIndex(), fValues.fSpectateText, kTextAnnouncement, nullptr);
    }
    gScriptInterface.mSetTeamResult(owner.mGetIndex(), endReason);
}

void tForay05Rules::mCountLoss(tBaseVictoryState& state, tTeamInfo& owner, const tShipInfo& ship,
                               const tLossValues& values)
{
    const std::int32_t side = owner.mGetSide();
    const eShipyardRole role = ShipyardRoleOf(fValues, ship.mGetCustomID());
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

void tForay05Rules::mOnVictoryShipDestroyed(tBaseVictoryState& state, tShipInfo* ship)
{
    // Only the owner's condition acts.
    tTeamInfo* owner = mOwnerOf(ship);
    if (owner && owner == state.mConditionTeam()) {
        mCountLoss(state, *owner, *ship,
                   {.fOwnSideBonus = 50, .fOtherSideBonus = 75, .fDockBonus = 80, .fEndReason = 0x20000});
    }
}

void tForay05Rules::mOnVictoryShipCaptured(tBaseVictoryState& state, tShipInfo* ship)
{
    // The owner is the capturing team, and only its condition acts.
    tTeamInfo* owner = mOwnerOf(ship);
    if (owner && owner == state.mConditionTeam()) {
        state.mAddToAllLevels(fValues.fCaptureLevelValue);
        mCountLoss(state, *owner, *ship, {.fOtherSideBonus = 130, .fDockBonus = 35, .fEndReason = 0x40000});
    }
}

void tForay05Rules::mOnVictoryShipDisengaged(tBaseVictoryState& state, tShipInfo* ship)
{
    // Every team's condition acts: the owner's shows the hint, each ends the owner alike (the
    // framework reports a team once).
    tTeamInfo* owner = mOwnerOf(ship);
    if (!owner) {
        return;
    }
    const eShipyardRole role = ShipyardRoleOf(fValues, ship->mGetCustomID());
    if ((role == eShipyardRole::kDefender || role == eShipyardRole::kAttacker) &&
        owner->mCountActiveOwnedShips() == 0) {
        if (owner == state.mConditionTeam()) {
            if (tTeamRoster* roster = mRoster()) {
                roster->mShowText(owner->mGetIndex(), fValues.fSpectateText, kTextAnnouncement, nullptr);
            }
        }
        gScriptInterface.mSetTeamResult(owner->mGetIndex(), kEndShipsDisengaged);
    }
    mEvaluate();
}
