// The steps the shipyard missions share: the roles of custom ids, the opening logs, the
// announcements, a fighting team's ship from the host's record, and the level rule.
#include "ShipyardRules.h"

#include "ShipyardClasses.h"

#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Ship/ShipInfo.h"
#include "Team/RequestedShip.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

namespace {

// Carries out the decisions and steps that shipyard missions have in common, without state of its
// own. Custom ids and texts come from the mission's tShipyardValues, teams from the roster, and
// mission-specific decisions from tShipyardRules. A ship's id gives its role, the role and the
// kind of loss pick an announcement, and ShipyardLevel turns the teams' active ships and the
// target's fate into a level. Without a roster, announcements are dropped and the level is a draw.
constexpr std::int32_t kDefendSlotOffset = 10;
constexpr std::int32_t kOpeningLogRaces = 8;

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

const char* mTextOrEmpty(const char* text)
{
    return text ? text : "";
}

}  // namespace

bool IsActiveTeam(const tTeamInfo* team)
{
    return team && team->mCountActiveOwnedShips() != 0;
}

eShipyardRole ShipyardRoleOf(const tShipyardValues& values, std::int32_t customID)
{
    // The checks run in this order, so an id that fits two roles takes the first match; with the
    // default values 1002 is a defender, 1003 the dock and 1004 an attacker.
    if (values.fDefenderIDs.mHolds(customID)) {
        return eShipyardRole::kDefender;
    }
    if (customID == values.fDockID) {
        return eShipyardRole::kDock;
    }
    if (values.fAttackerIDs.mHolds(customID)) {
        return eShipyardRole::kAttacker;
    }
    return eShipyardRole::kOther;
}

std::int32_t ShipyardOpeningLog(const tShipyardValues& values, bool attackSide, std::int32_t race)
{
    // The eight races have consecutive texts: with the default values, attacking race 3 reads 7 +
    // 3 = 10, while race 8 or a negative one falls back to 6.
    if (race >= 0 && race < kOpeningLogRaces) {
        return (attackSide ? values.fFirstAttackOpeningLog : values.fFirstDefendOpeningLog) + race;
    }
    return attackSide ? values.fOtherAttackOpeningLog : values.fOtherDefendOpeningLog;
}

void ShipyardAnnounce(std::int32_t text)
{
    if (tTeamRoster* roster = mRoster()) {
        for (std::int32_t team = 0; team < kShipyardFightingTeams; ++team) {
            roster->mShowText(team, text, kTextAnnouncement, nullptr);
        }
    }
}

void AnnounceFighterLoss(const tShipyardValues& values, eShipyardRole shipClass, eShipLoss loss)
{
    // The order of eShipLoss must match the order of the texts: with the default values a captured
    // attacker is 44 + 1 = 45.
    const std::int32_t offset = static_cast<std::int32_t>(loss);
    switch (shipClass) {
    case eShipyardRole::kAttacker: ShipyardAnnounce(values.fAttackerLossTexts + offset); break;
    case eShipyardRole::kDefender: ShipyardAnnounce(values.fDefenderLossTexts + offset); break;
    default: break;
    }
}

bool RequestTeamShip(tShipyardTeam& team, const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    const bool attack = team.mIsAttackSide();
    // Read before the request below, which could change the count and hide that this is the first
    // ship.
    const bool first = team.mGetShipsAdded() == 0;
    const std::int32_t customID = team.mTakeCustomID();
    const std::int32_t slot = attack ? record->fTeamIndex : record->fTeamIndex + kDefendSlotOffset;
    // The first defender heads formation group 9.
    const std::int32_t flags = !attack && first ? kShipFlagsFleet | mShipFlagGroup(9) : kShipFlagsFleet;
    return team.mRequestShips({.fClass = &team.mShipClass(),
                               .fDesign = mTextOrEmpty(record->fDesignName),
                               .fStartSlot = slot,
                               .fRecordValue = record->fRecordValue,
                               .fCustomID = customID,
                               .fName = mTextOrEmpty(record->fShipName),
                               .fFlags = flags}) > 0;
}

std::int32_t ShipyardLevel(const tShipyardRules& rules, const tBaseVictoryState& state, std::int32_t team)
{
    constexpr std::int32_t kWin = 1;
    constexpr std::int32_t kDraw = 2;
    constexpr std::int32_t kLoss = 3;
    tTeamRoster* roster = mRoster();
    const tTeamInfo* rated = roster ? roster->mGetTeam(team) : nullptr;
    if (!rated) {
        return kDraw;
    }
    // Comes before the side rules, so a team on either side gets a loss here even with active
    // ships.
    if (rules.mOwnTeamLost(state)) {
        return kLoss;
    }
    const bool active = IsActiveTeam(rated);
    if (rated->mGetSide() == kShipyardAttackSide) {
        return rules.mIsTargetLost() && active ? kWin : kLoss;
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
