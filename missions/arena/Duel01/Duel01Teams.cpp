// The lone-ship skirmish's teams, ships and victory rules.
#include "Duel01Teams.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Team/TeamRoster.h"

using namespace nArena;

// Turns host ship records into the lone ship and the fleet ships, and follows their losses until
// every team has a result. The custom id given to a ship in mAddShipFromRecord decides later how
// mOnLoss treats its loss. Each team has its own tCommonVictory, which keeps its own counters,
// shows texts to its own team and ends only that team. mGetResult turns the counters into a level
// from 0 to 4, and mOnDebrief turns the level into a title and a debrief.
REGISTER_CLASS_ALLOCATOR(tTeam1);
REGISTER_CLASS_ALLOCATOR(tTeam2);
REGISTER_CLASS_ALLOCATOR(tCommonVictory);

tBattleScoped<tDuelRecord> gDuelRecord;

namespace {

constexpr std::int32_t kFleetShipID = 1;
constexpr std::int32_t kLoneStartSlot = 0;
constexpr std::int32_t kFleetTeams = 5;
constexpr std::int32_t kFleetLossBonus = 1000;

// Texts of the mission's table.
constexpr std::int32_t kLoneShipDestroyedText = 26;
// This and the constants after it index kMissionTexts, so a text inserted in that table shifts
// them all.
constexpr std::int32_t kLoneShipCapturedText = 27;
constexpr std::int32_t kFleetShipDestroyedText = 31;
constexpr std::int32_t kFleetShipCapturedText = 32;
constexpr std::int32_t kPrimaryObjectiveText = 35;
constexpr std::int32_t kSecondaryObjectiveText = 36;
constexpr std::int32_t kAllObjectivesText = 37;
constexpr std::int32_t kFailedText = 38;
constexpr std::int32_t kFirstTitleText = 19;
constexpr std::int32_t kDisconnectText = 24;
constexpr std::int32_t kFirstLoneDebrief = 9;
constexpr std::int32_t kFirstFleetDebrief = 14;

// The title of the level, then the role's debrief of it; the disconnect text alone for a team that
// left; nothing for any other level.
void mSetTitleAndDebrief(const tTeamInfo& team, std::int32_t level, std::int32_t firstDebrief)
{
    const tTeamRoster* roster = team.mGetRoster();
    if (!roster) {
        return;
    }
    if (level == -1) {
        roster->mSetTeamText(team.mGetIndex(), kDisconnectText);
    } else if (level >= 0 && level < tVictoryState::kLevels) {
        // Titles and debriefs lie in level order, so the level is simply added: a fleet team at
        // level 3 gets title 19 + 3 = 22 and debrief 14 + 3 = 17.
        roster->mSetTeamText(team.mGetIndex(), kFirstTitleText + level);
        roster->mSetTeamText(team.mGetIndex(), firstDebrief + level);
    }
}

}  // namespace

bool tTeam1::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    const bool first = gDuelRecord->fLoneRecords == 0;
    // Counted before the ship is requested, so a second record is refused even if the request for
    // the first one fails.
    ++gDuelRecord->fLoneRecords;
    return first && mRequestRecordShip(*this, *record,
                                       {.fClass = &typeid(tSingleShip),
                                        .fStartSlot = kLoneStartSlot,
                                        .fRecordValue = record->fRecordValue,
                                        .fCustomID = kLoneShipID,
                                        .fFlags = kShipFlagsFlagship});
}

void tTeam1::mOnDebrief(std::int32_t level)
{
    mSetTitleAndDebrief(*this, level, kFirstLoneDebrief);
}

bool tTeam2::mAddShipFromRecord(const tShipRecord* record)
{
    // The slot is the team index, 1 to 5, which leaves slot 0 to the lone ship. All fleet ships
    // share one custom id, so they are told apart by team and not by id.
    return record && mRequestRecordShip(*this, *record,
                                        {.fClass = &typeid(tSuperFleetShip),
                                         .fStartSlot = record->fTeamIndex,
                                         .fRecordValue = record->fRecordValue,
                                         .fCustomID = kFleetShipID,
                                         .fFlags = kShipFlagsFleet});
}

void tTeam2::mOnDebrief(std::int32_t level)
{
    mSetTitleAndDebrief(*this, level, kFirstFleetDebrief);
}

void tCommonVictory::mOnRegistered()
{
    // The base class registers first; the counters are cleared after it, so a condition starts its
    // battle from 0.
    tEntersBaseState::mOnRegistered();
    fLoneShipLost = 0;
    fLoneShipEscaped = 0;
    fFleetLosses = 0;
}

void tCommonVictoryBaseState::mOnLoss(tShipInfo* ship, eLoss loss)
{
    // The handlers below use fOwnerT and fTeam without testing them again, so they may only be
    // reached through this check.
    if (!fOwnerT || !fTeam || !mIsLoneShipEvent(fRoster, ship)) {
        return;
    }
    if (ship->mGetCustomID() == kLoneShipID) {
        if (loss == eLoss::kDisengaged) {
            mOnLoneShipEscaped();
        } else {
            mOnLoneShipLost(*ship, loss);
        }
    } else if (ship->mGetCustomID() == kFleetShipID) {
        mOnFleetShipLost(*ship, loss);
    }
}

void tCommonVictoryBaseState::mOnLoneShipLost(const tShipInfo& ship, eLoss loss)
{
    const std::int32_t own = fTeam->mGetIndex();
    const bool fleet = fTeam->mGetSide() == kFleetSide;
    if (fleet) {
        fRoster->mShowText(own, loss == eLoss::kDestroyed ? kLoneShipDestroyedText : kLoneShipCapturedText,
                           kTextReport, nullptr);
    }
    // Lost for good only once the team that lost it has no active ship left.
    if (!mHasNoActiveShip(*fRoster, mLosingTeam(ship, loss))) {
        return;
    }
    // Has to be set before mEndOwnTeam: without it mGetResult would still rate the fleet 3 or 4
    // instead of 0 or 1.
    fOwnerT->fLoneShipLost = 1;
    if (own == 0) {
        fRoster->mShowText(own, kFailedText, kTextReport, nullptr);
    }
    if (fleet) {
        fRoster->mShowText(own, kPrimaryObjectiveText, kTextAnnouncement, nullptr);
        fRoster->mShowText(own, kAllObjectivesText, kTextAnnouncement, nullptr);
    }
    // Team 0 learns how its ship was lost, every other team has won.
    mEndOwnTeam(own == 0 ? (loss == eLoss::kDestroyed ? kResultShipDestroyed : kResultShipCaptured)
                         : kResultWon);
}

void tCommonVictoryBaseState::mOnLoneShipEscaped()
{
    const std::int32_t own = fTeam->mGetIndex();
    fOwnerT->fLoneShipEscaped = 1;
    if (fTeam->mGetSide() == kFleetSide) {
        fRoster->mShowText(own, kFailedText, kTextReport, nullptr);
    }
    if (own == 0) {
        fRoster->mShowText(own, kPrimaryObjectiveText, kTextAnnouncement, nullptr);
        // The secondary aim counts as met from five fleet losses on, so an escape after that
        // completes all objectives.
        if (fOwnerT->fFleetLosses >= kFleetTeams) {
            fRoster->mShowText(own, kAllObjectivesText, kTextAnnouncement, nullptr);
        }
    }
    mEndOwnTeam(own == 0 ? kResultWon : kResultLost);
}

void tCommonVictoryBaseState::mOnFleetShipLost(const tShipInfo& ship, eLoss loss)
{
    const std::int32_t own = fTeam->mGetIndex();
    // Every condition counts the loss, whichever team it belongs to, which keeps the counters of
    // all teams equal.
    ++fOwnerT->fFleetLosses;
    // Only team 0's condition pays the bonus and reports the loss; without this test each of the
    // conditions would pay it again. A disengaged fleet ship earns the same 1000 and shows the
    // same text as a destroyed one.
    if (own == 0) {
        mAddBonus(kFleetLossBonus);
        fRoster->mShowText(own, loss == eLoss::kCaptured ? kFleetShipCapturedText : kFleetShipDestroyedText,
                           kTextReport, nullptr);
    }
    const std::int32_t loser = mLosingTeam(ship, loss);
    if (!mHasNoActiveShip(*fRoster, loser)) {
        return;
    }
    // Only the team that lost its last active ship is ended here; the other fleet teams fight on.
    if (own == loser) {
        fRoster->mShowText(own, kFailedText, kTextReport, nullptr);
        mEndOwnTeam(loss == eLoss::kCaptured ? kResultShipCaptured : kResultShipDestroyed);
    }
    // Tests for exactly five, so the text is not repeated on a sixth loss. It is reached only when
    // the loss leaves the losing team without an active ship.
    if (fOwnerT->fFleetLosses == kFleetTeams && own == 0) {
        fRoster->mShowText(own, kSecondaryObjectiveText, kTextReport, nullptr);
    }
}

void tCommonVictoryBaseState::mOnTeamLeft(std::int32_t /*a0*/, std::int32_t leavingTeam)
{
    const tTeamInfo* left = fRoster ? fRoster->mGetTeam(leavingTeam) : nullptr;
    if (!fOwnerT || !fTeam || !left || left->mGetSide() != kLoneSide) {
        return;
    }
    // Set in every condition, the lone team's included, but only the fleet teams are given a
    // result here.
    fOwnerT->fLoneShipLost = 1;
    if (fTeam->mGetSide() == kFleetSide) {
        mEndOwnTeam(kResultWon);
    }
}

void tCommonVictoryBaseState::mEndOwnTeam(std::int32_t result)
{
    // Each team is ended by its own condition, once that condition has counted the event, so that
    // its report rates it with the loss already counted.
    const std::int32_t own = fTeam->mGetIndex();
    // kFleetTeams is 5 and the lone team is 0, so the inclusive bound covers all six teams.
    if (own >= 0 && own <= kFleetTeams) {
        gScriptInterface.mSetTeamResult(own, result);
    }
}

std::int32_t tCommonVictoryBaseState::mGetResult(std::int32_t team)
{
    // The team asked about may differ from this condition's own; its side picks the scale, while
    // the counters are this condition's.
    const tTeamInfo* rated = fRoster ? fRoster->mGetTeam(team) : nullptr;
    if (!rated || !fOwnerT) {
        return 2;
    }
    const bool fleetLost = fOwnerT->fFleetLosses > 0;
    const bool loneLost = fOwnerT->fLoneShipLost != 0;
    switch (rated->mGetSide()) {
    case kLoneSide:
        // An escape outweighs a loss for the lone side, so its level stays 0 or 1 if mOnTeamLeft
        // sets fLoneShipLost afterwards.
        if (loneLost && !fOwnerT->fLoneShipEscaped) {
            return fleetLost ? 3 : 4;
        }
        return fleetLost ? 0 : 1;
    case kFleetSide:
        // Lone ship destroyed after two fleet losses: the lone team gets 3 and the fleet 1. Lone
        // ship escaped with no fleet loss: the lone team gets 1 and the fleet 3, the same levels
        // as before any event.
        if (loneLost) {
            return fleetLost ? 1 : 0;
        }
        return fleetLost ? 4 : 3;
    default: return 2;
    }
}
