// tMissionStatistics: the campaign-map patrol's recorder: its records, the counts and objectives
// of the battle, and the report file written at unload.
#include "MissionStatistics.h"
#include "Interface/MissionRecord.h"

#include "BattleOfLoad.h"
#include "ReportText.h"
#include "SortieVariant.h"

#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamRoster.h"

#include <string>

// Destroying this object is what writes the report, so anything the report reads, such as
// kSortieVariant, must still be alive at that moment.
tMissionStatistics gMissionStatistics MISSION_RECORD_ORDER;

namespace {

using nReportText::mBlanks;
using nReportText::mNameOf;
using nReportText::mPadded;

// Even teams attack (side 0), odd ones defend (side 1).
const std::int32_t kTeamSides[tMissionStatistics::kTeams] = {0, 1, 0, 1, 0, 1};

// Indexed by the 0-based variant in fTerrain: 0 to 5 are the space maps, 6 is kTerrainAsteroids1,
// and 26 is kTerrainNone. The order must follow the variants.
const char* const kTerrainNames[] = {
    "kTerrainSpace1",     "kTerrainSpace2",       "kTerrainSpace3",     "kTerrainSpace4",
    "kTerrainSpace5",     "kTerrainSpace6",       "kTerrainAsteroids1", "kTerrainAsteroids2",
    "kTerrainAsteroids3", "kTerrainAsteroids4",   "kTerrainAsteroids5", "kTerrainAsteroids6",
    "kTerrainNebula1",    "kTerrainNebula2",      "kTerrainNebula3",    "kTerrainNebula4",
    "kTerrainNebula5",    "kTerrainNebula6",      "kTerrainBlackHole1", "kTerrainBlackHole2",
    "kTerrainBlackHole3", "kTerrainBlackHole4",   "kTerrainBlackHole5", "kTerrainBlackHole6",
    "kTerrainDustclouds", "kTerrainShippingLane", "kTerrainNone",
};

// Indexed by fEra, the same number that selects the drone speed in mAdjustComputerShips.
const char* const kEraNames[] = {"Early Era", "Mid Era", "Late Era", "Advanced Era"};
const char* const kDifficultyNames[] = {"Captain", "Commodore", "Admiral"};

// Expects one medal value, not a combination: 32 and 64 have names, but 96 gives "None", as does 0
// for a team without a medal. The scoring in mScoreEnd awards 32, 64, 128 and 256.
const char* mMedalName(std::int32_t medal)
{
    switch (medal) {
    case 1: return "kMedalRankOne";
    case 2: return "kMedalRankTwo";
    case 4: return "kMedalRankThree";
    case 8: return "kMedalRankFour";
    case 16: return "kMedalRankFive";
    case 32: return "kMedalMissionOne";
    case 64: return "kMedalMissionTwo";
    case 128: return "kMedalMissionThree";
    case 256: return "kMedalMissionFour";
    case 512: return "kMedalSpecialOne";
    case 1024: return "kMedalSpecialTwo";
    case 2048: return "kMedalSpecialThree";
    case 4096: return "kMedalSpecialFour";
    default: return "None";
    }
}

// A section box: a rule, the title after `indent` blanks, a rule.
void mSectionBox(std::ostream& out, std::size_t indent, const char* title)
{
    const std::string rule(31, '-');
    out << rule << '\n';
    mBlanks(out, indent) << title << '\n';
    out << rule << '\n';
}

}  // namespace

// The base class receives the side table, which the capture check, the scoring and the start
// boosts read as fTeamSide.
tMissionStatistics::tMissionStatistics() : tCampaignRecorder(kTeamSides)
{
}

tMissionStatistics::~tMissionStatistics()
{
    // The report walks the ship records, so it has to be written before they are deleted.
    mWriteReportFile();
    mDeleteRecords();
}

// The team states are dropped here because they belong to the battle before. The stage returns to
// 1 so that new stores reports count as start values.
void tMissionStatistics::mBeginBattle()
{
    mClearBattle();
    for (tHandle<tState>& state : fTeamStates) {
        state.mReset();
    }
    fStage = 1;
    fDefender1Human = false;
    fBattleEnded = false;
}

void tMissionStatistics::mSetTeamState(std::int32_t team, tState* state)
{
    if (mIsTeam(team)) {
        fTeamStates[team] = state;
    }
}

// The result tells only whether the ship has a record. It is true even when the status is ignored
// or a capture is turned down because of its owner.
bool tMissionStatistics::mRecordStatus(tShipInfo* ship, std::int32_t status)
{
    tShipStatistics* record = mFindShip(ship);
    if (!record) {
        return false;
    }
    switch (status) {
    case tShipStatistics::kCaptured: {
        // The owner is read from the ship, so a capture must be recorded after the ship has
        // changed hands.
        const std::int32_t owner = ship->mGetOwnerTeam();
        // The new owner comes from the host: an owner outside the mission's teams is not recorded.
        if (!mIsTeam(owner) || !mIsTeam(record->mGetStartOwner())) {
            return true;
        }
        // The comparison is with the starting owner's side, so a recapture undoes the capture. A
        // ship of team 0 taken by team 1 is captured; when team 2 takes it back, it returns to
        // created, or to disengaged if the ship has that status, with team 2 as its end owner.
        if (fTeamSide[owner] != fTeamSide[record->mGetStartOwner()]) {
            record->mSetStatus(tShipStatistics::kCaptured);
        } else {
            record->mSetStatus(ship->mHasStatus(kShipDisengaged) ? tShipStatistics::kDisengaged
                                                                 : tShipStatistics::kCreated);
        }
        // Set in both cases, since mCount assigns the ship to a side by its end owner.
        record->mSetEndOwner(owner);
        break;
    }
    case tShipStatistics::kDisengaged: record->mSetStatus(tShipStatistics::kDisengaged); break;
    case tShipStatistics::kDestroyed:
        record->mSetStatus(tShipStatistics::kDestroyed);
        // The framework deletes a destroyed ship right after its event.
        record->mDropShip();
        break;
    // Kept as a flag beside the status, so a ship can have internal damage and still be scored as
    // captured or destroyed.
    case tShipStatistics::kInternalDamage: record->mSetInternalDamage(true); break;
    default: break;
    }
    return true;
}

// Refreshes the counts that mCheckSides tests. The function passed on names the team a record
// counts for, or -1 for none.
void tMissionStatistics::mCount()
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    // A ship counts for its owner at the end (a captured ship for its captor) while it is neither
    // destroyed nor disengaged, and not once the player of that team has left.
    mCountShips([roster](const tShipStatistics& record) {
        const std::int32_t status = record.mGetStatus();
        const std::int32_t owner = record.mGetEndOwner();
        // Without a roster nobody is taken to have left, and only the status decides.
        if (status == tShipStatistics::kDestroyed || status == tShipStatistics::kDisengaged ||
            (roster && mIsTeam(owner) && roster->mHasLeft(owner))) {
            return -1;
        }
        return owner;
    });
}

// A side succeeds when the other one has no teams left, hence the crossed indexes. Nothing is
// cleared here, so an objective once complete stays so until the next battle begins.
void tMissionStatistics::mSetObjectives()
{
    if (fTeamsLeft[0] == 0) {
        fPrimaryComplete[1] = true;
    }
    if (fTeamsLeft[1] == 0) {
        fPrimaryComplete[0] = true;
    }
}

void tMissionStatistics::mWriteReportFile() const
{
    nReportText::mWriteFile(kSortieVariant.fReportFileName, [this](std::ostream& out) { mWriteReport(out); });
}

// Writes the sections in a fixed order, with numbers outside the name tables printed as "Unknown",
// so a load that ended early still gives a full report.
void tMissionStatistics::mWriteReport(std::ostream& out) const
{
    const std::string stars(47, '*');
    out << nPatrol::mBattleOfLoadLine() << stars << '\n'
        << kSortieVariant.fReportBanner << '\n'
        << stars << "\n\n";

    mSectionBox(out, 8, "CAMPAIGN STATS");
    out << '\n';
    mPadded(out, " Mission Date - Day:", 31) << static_cast<std::uint32_t>(fDay) << '\n';
    // The 16 blanks equal the length of " Mission Date - ", which puts the labels under "Day:",
    // and the width of 31 lines up the values.
    mPadded(out, std::string(16, ' ') + "Year:", 31) << static_cast<std::uint32_t>(fYear) << '\n';
    mPadded(out, std::string(16, ' ') + "Campaign Year:", 31) << fCampaignYear << '\n';
    mBlanks(out, 16) << "Campaign Era : " << mNameOf(kEraNames, fEra, "Unknown") << "\n\n";
    // A null fallback, unlike the "Unknown" used for the era, lets the whole line change when the
    // variant has no name.
    if (const char* terrain = mNameOf(kTerrainNames, fTerrain, nullptr)) {
        // Variant 1, kTerrainSpace2, has two blanks before "Terrain:"; the other named variants
        // have one.
        out << (fTerrain == 1 ? " Mission Map -  Terrain: " : " Mission Map - Terrain: ") << terrain
            << ", kPlanetAnyPlanet, kBaseAnyBase\n";
    } else {
        out << " Mission Map - Terrain: Unknown\n";
    }
    mBlanks(out, 15) << "Location: " << fLocation << '\n';
    mBlanks(out, 15) << "System: " << fSystem << "\n\n";
    out << " Player Rank - " << fPlayerRank << "\n\n";
    out << " Difficulty Level - " << mNameOf(kDifficultyNames, fDifficulty, "Unknown") << "\n\n";

    mSectionBox(out, 4, "VICTORY CONDITION STATS");
    out << '\n' << "No special victory conditions\n\n";

    mSectionBox(out, 11, "SIDE STATS");
    out << '\n';
    for (std::int32_t side = 0; side < kSides; ++side) {
        out << (side == 0 ? " Attacker Side - Teams Left: " : " Defender Side - Teams Left: ")
            << fTeamsLeft[side] << '\n';
        // A battle that never reached its end also prints "Failed", because the flags become true
        // only through mSetObjectives.
        mBlanks(out, 18) << "Primary Objective: " << (fPrimaryComplete[side] ? "Complete" : "Failed") << '\n';
        mBlanks(out, 18) << "Secondary Objective: " << (fSecondaryComplete[side] ? "Complete" : "Failed")
                         << '\n';
        out << '\n';
    }

    mSectionBox(out, 11, "TEAM STATS");
    for (std::int32_t team = 0; team < kTeams; ++team) {
        // The team name would be null outside 0 to 5; the loop limit kTeams keeps the index within
        // that range.
        out << '\n'
            << ' ' << SortieTeamName(team) << " Team - Ships Remaining: " << fShipsRemaining[team] << '\n';
        mBlanks(out, 18) << "Bonus Prestige Awarded - " << fBonusPrestige[team] << '\n';
        mBlanks(out, 18) << "Medal Awarded: " << mMedalName(fMedal[team]) << '\n';
    }

    mSectionBox(out, 11, "SHIP STATS");
    out << '\n';
    // Ships appear in the order mAddShip appended them, destroyed ones included, since their
    // records stay in the list.
    for (const tShipStatistics* record = fShips; record; record = record->mGetNext()) {
        WriteShipStatistics(out, *record);
    }
    out << '\n' << " End of results.";
}
