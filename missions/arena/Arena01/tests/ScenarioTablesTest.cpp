// The historical co-operative mission's fixed tables against the ones it is given: scenario
// titles, era windows with their report lines, each fleet scenario's race and class types, the
// props, and the radio messages given word for word.
#include "ScenarioTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace nArena01;

// Copies a class list up to its -1 end mark, which is left out, so that it can be compared with a
// vector. A list of 10, -1 gives {10}, and one that starts with -1 gives an empty vector. The
// pointer must not be null and the mark must be there, since nothing else stops the loop.
std::vector<std::int32_t> codes(const std::int32_t* list)
{
    std::vector<std::int32_t> result;
    for (; *list != -1; ++list) {
        result.push_back(*list);
    }
    return result;
}

TEST(Arena01Tables, ScenarioTitlesInBriefingAndReport)
{
    const char* const briefing[kScenarioCount] = {"Random Skirmish", "Battle of Domsra", "The Undeclared War",
                                                  "Here be Dragons", "Farreach",         "Alone in the Dark",
                                                  "Deadlands",       "Ulmarrow Bounties"};
    // The index is the scenario's number less one, so n == 1 below is scenario 2.
    for (std::int32_t n = 0; n < kScenarioCount; ++n) {
        EXPECT_STREQ(kScenarioTitles[n].fBriefing, briefing[n]);
        // The report's title is the briefing's but for the battle of scenario 2.
        EXPECT_STREQ(kScenarioTitles[n].fReport, n == 1 ? "Battle of Dorsma" : briefing[n]);
    }
}

TEST(Arena01Tables, EraWindowsWithTheirReportLines)
{
    // Both ends of a window are compared, and the windows may overlap: the second, 0 to 7, lies
    // wholly inside the first, -20 to 10. The third starts right after the second at 8, and the
    // fourth right after the third at 37.
    const tEraWindow expected[kEraCount] = {{-20, 10, "ERA SELECTED: Early\n"},
                                            {0, 7, "ERA SELECTED: Middle\n"},
                                            {8, 36, "ERA SELECTED: Late\n"},
                                            {37, 99999, "ERA SELECTED: Advanced\n"}};
    for (std::int32_t era = 0; era < kEraCount; ++era) {
        EXPECT_EQ(kEraWindows[era].fLow, expected[era].fLow) << era;
        EXPECT_EQ(kEraWindows[era].fHigh, expected[era].fHigh) << era;
        EXPECT_STREQ(kEraWindows[era].fReportLine, expected[era].fReportLine) << era;
        // Ties the two tables together: the line is built again from the era's name, so a name
        // changed in one table and not in the other fails here.
        EXPECT_EQ(std::string("ERA SELECTED: ") + kEraNames[era] + "\n", kEraWindows[era].fReportLine);
    }
}

TEST(Arena01Tables, FleetScenariosRacesAndClassTypes)
{
    struct tRow {
        std::int32_t fScenario;
        const char* fTitle;
        std::int32_t fRace;
        std::vector<std::int32_t> fCandidates;
        std::vector<std::int32_t> fBigShips;
    };
    // Rows go by position, not by scenario number: scenario 2 has no row, so index 1 holds
    // scenario 3. The big ships need not be among the candidates: scenario 7 has candidates 3, 4
    // and 5 but big ship 6.
    const tRow rows[kFleetScenarioCount] = {
        {1, "Random Skirmish\n\n", kDrawnRace, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17}, {9, 10, 11, 12}},
        {3, "The Undeclared War\n\n", 6, {4, 5, 7, 8, 10}, {10}},
        {4, "Here be Dragons\n\n", 17, {17}, {9, 10}},
        {5, "Farreach\n\n", 1, {7, 8, 9}, {9}},
        {6, "Alone in the Dark\n\n", 7, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {9, 10, 11, 12}},
        {7, "Deadlands\n\n", 2, {3, 4, 5}, {6}},
        {8, "Ulmarrow Bounties\n\n", 7, {3, 4, 5, 6}, {6}},
    };
    for (std::int32_t i = 0; i < kFleetScenarioCount; ++i) {
        SCOPED_TRACE("scenario " + std::to_string(rows[i].fScenario));
        const tFleetScenario& fleet = kFleetScenarios[i];
        EXPECT_EQ(fleet.fScenario, rows[i].fScenario);
        EXPECT_STREQ(fleet.fReportTitle, rows[i].fTitle);
        EXPECT_EQ(fleet.fRace, rows[i].fRace);
        // Vector equality also checks length and order, so the same classes in another order fail.
        EXPECT_EQ(codes(fleet.fCandidateClasses), rows[i].fCandidates);
        EXPECT_EQ(codes(fleet.fBigShipClasses), rows[i].fBigShips);
    }
}

TEST(Arena01Tables, PropsByScenario)
{
    // A row with a model leaves race and class at 0, and these are not compared. A row with a null
    // model gives the race and class to draw from, and they are checked in the model's place.
    struct tRow {
        std::int32_t fScenario;
        const char* fModel;  // null: drawn
        std::int32_t fRace;
        std::int32_t fClass;
        std::int32_t fSlot;
        std::int32_t fCustomID;
    };
    const tRow random[3] = {
        {1, "PL14", 0, 0, 11, 2200}, {1, "Q-PL0", 0, 0, 8, 2100}, {1, "PL14", 0, 0, 11, 2200}};
    // A scenario may own several rows, as 3 and 7 do, and the table must keep them in this order
    // because they are compared index by index.
    const tRow fixed[kScenarioPropCount] = {
        {2, nullptr, 1, 18, 7, 2000},  {3, "Q-PL0", 0, 0, 8, 1700},    {3, "Q-PL10", 0, 0, 16, 1800},
        {3, "Q-PL2", 0, 0, 7, 1900},   {5, nullptr, 23, 18, 11, 2300}, {7, nullptr, 2, 18, 15, 2400},
        {7, nullptr, 2, 18, 16, 2500},
    };
    auto expectProp = [](const tProp& prop, const tRow& row) {
        EXPECT_EQ(prop.fScenario, row.fScenario);
        if (row.fModel) {
            // A failed ASSERT leaves the lambda, not the test: it keeps the string comparison from
            // a null model, and the loops below go on to the next prop.
            ASSERT_NE(prop.fModel, nullptr);
            EXPECT_STREQ(prop.fModel, row.fModel);
        } else {
            EXPECT_EQ(prop.fModel, nullptr);
            EXPECT_EQ(prop.fDrawRace, row.fRace);
            EXPECT_EQ(prop.fDrawClass, row.fClass);
        }
        EXPECT_EQ(prop.fStartSlot, row.fSlot);
        EXPECT_EQ(prop.fCustomID, row.fCustomID);
    };
    for (int i = 0; i < 3; ++i) {
        expectProp(kRandomSkirmishProps[i], random[i]);
    }
    for (int i = 0; i < kScenarioPropCount; ++i) {
        // The checks sit in one lambda, so a failure would show the same place for each row; the
        // trace adds the row's index.
        SCOPED_TRACE(i);
        expectProp(kScenarioProps[i], fixed[i]);
    }
}

TEST(Arena01Tables, RadioMessagesAndTheEndRulesTexts)
{
    // Scenarios 1 and 5 have none; 3 and 4 say what their officers report in the mission's words.
    EXPECT_EQ(kRadioTexts[0], nullptr);
    EXPECT_EQ(kRadioTexts[4], nullptr);
    EXPECT_STREQ(
        kRadioTexts[1],
        "TATICAL OFFICER: Sir, we have located the Battleship Domrsa.\nShe is alone with out any escorts.");
    EXPECT_STREQ(kRadioTexts[5],
                 "TATICAL OFFICER: Sir, The Fenrak are on an intercept course towards the base.");
    EXPECT_STREQ(kRadioTexts[6],
                 "TATICAL OFFICER: Sir, scans have picked up Sorelian Vessels in this sector.");
    EXPECT_STREQ(kRadioTexts[7], "HELM: Sir, the Vuldran are on a direct intercept course.");
    // Indexes 2 and 3 are scenarios 3 and 4. Just the speaker at the start of their messages is
    // fixed here, not the words that follow.
    for (int n : {2, 3}) {
        ASSERT_NE(kRadioTexts[n], nullptr);
        // Searching backwards from position 0 can match at the very start or not at all, so a
        // result of 0 means the text begins with the prefix.
        EXPECT_EQ(std::string(kRadioTexts[n]).rfind(n == 2 ? "TATICAL OFFICER: " : "SCIENCE OFFICER: ", 0),
                  0u);
    }
    EXPECT_STREQ(kEscortHeadingOut, "HELM:The Farreach is heading out of the system.");
    EXPECT_STREQ(kEscortDestroyed, "TATICAL: Sir, the Farreach has been destroyed.");
    EXPECT_STREQ(kBaseDestroyed, "TATICAL: Sir, the base has been destroyed.");
    EXPECT_STREQ(kEscortEscaped, "TATICAL: Sir, the Farreach has left the system.");
    EXPECT_STREQ(kTeamCaptured, "no ships in control, team captured");
    EXPECT_EQ(std::string(kBriefingHeader).rfind("Team Voidwars\n", 0), 0u);
    // The briefing lines are compared as unfilled formats. The arguments given to them must keep
    // matching these conversions in number, order and type: here a floating-point value, then a
    // string.
    EXPECT_STREQ(kBriefingDifficulty, "Difficulty Settings: %1.2f (%s Level)\n");
    EXPECT_STREQ(kBriefingDifficultyNoRate, "Difficulty Settings: (%s Level)\n");
    EXPECT_STREQ(kBriefingEra, "Enemy Ship Era: (%s)");
    EXPECT_STREQ(kBriefingMission, "Mission Selected: %s\n");
}

}  // namespace
