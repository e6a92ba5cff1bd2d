// tMissionStatistics: the convoy raid's recorder: its records, the end check's counts, the
// objectives, the scoring, the end reasons and the report file written at unload.
#include "MissionStatistics.h"
#include "Interface/MissionRecord.h"

#include "BattleOfLoad.h"
#include "ReportText.h"

#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

// Collects one record per ship and, once a side has no team in play, turns that list into
// objectives, scores and team results. mCountSides fills the per-team and per-side counts,
// mSetObjectives rates both sides from those counts and the freighter records, and mSetResults
// reads only the objectives, so the three must run in that order. mScoreEnd works from the records
// alone and stores each ship's worth back in its record. The report recomputes nothing: it prints
// what the last of these steps left behind.
tMissionStatistics gMissionStatistics MISSION_RECORD_ORDER;

namespace {

const char* const kReportFileName = "MissionStats for Sortie03.txt";

const std::int32_t kTeamSides[tMissionStatistics::kTeams] = {0,  1,  0,  1,  1,  1,  -1, -1, -1, -1,
                                                             -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// These two lists must agree with the 0 and 1 entries of kTeamSides, because mSetResults walks the
// lists while the scoring compares the sides.
constexpr std::int32_t kAttackerTeams[] = {0, 2};
constexpr std::int32_t kDefenderTeams[] = {1, 3, 4, 5};

}  // namespace

tMissionStatistics::tMissionStatistics() : tCampaignRecorder(kTeamSides)
{
}

tMissionStatistics::~tMissionStatistics()
{
    // The report walks the record list, so it has to be written before the records are deleted.
    mWriteReportFile();
    mDeleteRecords();
}

void tMissionStatistics::mBeginBattle()
{
    mClearBattle();
    fFreightersSurvived = fFreightersTotal = 0;
    // If this stayed true, mAddWarshipBonuses would return early and the new battle's bonuses
    // would never reach the victory states.
    fBonusesAdded = false;
}

bool tMissionStatistics::mRecordStatus(tShipInfo* ship, std::int32_t code)
{
    tShipStatistics* record = mFindShip(ship);
    if (!record) {
        return false;
    }
    // Internal damage is a flag beside the status. Returning here leaves the status at kCreated,
    // so a damaged ship still counts as in play.
    if (code == tShipStatistics::kInternalDamage) {
        record->mSetInternalDamage(true);
        return true;
    }
    record->mSetStatus(code);
    if (code == tShipStatistics::kCaptured) {
        record->mSetEndOwner(ship->mGetOwnerTeam());
        // A ship taken back by its first owner returns to kCreated, so mCountSides counts it for
        // that team again.
        if (record->mGetEndOwner() == record->mGetStartOwner()) {
            record->mSetStatus(tShipStatistics::kCreated);
        }
    } else if (code == tShipStatistics::kDestroyed) {
        // The framework deletes a destroyed ship right after its event.
        record->mDropShip();
    }
    return true;
}

bool tMissionStatistics::mCountSides()
{
    // A ship in play counts for its start owner; a captured one for nobody, nor one whose team's
    // player has left (its ships left play with it).
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    // The callback names the team a record counts for, or -1 for none. Without a roster no team is
    // treated as having left.
    mCountShips([roster](const tShipStatistics& record) {
        const std::int32_t owner = record.mGetStartOwner();
        if (record.mGetStatus() != tShipStatistics::kCreated || (roster && roster->mHasLeft(owner))) {
            return -1;
        }
        return owner;
    });
    // Teams 4 and 5 are on side 1, so a single freighter in play keeps the defenders' side alive
    // after both escort teams are gone.
    return fTeamsLeft[0] == 0 || fTeamsLeft[1] == 0;
}

void tMissionStatistics::mSetObjectives()
{
    // The counts start from zero because a decided check can run again in the same battle.
    fFreightersTotal = fFreightersSurvived = 0;
    for (const tShipStatistics* record = fShips; record; record = record->mGetNext()) {
        if (record->mGetStartOwner() != kFreighterTeam) {
            continue;
        }
        ++fFreightersTotal;
        const std::int32_t status = record->mGetStatus();
        // Captured and destroyed freighters add to the total but not to the survivors.
        if (status == tShipStatistics::kDisengaged || status == tShipStatistics::kCreated) {
            ++fFreightersSurvived;
        }
    }
    // Exactly half surviving completes neither primary objective.
    fPrimaryComplete[0] = fFreightersTotal > 0 && 2 * fFreightersSurvived < fFreightersTotal;
    // Doubling avoids a fraction: of 4 freighters, 1 survivor gives 2 < 4 and the attackers'
    // primary, 3 give 6 > 4 and the defenders'. Without freighter records neither is complete.
    fPrimaryComplete[1] = fFreightersTotal > 0 && 2 * fFreightersSurvived > fFreightersTotal;
    // Reads the counts left by mCountSides. Freighters of team 4 still in play do not hold up the
    // attackers' secondary.
    fSecondaryComplete[0] = fShipsRemaining[1] == 0 && fShipsRemaining[3] == 0 && fShipsRemaining[5] == 0;
    fSecondaryComplete[1] = fShipsRemaining[0] == 0 && fShipsRemaining[2] == 0;
}

void tMissionStatistics::mScoreEnd()
{
    // Cleared first, since a repeated check would otherwise add the same ships' values again.
    for (std::int32_t& bonus : fBonusPrestige) {
        bonus = 0;
    }
    for (tShipStatistics* record = fShips; record; record = record->mGetNext()) {
        const double bpv = record->mGetBPV();
        std::int32_t value = 0;
        std::int32_t medal = 0;
        switch (record->mGetStatus()) {
        case tShipStatistics::kCreated:
        case tShipStatistics::kAtDestination:
            // Needs the end damage refreshed beforehand, as mCheckSides does. Only the first
            // matching case pays: for BPV 105, damage above 50 gives 52 (52.5 cut off), and
            // internal damage alone gives 10.
            if (record->mGetEndDamage() > 50.0f) {
                value = static_cast<std::int32_t>(bpv * 0.5);
                medal = 0x20;
            } else if (record->mHasInternalDamage()) {
                value = static_cast<std::int32_t>(bpv * 0.1);
                medal = 0x20;
            }
            break;
        case tShipStatistics::kCaptured:
            value = record->mGetBPV() * 2;
            medal = 0x100;
            break;
        case tShipStatistics::kDisengaged:
            value = static_cast<std::int32_t>(bpv * 0.25);
            medal = 0x40;
            break;
        case tShipStatistics::kDestroyed:
            value = record->mGetBPV();
            medal = 0x80;
            break;
        default: break;
        }
        const bool human = record->mIsOriginallyHuman();
        // Only ships that started under a human player give medal bits.
        if (!human) {
            medal = 0;
        }
        const std::int32_t owner = record->mGetStartOwner();
        if (!mIsTeam(owner)) {
            // A record without an owner team scores nothing for anyone.
            record->mSetBonusWorth(0);
            continue;
        }
        // The owner loses the plain value, before the factor for human ships. A captured human
        // ship of BPV 100 costs its owner 200 and brings each opposing team 1000.
        fBonusPrestige[owner] -= value;
        if (human) {
            value *= 5;
        }
        for (std::int32_t team = 0; team < kTeams; ++team) {
            if (fTeamSide[team] != fTeamSide[owner]) {
                fBonusPrestige[team] += value;
                fMedal[team] |= medal;
            }
        }
        // Keeps the amount the opponents gained, including the factor of 5, for the ship's block
        // in the report.
        record->mSetBonusWorth(value);
    }
}

void tMissionStatistics::mSetResults()
{
    // The primary objectives decide first, and both can never be complete together. Secondaries
    // matter only when exactly half the freighters survived or there were none.
    bool attackersWin;
    if (fPrimaryComplete[0]) {
        attackersWin = true;
    } else if (fPrimaryComplete[1]) {
        attackersWin = false;
    } else if (fSecondaryComplete[0] != fSecondaryComplete[1]) {
        // The two flags differ here, so the attackers' flag alone names the winner.
        attackersWin = fSecondaryComplete[0];
    } else {
        // Both secondaries or neither: every warship team has done its part.
        for (std::int32_t team : {1, 3, 0, 2, 4, 5}) {
            gScriptInterface.mSetTeamResult(team, kEndWon);
        }
        return;
    }
    // The winners first; the freighter and disguised-warship teams fight on the defenders' side.
    if (attackersWin) {
        for (std::int32_t team : kAttackerTeams) {
            gScriptInterface.mSetTeamResult(team, kEndWon);
        }
        for (std::int32_t team : kDefenderTeams) {
            gScriptInterface.mSetTeamResult(team, kEndLost);
        }
    } else {
        for (std::int32_t team : kDefenderTeams) {
            gScriptInterface.mSetTeamResult(team, kEndWon);
        }
        for (std::int32_t team : kAttackerTeams) {
            gScriptInterface.mSetTeamResult(team, kEndLost);
        }
    }
}

void tMissionStatistics::mWriteReportFile() const
{
    nReportText::mWriteFile(kReportFileName, [this](std::ostream& out) { mWriteReport(out); });
}

void tMissionStatistics::mWriteReport(std::ostream& out) const
{
    // The freighter figures are those of the last mSetObjectives run, and stay 0 if none followed
    // mBeginBattle.
    out << nPatrol::mBattleOfLoadLine() << "Mission Statistics for Sortie03.\n\n";
    out << "Total number of freighters : " << fFreightersTotal << "\n\n";
    out << "Number of freighters survived : " << fFreightersSurvived << "\n\n";
    for (std::int32_t side = 0; side < kSides; ++side) {
        out << "Side number " << side << " : \n";
        out << "  Teams left - " << fTeamsLeft[side] << " \n";
        out << "  Primary objective:    " << (fPrimaryComplete[side] ? "Completed\n" : "Failed\n");
        out << "  Secondary objective:  " << (fSecondaryComplete[side] ? "Completed\n" : "Failed\n");
    }
    out << "\nSTATS FOR EACH TEAM: \n";
    for (std::int32_t team = 0; team < kTeams; ++team) {
        out << "Team " << team << " : \n";
        out << "  Ships left : " << fShipsRemaining[team] << '\n';
        out << "  Bonus prestige awarded: " << fBonusPrestige[team] << '\n';
    }
    out << "\n\nSTATS FOR EACH SHIP\n\n";
    for (const tShipStatistics* record = fShips; record; record = record->mGetNext()) {
        WriteShipStatistics(out, *record);
    }
    out << "End of results\n";
}
