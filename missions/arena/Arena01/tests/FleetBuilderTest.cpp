// The enemy fleet builders against a scripted battle over the fixture lists: the spending loop's
// rules (the cases worked by hand from the rules, with the standard generator seeded), each
// scenario's budget, candidates, fixed ships and report lines, and the runs that build nothing.
#include "FleetBuilder.h"
#include "MissionHarness.h"
#include "ListFiles.h"

#include "Script/StandardRandom.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {

// Runs the fleet builders against a scripted battle and compares the ships requested, the budget
// left and the report file with results worked out beforehand. tScriptedBattle supplies team
// values, Random answers and the ship list, and records each request as a tRequest. Two random
// sources take part: the battle's Random, answered from a queue, decides the race and the big-ship
// turns, while the standard generator picks among candidates, so tests that depend on the pick
// seed it first. Budgets live in the shared gFleetRecord and the report in a file, and both
// outlast a single run.
struct tRequest {
    std::string fModel;
    std::int32_t fSlot;
    std::int32_t fCustomID;
    std::string fName;
    std::int32_t fFlags;

    bool operator==(const tRequest& other) const
    {
        return fModel == other.fModel && fSlot == other.fSlot && fCustomID == other.fCustomID &&
               fName == other.fName && fFlags == other.fFlags;
    }
};

// Lets a failed comparison print the request in readable form. std::hex stays set on a stream, so
// std::dec puts it back for whatever is printed next.
std::ostream& operator<<(std::ostream& out, const tRequest& r)
{
    return out << r.fModel << " slot " << r.fSlot << " id " << r.fCustomID << " \"" << r.fName
               << "\" flags 0x" << std::hex << r.fFlags << std::dec;
}

// The defaults describe an ordinary run: Enemy Block 1 with authority, a readable list and a host
// that accepts ships. Human strength and Random answers start empty, so a case that needs them
// must give them.
class tScriptedBattle : public nFleetBuilder::tFleetBattle {
public:
    bool mHasAuthority() const override { return fAuthority; }
    std::int32_t mTeamIndex() const override { return fTeam; }
    std::int32_t mTeamValue(std::int32_t team) const override
    {
        const auto it = fTeamValues.find(team);
        return it == fTeamValues.end() ? 0 : it->second;
    }
    // Answers come off the front of the queue in call order, and every call is recorded, even one
    // without an answer. An unexpected call fails the test and returns the lower bound so that the
    // run can go on.
    std::int32_t mRandom(std::int32_t lower, std::int32_t upper) override
    {
        fRandomCalls.emplace_back(lower, upper);
        if (fRandomAnswers.empty()) {
            ADD_FAILURE() << "Random(" << lower << ", " << upper << ") with no answer left";
            return lower;
        }
        const std::int32_t answer = fRandomAnswers.front();
        // Only the last answer repeats: 10 and 80 with this flag would give 10 once and then 80
        // for ever.
        if (fRepeatLastAnswer && fRandomAnswers.size() == 1) {
            return answer;
        }
        fRandomAnswers.pop_front();
        return answer;
    }
    std::int32_t mGameInfo() override
    {
        ++fGameInfoCalls;
        return fGameInfo;
    }
    void mLoadShipList(tShipList& list) override
    {
        if (fListReadable) {
            list.mReadFiles(nListFiles::mFixture("shiplist.txt"), nListFiles::mFixture("ftrlist.txt"));
        }
    }
    bool mRequestShip(const tRequestedShip& ship) override
    {
        // The request is stored before the host's answer, so refused ships show up in fRequests
        // too. A null name becomes empty text, because a std::string must not be built from a null
        // pointer.
        fRequests.push_back(
            {ship.fDesign, ship.fStartSlot, ship.fCustomID, ship.fName ? ship.fName : "", ship.fFlags});
        return !fRefuse;
    }

    bool fAuthority = true;
    std::int32_t fTeam = nFleetBuilder::kEnemyBlock1;
    std::map<std::int32_t, std::int32_t> fTeamValues;
    std::deque<std::int32_t> fRandomAnswers;
    bool fRepeatLastAnswer = false;
    std::vector<std::pair<std::int32_t, std::int32_t>> fRandomCalls;
    std::int32_t fGameInfo = 0;
    std::int32_t fGameInfoCalls = 0;
    bool fListReadable = true;
    bool fRefuse = false;
    std::vector<tRequest> fRequests;
};

std::vector<std::string> modelsOf(const std::vector<tRequest>& requests)
{
    std::vector<std::string> models;
    for (const tRequest& r : requests) {
        models.push_back(r.fModel);
    }
    return models;
}

// The report as text: on Windows it is a text file with CRLF line ends.
std::string readReport()
{
    std::string text;
    // Text mode turns the line ends into plain newlines. A missing file gives empty text, the same
    // as an empty one, so a test that cares about absence opens the file itself.
    std::FILE* file = std::fopen(nFleetBuilder::kReportPath, "r");
    if (!file) {
        return text;
    }
    for (int c; (c = std::fgetc(file)) != EOF;) {
        text += static_cast<char>(c);
    }
    std::fclose(file);
    return text;
}

// Returns the table's own row, not a copy: callers subtract kFleetScenarios from its address to
// find the budget slot. Scenario 2 has no row and would throw.
const nArena01::tFleetScenario& fleet(std::int32_t scenario)
{
    for (const nArena01::tFleetScenario& each : nArena01::kFleetScenarios) {
        if (each.fScenario == scenario) {
            return each;
        }
    }
    throw "no such fleet scenario";
}

struct tDesign {
    const char* fKey;
    std::int32_t fBPV;
    std::int32_t fClass;
};

// Keeps the given order, because a seeded draw picks by position and the expected purchases depend
// on it. Only the key, value and class are filled in.
tShipEntryList candidatesOf(const std::vector<tDesign>& designs)
{
    tShipEntryList list;
    for (const tDesign& d : designs) {
        tShipListEntry entry;
        entry.fKey = d.fKey;
        entry.fBPV = d.fBPV;
        entry.fClassType = d.fClass;
        list.mAppend(entry);
    }
    return list;
}

// Each test in a scratch folder of its own: it writes the files it reads.
class FleetBuilder : public nMissionTest::tScratchTest {};

// A draw that would take the budget below zero drops the design. With more than one candidate, a
// remainder from 15 to 49 drops it too, while 14 and 50 are bought; a sole candidate is exempt
// from that band. With 149, design A would leave 49 and goes, then B is bought twice, leaving 85
// and then 21, and a third B no longer fits.
TEST_F(FleetBuilder, SpendingLoopByItsRules)
{
    // Scenario 7's parameters: big ships are class 6.
    struct tCase {
        const char* fWhat;
        std::int32_t fBudget;
        std::vector<tDesign> fCandidates;
        std::uint32_t fSeed;
        std::deque<std::int32_t> fRandom;  // Random(0, 100) answers
        bool fRepeat;                      // the last answer for every further call
        bool fRefuse;
        std::vector<std::string> fBought;
        std::int32_t fLeft;
        // Random is asked only while the budget is above kBigShipBudget. From 300 with F at 100,
        // answers 10 and 80 are used up; the first purchase then leaves 200 and no further call
        // comes.
        std::size_t fRandomCalls;
    };
    // The count is kMaxIdleTurns: a ship of value 0 leaves the budget alone, so each purchase
    // counts as an idle turn and the hundredth ends the loop.
    const std::vector<std::string> x100(100, "Z");
    const tCase cases[] = {
        // 140, 80 and 20 left; the last is kept as one candidate is left; -40 removes it.
        {"one candidate bought three times",
         200,
         {{"X", 60, 3}},
         1,
         {},
         false,
         false,
         {"X", "X", "X"},
         20,
         0},
        // First draw 60: 40 left with two candidates, dropped; then 40 twice.
        {"a remainder of 40 drops the design",
         100,
         {{"Y", 40, 3}, {"X", 60, 3}},
         1,
         {},
         false,
         false,
         {"Y", "Y"},
         20,
         0},
        {"a remainder of 14 is bought",
         114,
         {{"A", 100, 3}, {"B", 64, 3}},
         0,
         {},
         false,
         false,
         {"A"},
         14,
         0},
        {"a remainder of 50 is bought",
         114,
         {{"A", 100, 3}, {"B", 64, 3}},
         1,
         {},
         false,
         false,
         {"B"},
         50,
         0},
        {"a remainder of 15 drops the design",
         115,
         {{"A", 100, 3}, {"B", 64, 3}},
         0,
         {},
         false,
         false,
         {"B"},
         51,
         0},
        {"a remainder of 49 drops the design",
         149,
         {{"A", 100, 3}, {"B", 64, 3}},
         0,
         {},
         false,
         false,
         {"B", "B"},
         21,
         0},
        // 10: the big-ship draw finds no class 6 and the turn ends; 80: an ordinary draw.
        {"a big-ship turn without big ships buys nothing",
         300,
         {{"F", 100, 3}},
         1,
         {10, 80},
         false,
         false,
         {"F", "F", "F"},
         0,
         2},
        {"turns that buy nothing end the spending", 300, {{"F", 100, 3}}, 1, {0}, true, false, {}, 300, 100},
        {"a design of no value ends the spending", 100, {{"Z", 0, 3}}, 1, {}, false, false, x100, 100, 0},
        // 0: the big ship, 190 left; then L again (80 left), F leaves 20 with two candidates.
        {"a big ship drawn first",
         300,
         {{"F", 60, 3}, {"L", 110, 6}},
         1,
         {0},
         false,
         false,
         {"L", "L"},
         80,
         1},
        {"refused ships keep their value spent",
         200,
         {{"X", 60, 3}},
         1,
         {},
         false,
         true,
         {"X", "X", "X"},
         20,
         0},
        {"no budget", 0, {{"X", 60, 3}}, 1, {}, false, false, {}, 0, 0},
        {"no candidates", 500, {}, 1, {}, false, false, {}, 500, 0},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.fWhat);
        tScriptedBattle battle;
        battle.fRandomAnswers = c.fRandom;
        battle.fRepeatLastAnswer = c.fRepeat;
        battle.fRefuse = c.fRefuse;
        nStandardRandom::mSeed(c.fSeed);
        tShipEntryList candidates = candidatesOf(c.fCandidates);
        std::int32_t budget = c.fBudget;
        const std::int32_t made = nFleetBuilder::mSpend(battle, fleet(7), candidates, budget);
        EXPECT_EQ(modelsOf(battle.fRequests), c.fBought);
        EXPECT_EQ(made, c.fRefuse ? 0 : static_cast<std::int32_t>(c.fBought.size()));
        EXPECT_EQ(budget, c.fLeft);
        EXPECT_EQ(battle.fRandomCalls.size(), c.fRandomCalls);
        for (const auto& call : battle.fRandomCalls) {
            EXPECT_EQ(call, std::make_pair(0, 100));
        }
    }
}

// A budget near the int32 limit (a huge multiplier in the ini file) stops at the most ships one
// run buys, refused requests included, instead of requesting ships for ever.
TEST_F(FleetBuilder, HugeBudgetStopsAtTheMostShipsARunBuys)
{
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refused" : "accepted");
        tScriptedBattle battle;
        battle.fRefuse = refuse;
        battle.fRandomAnswers = {100};  // never the big-ship draw
        battle.fRepeatLastAnswer = true;
        nStandardRandom::mSeed(1);
        tShipEntryList candidates = candidatesOf({{"X", 60, 3}});
        std::int32_t budget = 2147483647;
        const std::int32_t made = nFleetBuilder::mSpend(battle, fleet(7), candidates, budget);
        // The cap is on requests, not on ships made: with every request refused the loop must
        // still stop at 1000, having spent 60000.
        EXPECT_EQ(battle.fRequests.size(), static_cast<std::size_t>(nFleetBuilder::kMaxFleetShips));
        EXPECT_EQ(made, refuse ? 0 : nFleetBuilder::kMaxFleetShips);
        EXPECT_EQ(budget, 2147483647 - 60 * nFleetBuilder::kMaxFleetShips);
    }
}

// Enemy Block 1's run of each fleet scenario over the fixture list, era 2 (first year 8 or later,
// last year 36 or earlier), the standard generator seeded with 1 (draws 41, 18467, 6334, 26500,
// 19169, 15724, 11478).
TEST_F(FleetBuilder, EnemyBlockOneBuysEachScenariosFleet)
{
    struct tCase {
        std::int32_t fScenario;
        std::map<std::int32_t, std::int32_t> fTeamValues;
        float fMultiplier;
        // In scenario 1 the first answer is the race. Elsewhere the answers settle whether a turn
        // looks for a big ship, and they are needed only while the budget is above 250, so the
        // cases with 150 to 200 to spend give none for it.
        std::deque<std::int32_t> fRandom;
        // Purchases in order, with a fixed ship last. Scenario 7 starts at 160: R-WD leaves 75, a
        // second R-WD does not fit and goes, R-FF would leave 20 with two candidates and goes, and
        // R-DD takes the last 75.
        std::vector<std::string> fBought;
        std::int32_t fLeft;
        const char* fReport;
    };
    // Each draw modulo the candidates left gives the position. Scenario 1 has a budget of 150 and
    // four designs: 41 mod 4 is 1, R-DD, 75 left; 18467 mod 4 is 3, R-CL, too dear and dropped;
    // 6334 mod 3 is 1, R-DD again, 0 left.
    const tCase cases[] = {
        // Race drawn 2 (Sorelian): R-FF 55, R-DD 75, R-WD 85, R-CL 105; 100 x 1.5 = 150.
        {1,
         {{0, 100}},
         1.5f,
         {2},
         {"R-DD", "R-DD"},
         0,
         "MISSION SELECTED\nRandom Skirmish\n\nERA SELECTED: Late\nEnemy Race: 2\n"},
        // QSV: Q-DD 80, Q-WD 90, Q-CA 135, Q-NCA 150, Q-CV 190, Q-CVY 180; 100 x 2 = 200.
        {3,
         {{2, 100}},
         2.0f,
         {},
         {"Q-CA"},
         65,
         "MISSION SELECTED\nThe Undeclared War\n\nERA SELECTED: Late\nEnemy Race: 6\n"},
        // Monsters of the era: M-RG 150, M-HS 260; no big ship among them (Random 50), then two
        // ordinary draws (90, 90): M-HS leaves 40 of 300 with two candidates.
        {4,
         {{0, 300}},
         1.0f,
         {50, 90, 90},
         {"M-RG", "M-RG", "W-BATS"},
         0,
         "MISSION SELECTED\nHere be Dragons\n\nERA SELECTED: Late\nEnemy Race: 17\n"},
        // Trevask: T-D7C 130, T-D7K 140, T-C8 210; the allies' 150 count: 300, a big ship first.
        {5,
         {{0, 150}, {10, 150}},
         1.0f,
         {10},
         {"T-C8"},
         90,
         "MISSION SELECTED\nFarreach\n\nERA SELECTED: Late\nEnemy Race: 1\n"},
        // Vuldran: Z-FF 60, Z-DD 80, Z-WD 90, Z-CL 110, Z-DN 240, Z-BB 320; 100 + 50 allied.
        {6,
         {{0, 100}, {10, 50}},
         1.0f,
         {},
         {"Z-WD", "Z-FF"},
         0,
         "MISSION SELECTED\nAlone in the Dark\n\nERA SELECTED: Late\nEnemy Race: 7\n"},
        // Sorelian frigates to war destroyers: R-FF 55, R-DD 75, R-WD 85; 100 + 60.
        {7,
         {{0, 100}, {3, 60}},
         1.0f,
         {},
         {"R-WD", "R-DD"},
         0,
         "MISSION SELECTED\nDeadlands\n\nERA SELECTED: Late\nEnemy Race: 2\n"},
        // Vuldran up to light cruisers, the light cruiser a big ship: 300, a big ship first.
        {8,
         {{1, 300}},
         1.0f,
         {0},
         {"Z-CL", "Z-CL", "Z-DD"},
         0,
         "MISSION SELECTED\nUlmarrow Bounties\n\nERA SELECTED: Late\nEnemy Race: 7\n"},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE("scenario " + std::to_string(c.fScenario));
        tScriptedBattle battle;
        battle.fTeamValues = c.fTeamValues;
        battle.fRandomAnswers = c.fRandom;
        nStandardRandom::mSeed(1);
        const std::int32_t made = nFleetBuilder::mBuildScenarioFleet(c.fScenario, battle, c.fMultiplier, 2);
        EXPECT_EQ(modelsOf(battle.fRequests), c.fBought);
        EXPECT_EQ(made, static_cast<std::int32_t>(c.fBought.size()));
        EXPECT_TRUE(battle.fRandomAnswers.empty());
        // Scenario 1 does not look at the difficulty; the other fleet scenarios read it once.
        EXPECT_EQ(battle.fGameInfoCalls, c.fScenario == 1 ? 0 : 1);
        const nArena01::tFleetScenario& parameters = fleet(c.fScenario);
        for (const tRequest& r : battle.fRequests) {
            // The fixed ship has its own slot, id and name; the fleet ships take theirs from the
            // scenario's row and stay unnamed.
            if (r.fModel == "W-BATS") {
                EXPECT_EQ(r, (tRequest{"W-BATS", 8, 1400, "The Hide Away", 0x1001}));
            } else {
                EXPECT_EQ(r, (tRequest{r.fModel, parameters.fStartSlot, parameters.fCustomID, "",
                                       parameters.fFlags}));
            }
        }
        // The row's position in the table is the budget slot, not the scenario number: scenario 8
        // is slot 6.
        std::int32_t slot = static_cast<std::int32_t>(&parameters - nArena01::kFleetScenarios);
        EXPECT_EQ(nFleetBuilder::gFleetRecord->fBudgets[slot], c.fLeft);
        EXPECT_EQ(readReport(), c.fReport);
    }
}

TEST_F(FleetBuilder, ScenarioParametersAsGiven)
{
    struct tExpected {
        std::int32_t fScenario;
        std::int32_t fSlot;
        std::int32_t fCustomID;
        std::int32_t fFlags;
    };
    // Flags are written as numbers here, not through the table's constants, so a changed constant
    // shows up as a failure.
    const tExpected expected[] = {{1, 6, 1500, 0x1001}, {3, 6, -1, 0x10000},  {4, 6, 1500, 0x1001},
                                  {5, 6, 1500, 0x1001}, {6, 8, 1500, 0x1001}, {7, 6, 1500, 0x1001},
                                  {8, 8, 1500, 0x1001}};
    for (const tExpected& e : expected) {
        const nArena01::tFleetScenario& f = fleet(e.fScenario);
        EXPECT_EQ(f.fStartSlot, e.fSlot) << e.fScenario;
        EXPECT_EQ(f.fCustomID, e.fCustomID) << e.fScenario;
        EXPECT_EQ(f.fFlags, e.fFlags) << e.fScenario;
        EXPECT_EQ(f.fCountsAllies, e.fScenario >= 5) << e.fScenario;
    }
}

// Only Enemy Block 1 buys a fleet. Among the later blocks tried here, scenario 3 gives block 4 a
// fixed ship and scenario 4 gives one to each block; the game-info value picks the design, such as
// Q-BTSF+ at 1 and Q-BTSFR at 2.
TEST_F(FleetBuilder, OtherBlocksGetOnlyTheFixedShips)
{
    struct tCase {
        std::int32_t fScenario;
        std::int32_t fTeam;
        std::int32_t fGameInfo;
        std::vector<tRequest> fRequests;
    };
    const tCase cases[] = {
        {3, 7, 1, {}},
        {3, 9, 1, {{"Q-BTSF+", 6, 1300, "Peacekeeper", 0x1001}}},
        {3, 9, 2, {{"Q-BTSFR", 6, 1300, "Peacekeeper", 0x1001}}},
        {4, 7, 0, {{"W-BATS", 8, 1400, "The Hide Away", 0x1001}}},
        {4, 8, 1, {{"W-BATSR", 8, 1400, "The Hide Away", 0x1001}}},
        {4, 9, 2, {{"W-BATSR", 8, 1400, "The Hide Away", 0x1001}}},
        {5, 8, 0, {}},
        {1, 9, 0, {}},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE("scenario " + std::to_string(c.fScenario) + ", team " + std::to_string(c.fTeam));
        // Enemy Block 1 first, with a fleet scenario's candidates spent or dropped.
        tScriptedBattle first;
        first.fTeamValues = {{0, 100}};
        first.fRandomAnswers = {0, 0, 0, 0};
        nStandardRandom::mSeed(1);
        nFleetBuilder::mBuildScenarioFleet(c.fScenario, first, 1.0f, 2);

        // No Random answers are queued, so any call to Random, even for scenario 1's race, fails
        // the test. The human team still has 100, so an empty result is not due to a lack of
        // strength.
        tScriptedBattle battle;
        battle.fTeam = c.fTeam;
        battle.fGameInfo = c.fGameInfo;
        battle.fTeamValues = {{0, 100}};
        nFleetBuilder::mBuildScenarioFleet(c.fScenario, battle, 1.0f, 2);
        EXPECT_EQ(battle.fRequests, c.fRequests);
        // This run's report: title only.
        EXPECT_EQ(readReport(), std::string("MISSION SELECTED\n") + fleet(c.fScenario).fReportTitle);
    }
}

// Scenario 2 asks for its ship for team 6 with or without authority, unlike scenario 5, which
// builds nothing without it. The report is written for team 7 too, where nothing is requested.
// Neither Random nor the game-info value is used.
TEST_F(FleetBuilder, BattleOfDorsmaPlacesTheNamedBattleshipOnEverySide)
{
    for (const bool authority : {true, false}) {
        for (const std::int32_t team : {6, 7}) {
            tScriptedBattle battle;
            battle.fAuthority = authority;
            battle.fTeam = team;
            // Removing the file first makes sure that the text read below was written by this run.
            std::remove(nFleetBuilder::kReportPath);
            EXPECT_EQ(nFleetBuilder::mBuildScenarioFleet(2, battle, 1.0f, 2), team == 6 ? 1 : 0);
            const std::vector<tRequest> expected = {{"T-B10K", 6, 1200, "TWR-DORSMA", 0x1001}};
            EXPECT_EQ(battle.fRequests, team == 6 ? expected : std::vector<tRequest>{});
            EXPECT_EQ(readReport(), "MISSION SELECTED\nBattle of Dorsma\n\nTrevask B10K Created\n");
            EXPECT_TRUE(battle.fRandomCalls.empty());
            EXPECT_EQ(battle.fGameInfoCalls, 0);
        }
    }
    tScriptedBattle missing;
    missing.fListReadable = false;
    EXPECT_EQ(nFleetBuilder::mBuildScenarioFleet(2, missing, 1.0f, 2), 0);
    EXPECT_TRUE(missing.fRequests.empty());
}

// These runs stop short at different points, and the budget and report show how far each got.
// Without authority neither is written, yet the game-info value has been read. With an unreadable
// list or a race the list lacks, the budget of 300 and the report lines are there, but nothing is
// bought. The last case does buy: an era without a window drops the era line, and the budget of 90
// pays for one M-GW.
TEST_F(FleetBuilder, RunsThatBuyNothing)
{
    struct tCase {
        const char* fWhat;
        std::int32_t fScenario;
        bool fAuthority;
        bool fListReadable;
        std::map<std::int32_t, std::int32_t> fTeamValues;
        float fMultiplier;
        std::int32_t fEra;
        std::deque<std::int32_t> fRandom;
        std::vector<std::string> fBought;
        // A multiplier of -2 gives 300 x -2 = -600, which is stored as it is and buys nothing.
        std::int32_t fBudget;
        const char* fReport;  // null: no report written
    };
    // Six teams at this value, times 3, are far above what an int32 holds. The budget is expected
    // to stop at the maximum, so the sum must not be formed in 32-bit integers.
    const std::int32_t most = 2147483647;
    const tCase cases[] = {
        {"no authority", 5, false, true, {{0, 300}}, 1.0f, 2, {}, {}, 0, nullptr},
        {"ship list not loadable",
         7,
         true,
         false,
         {{0, 300}},
         1.0f,
         1,
         {},
         {},
         300,
         "MISSION SELECTED\nDeadlands\n\nERA SELECTED: Middle\nEnemy Race: 2\n"},
        {"drawn race not in the list",
         1,
         true,
         true,
         {{0, 300}},
         1.0f,
         2,
         {3},
         {},
         300,
         "MISSION SELECTED\nRandom Skirmish\n\nERA SELECTED: Late\nEnemy Race: 3\n"},
        {"multiplier 0",
         7,
         true,
         true,
         {{0, 300}},
         0.0f,
         2,
         {},
         {},
         0,
         "MISSION SELECTED\nDeadlands\n\nERA SELECTED: Late\nEnemy Race: 2\n"},
        {"negative multiplier",
         7,
         true,
         true,
         {{0, 300}},
         -2.0f,
         2,
         {},
         {},
         -600,
         "MISSION SELECTED\nDeadlands\n\nERA SELECTED: Late\nEnemy Race: 2\n"},
        {"no human ship",
         6,
         true,
         true,
         {},
         1.5f,
         2,
         {},
         {},
         0,
         "MISSION SELECTED\nAlone in the Dark\n\nERA SELECTED: Late\nEnemy Race: 7\n"},
        {"strength beyond the budget's range",
         1,
         true,
         true,
         {{0, most}, {1, most}, {2, most}, {3, most}, {4, most}, {5, most}},
         3.0f,
         2,
         {3},
         {},
         most,
         "MISSION SELECTED\nRandom Skirmish\n\nERA SELECTED: Late\nEnemy Race: 3\n"},
        // Era 5: no window, no line; the monster of any year (M-GW 90) is a candidate.
        {"era outside the windows",
         4,
         true,
         true,
         {{0, 90}},
         1.0f,
         5,
         {},
         {"M-GW", "W-BATS"},
         0,
         "MISSION SELECTED\nHere be Dragons\n\nEnemy Race: 17\n"},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.fWhat);
        tScriptedBattle battle;
        battle.fAuthority = c.fAuthority;
        battle.fListReadable = c.fListReadable;
        battle.fTeamValues = c.fTeamValues;
        battle.fRandomAnswers = c.fRandom;
        nStandardRandom::mSeed(1);
        std::remove(nFleetBuilder::kReportPath);
        // The record outlives a case, so old budgets have to be cleared; otherwise the run without
        // authority could show what an earlier test left instead of 0.
        for (std::int32_t& budget : nFleetBuilder::gFleetRecord->fBudgets) {
            budget = 0;
        }
        nFleetBuilder::mBuildScenarioFleet(c.fScenario, battle, c.fMultiplier, c.fEra);
        EXPECT_EQ(modelsOf(battle.fRequests), c.fBought);
        EXPECT_EQ(battle.fGameInfoCalls, c.fScenario == 1 ? 0 : 1);
        std::int32_t slot = static_cast<std::int32_t>(&fleet(c.fScenario) - nArena01::kFleetScenarios);
        EXPECT_EQ(nFleetBuilder::gFleetRecord->fBudgets[slot], c.fBudget);
        if (c.fReport) {
            EXPECT_EQ(readReport(), c.fReport);
        } else {
            std::FILE* report = std::fopen(nFleetBuilder::kReportPath, "r");
            EXPECT_EQ(report, nullptr);
            if (report) {
                std::fclose(report);
            }
        }
    }
}

}  // namespace
