// The enemy fleet builders: the budget, the era and race narrowing, the spending loop, the fixed
// ships of scenarios 2 to 4 and the report lines.
#include "FleetBuilder.h"

#include "TextNumbers.h"

#include "platform/WorkingFile.h"

#include <algorithm>
#include <string>
#include <vector>

namespace nFleetBuilder {

// Turns a scenario number into ship requests for one enemy block. The first block measures the
// human side, sets the budget and narrows the ship list; mSpend then buys random designs until a
// limit is reached. Budgets, and for scenario 1 the candidates, live in gFleetRecord, so later
// blocks go on with what the first one left and must run after it. Scenario 2 skips all this and
// requests one fixed ship.
tBattleScoped<tFleetRecord> gFleetRecord;

#ifdef _WIN32
const char* const kReportPath = "C:\\Fleet Builder Report.txt";
#else
const char* const kReportPath = "Fleet Builder Report.txt";
#endif

bool mWriteReport(const std::string& text)
{
#ifdef _WIN32
    return nPlatform::mReplaceFile(kReportPath, text);
#else
    return nPlatform::mReplaceWorkingFile(kReportPath, text);
#endif
}

namespace {

using nArena01::tFleetScenario;

// The report of one run, gathered as it goes and written whole when the run is over; a report
// that cannot be written leaves the earlier one, and the run goes on.
class tReport {
public:
    tReport() = default;
    // Writing in the destructor covers every way out of a run. Each run replaces the file, so it
    // holds the latest report only.
    ~tReport() { mWriteReport(fText); }
    // A copy would write the report again when it was destroyed.
    tReport(const tReport&) = delete;
    tReport& operator=(const tReport&) = delete;

    void mWrite(const char* text) { fText += text; }
    void mWriteRace(std::int32_t race) { fText += "Enemy Race: " + std::to_string(race) + "\n"; }

private:
    std::string fText;
};

std::vector<std::int32_t> codes(const std::int32_t* list)
{
    std::vector<std::int32_t> result;
    // The list must end with -1, as nothing else stops the loop; one that starts with -1 gives an
    // empty vector.
    for (; *list != -1; ++list) {
        result.push_back(*list);
    }
    return result;
}

const tFleetScenario* fleetScenario(std::int32_t scenario, std::int32_t& slot)
{
    for (std::int32_t i = 0; i < nArena01::kFleetScenarioCount; ++i) {
        if (nArena01::kFleetScenarios[i].fScenario == scenario) {
            // The table position doubles as the index of the scenario's budget; without a match
            // slot is left as it was.
            slot = i;
            return &nArena01::kFleetScenarios[i];
        }
    }
    return nullptr;
}

// The human side's strength: teams 0 to 5, and for some scenarios the allied team, summed without
// overflow.
std::int64_t humanStrength(const tFleetBattle& battle, const tFleetScenario& scenario)
{
    std::int64_t strength = 0;
    for (std::int32_t team = kFirstHumanTeam; team <= kLastHumanTeam; ++team) {
        strength += battle.mTeamValue(team);
    }
    if (scenario.fCountsAllies) {
        strength += battle.mTeamValue(kAlliedTeam);
    }
    return strength;
}

std::int32_t saturate(std::int64_t value)
{
    // Clamping keeps a 64-bit result from wrapping: 2147483647 less a value of -10 stays at
    // 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

std::int32_t buildFleet(const tFleetScenario& scenario, std::int32_t slot, tFleetBattle& battle,
                        float multiplier, std::int32_t era)
{
    std::int32_t gameInfo = 0;
    if (scenario.fScenario != 1) {
        // Asked before the authority test, so sides that build nothing ask as well.
        gameInfo = battle.mGameInfo();
    }
    if (!battle.mHasAuthority()) {
        return 0;
    }
    tReport report;
    report.mWrite("MISSION SELECTED\n");
    report.mWrite(scenario.fReportTitle);

    // A reference into the shared record, so what mSpend takes off is still gone when the next
    // block runs.
    std::int32_t& budget = gFleetRecord->fBudgets[slot];
    tShipEntryList ownCandidates;
    // Outside scenario 1 the list is local and stays empty for every block but the first, so
    // mSpend buys nothing for the others.
    tShipEntryList& candidates =
        scenario.fScenario == 1 ? gFleetRecord->fRandomSkirmishCandidates : ownCandidates;
    // The human teams need their ships by now: a team without any adds 0, and a budget of 0 buys
    // nothing.
    if (battle.mTeamIndex() == kEnemyBlock1) {
        tShipList list;
        battle.mLoadShipList(list);
        const float strength = static_cast<float>(humanStrength(battle, scenario));
        // The fraction is dropped: a strength of 151 at 1.5 gives 226.5 and a budget of 226.
        budget = nTextNumbers::mTruncateToInt32(static_cast<double>(strength * multiplier));
        candidates = list.fShips;
        // An era outside the table leaves the years unfiltered.
        if (era >= 0 && era < nArena01::kEraCount) {
            const nArena01::tEraWindow& window = nArena01::kEraWindows[era];
            candidates.mFilterRange(tShipEntryList::kRangeYears, window.fLow, window.fHigh, true);
            report.mWrite(window.fReportLine);
        }
        const std::int32_t race =
            scenario.fRace == nArena01::kDrawnRace ? battle.mRandom(0, 16) : scenario.fRace;
        candidates.mFilterRace({race}, true);
        report.mWriteRace(race);
        candidates.mFilterClass(codes(scenario.fCandidateClasses), true);
    }

    std::int32_t made = mSpend(battle, scenario, candidates, budget);

    const std::int32_t team = battle.mTeamIndex();
    // Fixed ships come on top of the budget and are requested even when it bought nothing. Game
    // info 0 or 1 picks Q-BTSF+ here, while scenario 4 below changes design from 1 upward.
    if (scenario.fScenario == 3 && team == kEnemyBlock4) {
        made += battle.mRequestShip({.fDesign = gameInfo <= 1 ? "Q-BTSF+" : "Q-BTSFR",
                                     .fStartSlot = 6,
                                     .fCustomID = 1300,
                                     .fName = "Peacekeeper",
                                     .fFlags = kShipFlagsFleet})
                    ? 1
                    : 0;
    } else if (scenario.fScenario == 4) {
        made += battle.mRequestShip({.fDesign = gameInfo == 0 ? "W-BATS" : "W-BATSR",
                                     .fStartSlot = 8,
                                     .fCustomID = 1400,
                                     .fName = "The Hide Away",
                                     .fFlags = kShipFlagsFleet})
                    ? 1
                    : 0;
    }
    return made;
}

std::int32_t buildDorsma(tFleetBattle& battle)
{
    {
        // The inner scope writes the report at its closing brace, ahead of the team test, so it is
        // written for any block.
        tReport report;
        report.mWrite("MISSION SELECTED\n");
        report.mWrite("Battle of Dorsma\n\n");
        report.mWrite("Trevask B10K Created\n");
    }
    if (battle.mTeamIndex() != kEnemyBlock1) {
        return 0;
    }
    tShipList list;
    battle.mLoadShipList(list);
    list.fShips.mFilterRace({1}, true);
    tShipListEntry battleship;
    if (!list.fShips.mFind("T-B10K", battleship)) {
        return 0;
    }
    return battle.mRequestShip({.fDesign = battleship.fKey.c_str(),
                                .fStartSlot = 6,
                                .fCustomID = 1200,
                                .fName = "TWR-DORSMA",
                                .fFlags = kShipFlagsFleet})
               ? 1
               : 0;
}

}  // namespace

// Returns the number of accepted requests, and changes both candidates and budget for the caller.
std::int32_t mSpend(tFleetBattle& battle, const tFleetScenario& scenario, tShipEntryList& candidates,
                    std::int32_t& budget)
{
    const std::vector<std::int32_t> bigShips = codes(scenario.fBigShipClasses);
    std::int32_t made = 0;
    std::int32_t idleTurns = 0;
    std::int32_t bought = 0;
    while (budget > 0 && !candidates.mEmpty() && idleTurns < kMaxIdleTurns && bought < kMaxFleetShips) {
        const std::int32_t before = budget;
        tShipEntryList drawFrom = candidates;
        for (;;) {
            tShipListEntry pick;
            // Rolled again for every pick, also after a rejected one: above kBigShipBudget a roll
            // under 65 draws from the big classes only, otherwise from the whole list.
            if (budget > kBigShipBudget && battle.mRandom(0, 100) < 65) {
                tShipEntryList big = drawFrom;
                big.mFilterClass(bigShips, true);
                if (!big.mPickRandom(pick)) {
                    break;  // no big ship to be had: this turn buys nothing
                }
            } else if (!drawFrom.mPickRandom(pick)) {
                return made;  // nothing left to draw: the spending stops
            }
            const std::int64_t rest = static_cast<std::int64_t>(budget) - pick.fBPV;
            const bool tooDear = rest < 0;
            // Avoids leaving 15 to 49 points while another design could fit better. With a budget
            // of 140, a ship of 100 leaves 40 and is rejected, one of 130 leaves 10 and is bought;
            // the last remaining candidate is accepted even at 40.
            const bool awkwardRest = rest >= 15 && rest <= 49 && candidates.mCount() >= 2;
            if (tooDear || awkwardRest) {
                // A rejected design is gone for the later turns too, and each rejection shortens
                // the list, so the inner loop must end.
                candidates.mRemove(pick.fKey);
                drawFrom.mRemove(pick.fKey);
                continue;
            }
            budget = saturate(rest);
            ++bought;
            // The design stays a candidate and may be bought again; a refused request keeps its
            // value spent.
            if (battle.mRequestShip({.fDesign = pick.fKey.c_str(),
                                     .fStartSlot = scenario.fStartSlot,
                                     .fCustomID = scenario.fCustomID,
                                     .fFlags = scenario.fFlags})) {
                ++made;
            }
            break;
        }
        // A turn that leaves the budget as it was counts as idle, including one that bought a ship
        // worth 0; any real spending resets the count.
        idleTurns = budget < before ? 0 : idleTurns + 1;
    }
    return made;
}

std::int32_t mBuildScenarioFleet(std::int32_t scenario, tFleetBattle& battle, float multiplier,
                                 std::int32_t era)
{
    if (scenario == 2) {
        return buildDorsma(battle);
    }
    std::int32_t slot = 0;
    const tFleetScenario* parameters = fleetScenario(scenario, slot);
    // A scenario without an entry in the table builds nothing and returns 0.
    return parameters ? buildFleet(*parameters, slot, battle, multiplier, era) : 0;
}

}  // namespace nFleetBuilder
