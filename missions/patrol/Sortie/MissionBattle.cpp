// tMissionStatistics in the battle: records for starting ships, the campaign information, the end
// of the battle with its scoring and results, the early adjustments and the start boosts.
#include "MissionStatistics.h"

#include "CampaignPercent.h"
#include "CodeTables.h"
#include "SortieTeams.h"

#include "Actor/State.h"
#include "Codes/Codes.h"
#include "Interface/MissionSetup.h"
#include "Interface/ScriptInterface.h"
#include "Script/BattleScope.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryState.h"

#include <new>

namespace {

// One-time flags of a battle: the end scoring, the adjustments and the start operation each happen
// once in a battle. The start voice clip plays once while the plug-in stays loaded.
tBattleScoped<bool> gEndScored{false};
tBattleScoped<bool> gShipsAdjusted{false};
tBattleScoped<bool> gStartDone{false};
tLoadScoped<bool> gStartVoicePlayed{false};

// Side 0 teams get the first figure and side 1 teams the second; mOnMissionStart sends it once per
// ship found.
constexpr std::int32_t kAttackerBoost = 500;
constexpr std::int32_t kDefenderBoost = 15;
constexpr std::int32_t kStartVoiceClip = 65;
constexpr std::int32_t kTimerKind = kTimerKindDefault;
// The stage of the stores and officers the ships reported at the start.
constexpr std::int32_t kStartStage = 1;

// The order in which the victory states are addressed: Attacker1, Attacker2, Defender1, Defender2,
// Attacker3, Defender3.
constexpr std::int32_t kStateOrder[] = {0, 2, 1, 3, 4, 5};

// Spare parts the adjustments give a computer ship, by hull class index.
constexpr std::int32_t kSpareParts[] = {0,  5,  10, 15, 20, 30, 25, 30, 30,  35,
                                        40, 45, 50, 10, 30, 40, 50, 0,  100, 0};

}  // namespace

// Takes the snapshot that the tShipStatistics constructor turns into a record. It must run while
// the ship object is alive, as the values come from the ship itself and from the roster.
tShipStatistics::tStartValues tShipStatistics::mReadStart(tShipInfo& ship)
{
    tStartValues start;
    ReadCampaignShipStart(ship, gScriptInterface.mGetRoster(), start);
    // The end damage starts out as the present damage, so the record has a figure before mScoreEnd
    // calls mRefreshDamage.
    start.fEndDamage = ship.mQueryDamage();
    for (std::int32_t officer = 0; officer < kOfficers; ++officer) {
        start.fOfficerRanks[officer] = ship.mQuerySystem(officer);
    }
    return start;
}

void tMissionStatistics::mAddShip(tShipInfo* ship)
{
    if (ship) {
        // A record that cannot be allocated is not appended.
        mAppend(new (std::nothrow) tShipStatistics(ship, tShipStatistics::mReadStart(*ship)));
    }
}

void tMissionStatistics::mRecordCampaignInfo(const tMissionSetup& setup)
{
    fDay = setup.fSetupPair[0];
    fYear = setup.fSetupPair[1];
    fCampaignYear = setup.fSetupYear;
    fLocation = setup.fSetupValue;
    // mSetTerrain can later replace this with the variant actually played, so the report prints
    // whichever was stored last.
    fTerrain = setup.fMapVariant;
    fSystem = setup.fChoice;
    // The queries go to the host; the mission's roster only carries them.
    if (const tTeamRoster* roster = gScriptInterface.mGetRoster()) {
        // Without a roster these three keep their former values, since mBeginBattle does not reset
        // them. fEra also decides the drone speed in mAdjustComputerShips.
        fPlayerRank = roster->mQueryGameInfo0();
        fEra = roster->mQueryGameRequest40();
        fDifficulty = roster->mQueryGameInfo();
    }
}

// Gives null for a team outside 0 to 5 as well as for a team with no state held, so callers test
// the result before requesting a timer.
tState* tMissionStatistics::mTeamStateOf(std::int32_t team) const
{
    return mIsTeam(team) ? fTeamStates[team].mGet() : nullptr;
}

bool tMissionStatistics::mCheckSides()
{
    // The count runs even after the battle has ended, so the report's ships and teams left still
    // follow later losses.
    mCount();
    // With teams left {2, 1} the battle goes on; with {2, 0} side 0 has won, and with {0, 0} the
    // battle ends too, both sides having met their objective.
    if ((fTeamsLeft[0] != 0 && fTeamsLeft[1] != 0) || fBattleEnded) {
        return false;
    }
    mSetObjectives();
    mScoreEnd();
    // Scoring comes before the timers, so the bonuses are already handed over when a result timer
    // fires. Teams without a victory state are passed over.
    for (std::int32_t team : kStateOrder) {
        if (tVictoryState* state = mVictoryStateOf(team)) {
            state->mRequestTimer(kTimerKind, kResultTimer, kResultDelay);
        }
    }
    // From here on mCheckSides returns false until mBeginBattle clears the flag, which keeps later
    // losses from requesting the timers again.
    fBattleEnded = true;
    return true;
}

// Sends two queries per item, 14 in all, and subscribes to the stores report before each query and
// once more after the pair. The answers are not returned here, so a caller sets fStage first to
// tell which stage they belong to.
void tMissionStatistics::mQueryStores(tShipInfo& ship)
{
    for (std::int32_t item = 1; item <= 7; ++item) {
        const std::int32_t kind = StoresKind(item);
        ship.mSubscribe(kEvStoresReport);
        ship.mQueryStores(kind);
        ship.mSubscribe(kEvStoresReport);
        ship.mQueryStoresInitial(kind);
        ship.mSubscribe(kEvStoresReport);
    }
}

// Has two parts: the prestige and medal scoring, guarded by gEndScored so that bonuses are not
// added twice, and the reading of the end stage, which repeats on each call.
void tMissionStatistics::mScoreEnd()
{
    if (!*gEndScored) {
        // The damage must be brought up to date first, because the 50 percent test below reads it.
        mRefreshDamage();
        for (tShipStatistics* record = fShips; record; record = record->mGetNext()) {
            std::int32_t bonus = 0;
            std::int32_t medal = 0;
            const float damage = record->mGetEndDamage();
            const bool human = record->mIsOriginallyHuman();
            const std::int32_t bpv = record->mGetBPV();
            const std::int32_t status = record->mGetStatus();
            // The cases overwrite one another instead of adding up. A ship of BPV 120 with
            // internal damage and 80 percent damage that is then destroyed goes from 12 to 60 to
            // 120, and its medal from 0x20 to 0x80. Medals are raised only for ships that started
            // under a human.
            if (record->mHasInternalDamage()) {
                bonus = CampaignPercent(10, bpv);
                medal = human ? 0x20 : medal;
            }
            if (status == tShipStatistics::kDisengaged) {
                bonus = CampaignPercent(25, bpv);
                medal = human ? 0x40 : medal;
            }
            // Exactly 50 does not qualify. The medal is left alone: a disengaged human ship with
            // 60 percent damage rises from 25 to 50 percent of its BPV but keeps medal 0x40.
            if (damage > 50.0f) {
                bonus = CampaignPercent(50, bpv);
            }
            if (status == tShipStatistics::kDestroyed) {
                bonus = CampaignPercent(100, bpv);
                medal = human ? 0x80 : medal;
            } else if (status == tShipStatistics::kCaptured) {
                bonus = CampaignPercent(200, bpv);
                medal = human ? 0x100 : medal;
            }
            // The starting owner pays, even when the ship has since been captured. Records with an
            // owner outside the six teams are skipped before the team arrays are indexed.
            const std::int32_t owner = record->mGetStartOwner();
            if (!mIsTeam(owner)) {
                continue;
            }
            // The floor of 0 is applied record by record, so the list order matters: a team at 0
            // that loses 100 and then earns 60 ends with 60, while earning 60 first and then
            // losing 100 leaves 0.
            fBonusPrestige[owner] -= bonus;
            if (fBonusPrestige[owner] < 0) {
                fBonusPrestige[owner] = 0;
            }
            // The factor comes after the owner's deduction and so affects only the worth and the
            // enemy's gain. A destroyed human ship of BPV 120 costs its owner 120 and brings each
            // opposing team 600.
            if (human) {
                bonus *= 5;
            }
            record->mSetBonusWorth(bonus);
            // Every team of the other side receives the full amount, not a share of it, and keeps
            // just the highest medal value it has met.
            for (std::int32_t team = 0; team < kTeams; ++team) {
                if (fTeamSide[team] != fTeamSide[owner]) {
                    fBonusPrestige[team] += bonus;
                    if (medal > fMedal[team]) {
                        fMedal[team] = medal;
                    }
                }
            }
        }
        mAddBonuses(kStateOrder);
        gEndScored = true;
    }

    // Set before the queries below go out, so that mGetStage already gives 3 when their reports
    // arrive.
    fStage = 3;
    for (tShipStatistics* record = fShips; record; record = record->mGetNext()) {
        tShipInfo* ship = record->mGetShip();
        // Destroyed and disengaged ships keep whatever was stored for them earlier. A captured
        // ship is still read, as long as its record holds the ship.
        if (!ship || record->mGetStatus() == tShipStatistics::kDestroyed ||
            record->mGetStatus() == tShipStatistics::kDisengaged) {
            continue;
        }
        for (std::int32_t officer = 0; officer < tShipStatistics::kOfficers; ++officer) {
            record->mSetOfficerRank(3, officer, ship->mQuerySystem(officer));
        }
        mQueryStores(*ship);
    }
}

// Turns the level each victory state reports into won or lost for the host. A team lacking a
// victory state or missing from the roster gets no result.
void tMissionStatistics::mSetResults()
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    for (std::int32_t team = 0; team < kTeams; ++team) {
        tVictoryState* state = mVictoryStateOf(team);
        if (!state || !roster->mGetTeam(team)) {
            continue;
        }
        const std::int32_t level = state->mGetResult(team);
        // On the prestige scale of 300, 150, 0, -50 and -100 the split falls between levels 1 and
        // 2, so the level worth 0 already counts as lost. Level -1 counts as won, and a level
        // outside -1 to 4 sets nothing.
        if (level >= -1 && level <= 1) {
            gScriptInterface.mSetTeamResult(team, kEndWon);
        } else if (level >= 2 && level <= 4) {
            gScriptInterface.mSetTeamResult(team, kEndLost);
        }
    }
}

// Changes the computer ships once per battle, then reads back officers and stores as stage 2. The
// change draws on the maximum values filed under stage 1, so the reports asked for at the start
// must have come in before.
void tMissionStatistics::mAdjustComputerShips()
{
    if (!*gShipsAdjusted) {
        for (tShipStatistics* record = fShips; record; record = record->mGetNext()) {
            tShipInfo* ship = record->mGetShip();
            if (!ship || record->mIsOriginallyHuman()) {
                continue;
            }
            for (std::int32_t officer = 0; officer < tShipStatistics::kOfficers; ++officer) {
                // Rank 3 is printed as Senior in the report.
                ship->mSetSystem(officer, 3);
            }
            ship->mSetStores(kStoreSmallMines, 1,
                             record->mGetStoresValue(kStartStage, kReportMaximumValue, kStoreSmallMines,
                                                     kSubtypeStandard));

            // The first drone rack reported at the start, type I before type IV, standard first.
            static const std::int32_t kDroneRacks[6][2] = {
                {kStoreDronesTypeI, kSubtypeStandard},    {kStoreDronesTypeIV, kSubtypeStandard},
                {kStoreDronesTypeI, kSubtypeMediumSpeed}, {kStoreDronesTypeIV, kSubtypeMediumSpeed},
                {kStoreDronesTypeI, kSubtypeFastSpeed},   {kStoreDronesTypeIV, kSubtypeFastSpeed}};
            std::int32_t drones = 0;
            for (const auto& rack : kDroneRacks) {
                const std::int32_t value =
                    record->mGetStoresValue(kStartStage, kReportMaximumValue, rack[0], rack[1]);
                if (value != 0) {
                    drones = value;
                    break;
                }
            }
            if (drones > 0) {
                // All six racks are emptied before the refill, because the type IV rack filled
                // below is one of them and would otherwise be cleared again. A start value of 4
                // ends as 20 type IV drones.
                for (const auto& rack : kDroneRacks) {
                    ship->mSetStores(rack[0], StoresSubtypeCode(rack[1]), 0);
                }
                // Era 1 gives medium speed, eras 2 and 3 fast, and era 0 or an unknown number
                // standard.
                const std::int32_t eraBit = fEra == 1                  ? kSubtypeMediumSpeed
                                            : (fEra == 2 || fEra == 3) ? kSubtypeFastSpeed
                                                                       : kSubtypeStandard;
                ship->mSetStores1(kStoreDronesTypeIV, StoresSubtypeCode(eraBit), 5 * drones);
            }
            const std::int32_t hull = record->mGetHullClass();
            // The hull class comes from the record and is checked against the table first. Class
            // 7, a heavy cruiser, gets 30 spare parts; a class outside the table gets 0.
            const std::int32_t spares =
                hull >= 0 && hull < static_cast<std::int32_t>(sizeof kSpareParts / sizeof kSpareParts[0])
                    ? kSpareParts[hull]
                    : 0;
            ship->mSetStores(kStoreSpareParts, 1, spares);
        }
    }
    fStage = 2;
    for (tShipStatistics* record = fShips; record; record = record->mGetNext()) {
        tShipInfo* ship = record->mGetShip();
        if (!ship) {
            continue;
        }
        for (std::int32_t officer = 0; officer < tShipStatistics::kOfficers; ++officer) {
            record->mSetOfficerRank(2, officer, ship->mQuerySystem(officer));
        }
        // Officers are read for every ship still present, but stores are asked for again only
        // where the adjustments could have changed them.
        if (!record->mIsOriginallyHuman()) {
            mQueryStores(*ship);
        }
    }
    gShipsAdjusted = true;
}

// Does its work once per battle. When there is no roster yet it returns with gStartDone still
// clear, so a later call can do the work.
void tMissionStatistics::mOnMissionStart()
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (*gStartDone || !roster) {
        return;
    }
    for (std::int32_t team : {0, 2, 4, 1, 3, 5}) {
        tTeamInfo* info = roster->mGetTeam(team);
        if (!info) {
            continue;
        }
        const tSortieTeamValues& values = *SortieTeamValues(team);
        const std::int32_t boost = fTeamSide[team] == 0 ? kAttackerBoost : kDefenderBoost;
        // Walks the custom identifiers upward from the team's first host ship and stops at the
        // first one the team has no ship for. The identifiers must therefore be consecutive: a
        // ship beyond a gap gets no boost.
        for (std::int32_t id = values.fFirstHostShipID; tShipInfo* ship = info->mFindShipByCustomID(id);
             ++id) {
            ship->mSendGameRequest100(boost);
        }
        tState* state = mTeamStateOf(team);
        if (info->mIsHuman() && state) {
            state->mRequestTimer(kTimerKind, values.fStartTimer, kStartNoticeDelay);
        }
    }
    // The adjustment timer hangs on the base state of team 0 and is requested only when a human
    // plays that team.
    if (tTeamInfo* first = roster->mGetTeam(0); first && first->mIsHuman()) {
        if (tState* state = mTeamStateOf(0)) {
            state->mRequestTimer(kTimerKind, kAdjustTimer, kAdjustDelay);
        }
        mPlayStartVoice();
    }
    // Human players in teams 2 and 4 can also bring the clip, but human defenders alone do not.
    // Several human attackers still cause one clip, as mPlayStartVoice checks its own flag.
    for (std::int32_t team : {2, 4}) {
        if (tTeamInfo* info = roster->mGetTeam(team); info && info->mIsHuman()) {
            mPlayStartVoice();
        }
    }
    gStartDone = true;
}

void tMissionStatistics::mPlayStartVoice()
{
    if (!*gStartVoicePlayed) {
        if (tTeamRoster* roster = gScriptInterface.mGetRoster()) {
            roster->mSendVoice0(kStartVoiceClip);
        }
    }
    gStartVoicePlayed = true;
}
