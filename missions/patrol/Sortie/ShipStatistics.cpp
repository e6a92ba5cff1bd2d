// tShipStatistics: the per-ship record of the campaign-map patrol's statistics and its section of
// the statistics report.
#include "ShipStatistics.h"

#include "CodeTables.h"
#include "ReportText.h"

#include <cstddef>

namespace {

using nReportText::mBlanks;
using nReportText::mNameOf;
using nReportText::mPadded;

// Indexed by team number, where attackers and defenders alternate. kShipTeamLabels below lists all
// attackers first, so the two tables cannot be exchanged: index 1 is Defender1 here and Attacker2
// there.
const char* const kTeamNames[] = {"Attacker1", "Defender1", "Attacker2",
                                  "Defender2", "Attacker3", "Defender3"};

// Ship labels by custom identifier: six per team, in the order the teams hand them out.
const char* const kShipTeamLabels[] = {"Attacker1", "Attacker2", "Attacker3",
                                       "Defender1", "Defender2", "Defender3"};
// Identifiers 0 to 5 belong to Attacker1, 6 to 11 to Attacker2, and so on up to 35 for the last
// ship of Defender3.
constexpr std::int32_t kShipsPerTeam = 6;

// The position is the race number of the record, from 0 for the first name to 24 for the last, so
// a name may not be moved. Other numbers print as "None".
const char* const kRaceNames[] = {
    "Velmari",
    "Trevask",
    "Sorelian",
    "Pardan",
    "Ketrel",
    "Thessk",
    "Interstellar Ossaria",
    "Fenrak",
    "CorsanCorsan",
    "CorsanVashkar",
    "CorsanIronwake",
    "CorsanEmberclaw",
    "CorsanGorehounds",
    "CorsanDuskfang",
    "CorsanStormbrand",
    "CorsanTellumo",
    "Corsan",
    "Monster",
    "Vitrane",
    "Pardan Democratic Republic",
    "QEL",
    "Rovani",
    "Ormathi",
    "Neutral",
    "Mirror",
};

// The position is the hull class index, which also selects the entry of kSpareParts in the early
// adjustments. Class 3, a frigate, gets 15 spare parts there. Both tables have 20 entries and must
// keep the same order.
const char* const kHullClassNames[] = {
    "Shuttle",       "PseudoFighter", "Freighter",    "Frigate",         "Destroyer",
    "WarDestroyer",  "LightCruiser",  "HeavyCruiser", "NewHeavyCruiser", "HeavyBattlecruiser",
    "Carrier",       "Dreadnought",   "Battleship",   "ListeningPost",   "BaseStation",
    "BattleStation", "StarBase",      "Monster",      "Planets",         "Special",
};

// Indexed by officer rank. The report checks for 1 to 5 before it looks here.
const char* const kRankNames[] = {"Unknown", "Rookie", "Junior", "Senior", "Veteran", "Legendary"};

// Indexed by stage: 1 start, 2 after the adjustments, 3 end. The report starts at 1 and does not
// print the first label.
const char* const kStageLabels[] = {"at InvalidUpdateTime -", "at Start -", "after Adjustments -",
                                    "at End -"};

// Follows the officer numbers passed to mQuerySystem, and needs a label for each number below
// kOfficers.
const char* const kOfficerLabels[] = {
    "Weapons Officer:", "Engineering Officer:", "Science Officer:", "Communications Officer:",
    "Helm Officer:",    "Security Officer:",    "The Captain:",
};

// Position 0 is a placeholder, because the report counts the kinds from 1 to 4.
const char* const kReportKindLabels[] = {"", "Current value -", "Current percentage -", "Maximum value -",
                                         "Maximum percentage -"};
// Placed by item position, again from 1, the same 1 to 7 that mQueryStores passes through
// StoresKind.
const char* const kItemLabels[] = {
    "",          "Type I Drones -",     "Type IV Drones -",      "Spare Parts -",
    "Marines -", "Transporter Bombs -", "Nuclear Space Mines -", "Transporter Items -"};
// Unlike kinds and items, subtypes are printed from position 0, so the invalid subtype has lines
// of its own.
const char* const kSubtypeLabels[] = {"Invalid Subtype -", "Standard type -", "Big type -", "Medium speed -",
                                      "Fast speed -"};

// Compares the whole number and does not test bits, so it expects a single status.
// tMissionStatistics::mRecordStatus keeps 64 as a separate flag and does not store it as the
// status.
const char* mStatusName(std::int32_t status)
{
    switch (status) {
    case 1: return "Undefined";
    case 2: return "Ship Created";
    case 4: return "Ship At FinalDestination";
    case 8: return "Ship Captured";
    case 16: return "Ship Disengaged";
    case 32: return "Ship Destroyed";
    case 64: return "Ship Internals Taken";
    default: return "Unknown";
    }
}

// A line of the ship section after the first: 18 blanks, then the text.
std::ostream& mLine(std::ostream& out)
{
    return mBlanks(out, 18);
}

void mWriteOwner(std::ostream& out, std::int32_t team)
{
    const char* name = SortieTeamName(team);
    // SortieTeamName returns null for an owner outside 0 to 5, and a null text must not go to the
    // stream, so such a ship is listed under "Unknown Team".
    out << (name ? name : "Unknown") << " Team\n";
}

// The count itself is excluded: with a count of 36, 35 passes and 36 does not.
bool mInRange(std::int32_t value, std::int32_t count)
{
    return value >= 0 && value < count;
}

}  // namespace

const char* SortieTeamName(std::int32_t team)
{
    return mNameOf(kTeamNames, team, nullptr);
}

// Files the start snapshot: the damage as a first end value and the officer ranks under stage 1.
// The ranks of stages 2 and 3 come later through mSetOfficerRank.
tShipStatistics::tShipStatistics(tShipInfo* ship, const tStartValues& start)
    : tCampaignShipRecord(ship, start, kCreated)
{
    mSetEndDamage(start.fEndDamage);
    for (std::int32_t i = 0; i < kOfficers; ++i) {
        fOfficerRanks[1][i] = start.fOfficerRanks[i];
    }
    // Every stores entry begins as kNoValue, the same value mGetStoresEntry returns for a position
    // out of range, so an entry for which no report came reads like one that does not exist.
    for (auto& stage : fStores) {
        for (auto& kind : stage) {
            for (auto& item : kind) {
                for (std::int32_t& value : item) {
                    value = kNoValue;
                }
            }
        }
    }
}

void tShipStatistics::mSetOfficerRank(std::int32_t stage, std::int32_t officer, std::int32_t value)
{
    if (mInRange(stage, kStages) && mInRange(officer, kOfficers)) {
        fOfficerRanks[stage][officer] = value;
    }
}

std::int32_t tShipStatistics::mGetOfficerRank(std::int32_t stage, std::int32_t officer) const
{
    // The fallback of 0 is not a rank the report knows, so it prints as "Unknown".
    return mInRange(stage, kStages) && mInRange(officer, kOfficers) ? fOfficerRanks[stage][officer] : 0;
}

// Takes the codes used in stores reports and turns them into table positions. A stage outside the
// table is ignored.
void tShipStatistics::mSetStoresValue(std::int32_t stage, std::int32_t reportKind, std::int32_t storeKind,
                                      std::int32_t subtypeBit, std::int32_t value)
{
    if (mInRange(stage, kStages)) {
        fStores[stage][StoresReportIndex(reportKind)][StoresItemIndex(storeKind)]
               [StoresSubtypeIndex(subtypeBit)] = value;
    }
}

// Looks up by the same codes as mSetStoresValue, so a value can be read back with the arguments it
// was stored under; the drone search of the adjustments relies on this.
std::int32_t tShipStatistics::mGetStoresValue(std::int32_t stage, std::int32_t reportKind,
                                              std::int32_t storeKind, std::int32_t subtypeBit) const
{
    return mGetStoresEntry(stage, StoresReportIndex(reportKind), StoresItemIndex(storeKind),
                           StoresSubtypeIndex(subtypeBit));
}

// Takes plain table positions, which suits the counting loops of the report, and checks all four
// of them.
std::int32_t tShipStatistics::mGetStoresEntry(std::int32_t stage, std::int32_t kind, std::int32_t item,
                                              std::int32_t subtype) const
{
    if (!mInRange(stage, kStages) || !mInRange(kind, kReportKinds) || !mInRange(item, kItems) ||
        !mInRange(subtype, kSubtypes)) {
        return kNoValue;
    }
    return fStores[stage][kind][item][subtype];
}

std::ostream& WriteShipStatistics(std::ostream& out, const tShipStatistics& record)
{
    const std::int32_t id = record.mGetCustomID();
    out << ' ';
    // Identifier 14 gives 14 / 6 = 2 and 14 % 6 + 1 = 3, hence "Attacker3Ship3"; 35 gives
    // "Defender3Ship6". The label comes from the identifier alone and stays the same after a
    // capture.
    if (mInRange(id, kShipsPerTeam * 6)) {
        out << kShipTeamLabels[id / kShipsPerTeam] << "Ship" << (id % kShipsPerTeam + 1);
    } else {
        out << "NoCustomShipID";
    }
    out << " - " << record.mGetShipName() << '\n';

    mLine(out) << "Race:  " << mNameOf(kRaceNames, record.mGetRace(), "None") << '\n';
    mLine(out) << "Hull Class: " << mNameOf(kHullClassNames, record.mGetHullClass(), "Unknown") << '\n';
    mLine(out) << "Ship Class: " << record.mGetClassName() << '\n';
    mLine(out) << "BPV: " << record.mGetBPV() << '\n';
    mLine(out) << "Originally controlled by: " << (record.mIsOriginallyHuman() ? "Human" : "AI") << '\n';
    mLine(out) << "Internal damage taken: " << (record.mHasInternalDamage() ? "True" : "False") << '\n';
    mLine(out) << "Start Damage: " << record.mGetStartDamage() << "%\n";
    mLine(out) << "End Damage  : " << record.mGetEndDamage() << "%\n";
    mLine(out) << "Bonus Prestige Worth : " << record.mGetBonusWorth() << '\n';
    mLine(out) << "Originally owned by: ";
    mWriteOwner(out, record.mGetStartOwner());
    mLine(out) << "Owned at the end of the mission by: ";
    mWriteOwner(out, record.mGetEndOwner());
    mLine(out) << "Ship Status: " << mStatusName(record.mGetStatus()) << '\n';

    mLine(out) << "Officer Ranks\n";
    for (std::int32_t stage = 1; stage <= 3; ++stage) {
        mBlanks(out, 20) << "Officer Ranks:";
        mPadded(out, kStageLabels[stage], 23) << '\n';
        for (std::int32_t officer = 0; officer < tShipStatistics::kOfficers; ++officer) {
            mBlanks(out, 52);
            mPadded(out, kOfficerLabels[officer], 24);
            const std::int32_t rank = record.mGetOfficerRank(stage, officer);
            // Any rank outside 1 to 5, including an officer never read, prints as "Unknown"
            // without touching the table.
            out << (rank >= 1 && rank <= 5 ? kRankNames[rank] : "Unknown") << '\n';
        }
    }

    mLine(out) << "Ship Stores:";
    for (std::int32_t stage = 1; stage <= 3; ++stage) {
        out << '\n';
        // The columns add up from here: 20 blanks, 12 characters of text and a label of 23 make
        // 55, the kind label of 22 makes 77, and the item label of 22 makes 99. Those sums are the
        // indents used below, so a changed width must be changed there too.
        mBlanks(out, 20) << "Ship Stores ";
        mPadded(out, kStageLabels[stage], 23);
        for (std::int32_t kind = 1; kind <= 4; ++kind) {
            mPadded(out, kReportKindLabels[kind], 22);
            for (std::int32_t item = 1; item <= 7; ++item) {
                mPadded(out, kItemLabels[item], 22);
                for (std::int32_t subtype = 0; subtype < tShipStatistics::kSubtypes; ++subtype) {
                    mPadded(out, kSubtypeLabels[subtype], 18)
                        << record.mGetStoresEntry(stage, kind, item, subtype) << '\n';
                    // The indent for the next subtype is written right after each line break, also
                    // after the last subtype, where it leaves a line of blanks before the next
                    // item.
                    mBlanks(out, 99);
                }
                out << '\n';
                // Puts the next item under the item column, with no need to repeat the stage and
                // kind labels.
                mBlanks(out, 77);
            }
            out << '\n';
            mBlanks(out, 55);
        }
    }
    return out << '\n';
}
