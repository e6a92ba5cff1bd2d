// The stargate assault's rules on the shipyard template: ships of the starbase team, the fighting
// teams' requests and counts, the starts, the announcements, the victory state and the end rule.
#include "StargateRules.h"

#include "ShipyardClasses.h"

#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Team/RequestedShip.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

#include <climits>
#include <typeinfo>

namespace {

constexpr std::int32_t kStarbaseSlot = 19;  // map letters 'Z' and 'z'
constexpr std::int32_t kStargateSlot = 12;  // 'S' and 's'
// Added to a record's team index to get a defender's start slot: index 0 gives 13, the slot after
// the stargate's, and index 2 gives 15.
constexpr std::int32_t kDefendSlotOffset = 13;
constexpr std::int32_t kStartValue = 12;  // an attacker's two start values
constexpr std::int32_t kCaptureLevels = 120;
constexpr std::int32_t kPassiveKind = -3;
constexpr float kPassiveValue = 0.5f;

// The order options the restricted start clears, for the starbase and stargate and for defenders.
constexpr std::int32_t kStarbaseOptions[] = {4, 5, 6, 9, 12, 0, 1, 3, 11};
// The starbase list without options 4 and 9, which restricted defenders therefore keep.
constexpr std::int32_t kDefenderOptions[] = {5, 6, 12, 0, 1, 3, 11};

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

const char* mTextOrEmpty(const char* text)
{
    return text ? text : "";
}

// Goes by custom id alone, both bounds included, so the answer does not depend on which team owns
// the ship at the moment.
bool mIsAttacker(std::int32_t customID)
{
    return customID >= 1004 && customID <= 1006;
}

// Gives null for a null ship and also when there is no roster. A non-null result thus proves that
// the roster exists, which the victory handlers rely on when they call mRoster() again without a
// test.
tTeamInfo* mOwnerOf(const tShipInfo* ship)
{
    tTeamRoster* roster = mRoster();
    return ship && roster ? roster->mGetTeam(ship->mGetOwnerTeam()) : nullptr;
}

// The array length is deduced from the argument, so both option lists, of different lengths, go
// through the same code.
template <std::size_t n>
void mRestrict(tShipInfo& ship, const std::int32_t (&options)[n])
{
    for (const std::int32_t option : options) {
        ship.mSetOrderOption(option, 0);
    }
    ship.mSetSystem(1, 1);
    ship.mSetSystem(0, 1);
    ship.mSetStoresFlag(kPassiveKind, kPassiveValue, 0);
}

}  // namespace

// ---- tStargateTally --------------------------------------------------------------------------------

void tStargateTally::mEvaluate()
{
    // Decides the end from the teams still active and records one result for all slots. Without a
    // roster nothing is decided, and a later call may try again.
    tTeamRoster* roster = mRoster();
    if (!roster) {
        return;
    }
    // The starbase team is held apart from the two counts because it decides between loss and draw
    // once the attackers are gone, and blocks a win while it is active.
    const bool starbaseTeam = IsActiveTeam(roster->mGetTeam(kShipyardTeam));
    std::int32_t attackers = 0;
    std::int32_t defenders = 0;
    std::int32_t humans = 0;
    for (std::int32_t slot = 0; slot < kShipyardFightingTeams; ++slot) {
        const tTeamInfo* team = roster->mGetTeam(slot);
        if (!IsActiveTeam(team)) {
            continue;
        }
        (IsShipyardAttackSlot(slot) ? attackers : defenders) += 1;
        humans += team->mIsHuman() ? 1 : 0;
    }
    // The order of the tests matters. With no attackers left the result is a loss while the
    // starbase team is active and otherwise a draw, even if defenders remain. A win is tested
    // before the human count, so computer attackers can still win with no human team active. Two
    // attackers, one human, against an active starbase team leave the code at 0, and the battle
    // goes on.
    std::int32_t code = 0;
    if (attackers == 0) {
        code = starbaseTeam ? kEndLost : kKitDraw;
    } else if (!starbaseTeam && defenders == 0) {
        code = kEndWon;
    } else if (humans == 0) {
        code = kEndLost;
    }
    if (code == 0) {
        return;
    }
    // The bound is inclusive, so the starbase team's own slot gets the result too.
    for (std::int32_t slot = 0; slot <= kShipyardTeam; ++slot) {
        fConfig.mRecordTeamResult(slot, code);
    }
}

// ---- tStargateRules --------------------------------------------------------------------------------

tStargateRules::tStargateRules(tMissionConfig& config)
    : tShipyardRules({.fDockID = tStargateTally::kStarbaseID,
                      .fOpeningLogMode = kTextAnnouncement,
                      .fLevelValues = {480, 360, 150, 50, 0}}),
      fStargate(config)
{
}

// Multiplies by 67 in 64 bits, so a large count cannot overflow. Up to 180 the product stands: 2
// gives 134. Above that it is folded into 140 to 179: 3 gives 201, then 201 % 40 + 140 = 141, and
// 4 gives 268, then 168.
std::int32_t tStargateRules::EscortBudget(std::int32_t humanShipCount)
{
    std::int64_t budget = static_cast<std::int64_t>(humanShipCount) * 67;
    if (budget > 180) {
        budget = budget % 40 + 140;
    }
    // The fold bounds the upper end, so just a strongly negative count needs clamping before the
    // cast.
    return budget < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(budget);
}

// A human team's state is wanted on every machine, any other state just where this machine has
// authority. A null team counts as not human.
bool tStargateRules::mWantsState(const tTeamInfo* team) const
{
    return (team && team->mIsHuman()) || gScriptInterface.mHasAuthority();
}

void tStargateRules::mCreateShipyardShips(tOTDTeam& team)
{
    // The count is 2 up for each human attacker and 1 down for each human defender, as
    // mAddTeamShip keeps it. From zero, one human attacker alone gives 2 and an escort, but with
    // one human defender as well it gives 1 and none. Teams added after this call have no
    // influence on the budget.
    if (!gScriptInterface.mHasAuthority() || fStargate.fHumanShipCount <= 1) {
        return;
    }
    // The escort belongs to the fleet but wants no formation group.
    team.mRequestShips({.fValueBudget = EscortBudget(fStargate.fHumanShipCount),
                        .fMinHullClass = 3,
                        .fMaxHullClass = 9,
                        .fGeneration = 30,
                        .fStartSlot = kStarbaseSlot,
                        .fFlags = kShipFlagFleet});
}

bool tStargateRules::mAddShipyardShip(tOTDTeam& team, const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    // Starbase and stargate share the class tOTD, so the start handlers tell them apart by custom
    // id.
    const bool starbase = team.mRequestShips({.fClass = &typeid(tOTD),
                                              .fDesign = mTextOrEmpty(record->fDesignName),
                                              .fStartSlot = kStarbaseSlot,
                                              .fRecordValue = record->fRecordValue,
                                              .fCustomID = tStargateTally::kStarbaseID,
                                              .fName = "",
                                              .fFlags = kShipFlagsFleet}) > 0;
    team.mRequestShips({.fClass = &typeid(tOTD),
                        .fDesign = "N-DMY",
                        .fStartSlot = kStargateSlot,
                        .fRecordValue = -1,
                        .fCustomID = tStargateTally::kStargateID,
                        .fName = "Stargate",
                        .fFlags = kShipFlagsFleet});
    // Reports the starbase's request alone; a stargate that could not be created does not change
    // the result.
    return starbase;
}

// Requests one ship for a fighting team and updates the tally that the escort and the passive
// defence depend on. A null record leaves the tally untouched.
bool tStargateRules::mAddTeamShip(tShipyardTeam& team, const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    tStargateTally& tally = fStargate;
    if (team.mIsAttackSide()) {
        const bool created = RequestTeamShip(team, record);
        // The count rises even if the request failed, and stops short of the range's end so that
        // the addition cannot overflow.
        if (team.mIsHuman() && tally.fHumanShipCount <= INT32_MAX - 2) {
            tally.fHumanShipCount += 2;
        }
        const std::int32_t race = team.mGetRace();
        // Passive defence survives an attacker just when its race is 3 or 5 and the count is at
        // most 1. It is cleared here and not set again, so a single team of another race ends it
        // for the battle.
        if (tally.fHumanShipCount > 1 || (race != 3 && race != 5)) {
            tally.fPassiveDefence = false;
        }
        return created;
    }
    std::int32_t flags = kShipFlagsFleet;
    if (team.mIsHuman()) {
        if (tally.fHumanShipCount > INT32_MIN) {
            --tally.fHumanShipCount;
        }
        tally.fPassiveDefence = false;
        // A human defender's ship is of no fleet and leaves play when captured.
        flags = kShipFlagRemoveWhenCaptured;
    }
    // Taken before the increment. Once the id reaches the one below the starbase's it stays there,
    // and further defenders share it.
    const std::int32_t customID = tally.fNextDefenderID;
    if (tally.fNextDefenderID < tStargateTally::kStarbaseID - 1) {
        ++tally.fNextDefenderID;  // defenders never reach the starbase's id
    }
    return team.mRequestShips({.fClass = &typeid(tDefendShip),
                               .fDesign = mTextOrEmpty(record->fDesignName),
                               .fStartSlot = record->fTeamIndex + kDefendSlotOffset,
                               .fRecordValue = record->fRecordValue,
                               .fCustomID = customID,
                               .fName = mTextOrEmpty(record->fShipName),
                               .fFlags = flags}) > 0;
}

void tStargateRules::mOnShipStart(tShipInfo& ship)
{
    // Keeps a handle to the stargate so that the loss of the starbase can later take it out of
    // play.
    if (dynamic_cast<tOTD*>(&ship) && ship.mGetCustomID() == tStargateTally::kStargateID) {
        fStargate.fStargate = tHandle<tShipInfo>(&ship);
    } else if (dynamic_cast<tAttackShip*>(&ship)) {
        ship.mSendCode8000(kStartValue);
        ship.mSendGameRequest100(kStartValue);
    }
}

void tStargateRules::mOnShipStateEnter(tShipInfo& ship)
{
    // The pointer form of dynamic_cast gives null for another class instead of throwing.
    const bool starbaseShip = dynamic_cast<tOTD*>(&ship) != nullptr;
    if (starbaseShip && ship.mGetCustomID() == tStargateTally::kStargateID) {
        ship.mSendCode8000000(0);
    }
    if (!fStargate.fPassiveDefence) {
        return;
    }
    // The stargate is a tOTD as well and gets the starbase's restrictions.
    if (starbaseShip) {
        mRestrict(ship, kStarbaseOptions);
    } else if (dynamic_cast<tDefendShip*>(&ship)) {
        mRestrict(ship, kDefenderOptions);
    }
}

void tStargateRules::mAnnounceLoss(eShipyardRole shipClass, eShipLoss loss)
{
    if (shipClass == eShipyardRole::kDock) {
        // The loss value is an offset from the first dock text, so those texts must stand in the
        // table in the order of eShipLoss.
        ShipyardAnnounce(fValues.fDockLossTexts + static_cast<std::int32_t>(loss));
    } else {
        AnnounceFighterLoss(fValues, shipClass, loss);
    }
}

void tStargateRules::mOnVictoryEnter(tBaseVictoryState& state)
{
    tTeamInfo* team = state.mConditionTeam();
    tTeamRoster* roster = mRoster();
    if (!team || !roster) {
        return;
    }
    const std::int32_t index = team->mGetIndex();
    // Clears the mark left by an earlier disengagement, so that mOwnTeamLost starts afresh. The
    // range test protects the array.
    if (index >= 0 && index < kTeams) {
        fOwnShipsGone[index] = false;
    }
    bool humanDefender = false;
    for (std::int32_t slot = 0; slot < kShipyardFightingTeams; ++slot) {
        const tTeamInfo* other = roster->mGetTeam(slot);
        humanDefender = humanDefender || (IsShipyardDefendSlot(slot) && other && other->mIsHuman());
    }
    fStargate.fConfig.mEnterVictoryState(state, *team, humanDefender);
}

void tStargateRules::mOnVictoryShipDestroyed(tBaseVictoryState& state, tShipInfo* ship)
{
    tTeamInfo* owner = mOwnerOf(ship);
    // The condition of the owning team alone goes on, so one destroyed ship is not handled again
    // by the other teams' conditions.
    if (!owner || owner != state.mConditionTeam()) {
        return;
    }
    const std::int32_t id = ship->mGetCustomID();
    if (id == tStargateTally::kStarbaseID) {
        fStargate.mSetStarbaseLost();
        // The stargate falls with the starbase; the handle reads none once the ship is deleted.
        if (tShipInfo* stargate = fStargate.fStargate.mGet()) {
            stargate->mRemoveFromPlay();
        }
        fStargate.fStargate = tHandle<tShipInfo>();
        if (owner->mGetSide() == kShipyardAttackSide) {
            state.mAddBonus(50);
        }
    } else if (mIsAttacker(id)) {
        // One test goes by slot and the other by side, independently; if both hold, the bonuses
        // add up to 125.
        if (IsShipyardAttackSlot(owner->mGetIndex())) {
            state.mAddBonus(100);
        }
        if (owner->mGetSide() == kShipyardDefendSide) {
            state.mAddBonus(25);
        }
        if (!IsActiveTeam(owner)) {
            mRoster()->mShowText(owner->mGetIndex(), fValues.fSpectateText, kTextAnnouncement, nullptr);
        }
    }
    mEvaluate();
}

void tStargateRules::mOnVictoryShipCaptured(tBaseVictoryState& state, tShipInfo* ship)
{
    tTeamInfo* owner = mOwnerOf(ship);
    if (!owner) {
        return;
    }
    // Stands before the condition test below, since the state's team and its condition team are
    // asked for separately.
    if (owner == state.mGetTeam()) {
        state.mAddToAllLevels(kCaptureLevels);
    }
    if (owner != state.mConditionTeam()) {
        return;
    }
    const std::int32_t id = ship->mGetCustomID();
    if (id == tStargateTally::kStarbaseID) {
        // Unlike destruction, a capture leaves the stargate and its handle as they are.
        fStargate.mSetStarbaseLost();
        if (owner->mGetSide() == kShipyardAttackSide) {
            state.mAddBonus(100);
        }
    } else if (mIsAttacker(id)) {
        if (owner->mGetSide() == kShipyardDefendSide) {
            state.mAddBonus(25);
        }
        if (!IsActiveTeam(owner)) {
            mRoster()->mShowText(owner->mGetIndex(), fValues.fSpectateText, kTextAnnouncement, nullptr);
        }
    }
    mEvaluate();
}

void tStargateRules::mOnVictoryShipDisengaged(tBaseVictoryState& state, tShipInfo* ship)
{
    // Every team's condition acts.
    tTeamInfo* owner = mOwnerOf(ship);
    if (!owner) {
        return;
    }
    const tTeamInfo* own = state.mConditionTeam();
    // Marks a human team as gone when a ship that started with it disengages and the ship's owner
    // has no other in play. mOwnTeamLost reads the mark.
    if (own && ship->mGetStartTeam() == own->mGetIndex() && own->mIsHuman() &&
        owner->mCountOwnedShipsInPlay() < 1 && own->mGetIndex() >= 0 && own->mGetIndex() < kTeams) {
        fOwnShipsGone[own->mGetIndex()] = true;
    }
    // The spectate hint once, from the owner's own condition.
    if (mIsAttacker(ship->mGetCustomID()) && owner == own && !IsActiveTeam(owner)) {
        mRoster()->mShowText(owner->mGetIndex(), fValues.fSpectateText, kTextAnnouncement, nullptr);
    }
    mEvaluate();
}

// False without a condition team or for an index outside the array.
bool tStargateRules::mOwnTeamLost(const tBaseVictoryState& state) const
{
    const tTeamInfo* own = state.mConditionTeam();
    return own && own->mGetIndex() >= 0 && own->mGetIndex() < kTeams && fOwnShipsGone[own->mGetIndex()];
}
