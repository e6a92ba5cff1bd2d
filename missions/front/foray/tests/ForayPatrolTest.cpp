// One foray patrol's data as its mission gives it, in one program per deliverable (each links that
// patrol's data set, which text 0 names): the 27 texts, the five maps cell by cell, the pirate
// rule and host ship flags, and through the headless host the spec record, the team specs with
// their strengths and briefings, the catalogue letters, the parsed maps with their location
// masks, and the relations once the teams exist.
#include "ForayData.h"
#include "MissionHarness.h"
#include "TextChecks.h"

#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/MissionSetup.h"
#include "Network/NetMsgClass.h"
#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using nTextChecks::mPlaceholders;

using tCell = std::pair<int, int>;  // (row, column), both from 1
using tCells = std::vector<tCell>;

// ---- What the mission's description says, deliverable by deliverable -------------------------------

struct tStrength {
    // The low and high factor expected in each of a team's three strength windows. Team 0 has no
    // entry in the patrol table, as its 0.8 and 1.2 are the same in all three patrols.
    float fLow;
    float fHigh;
};

struct tPatrol {
    // Names the plugin to load, the scratch folders and the maps. Its seventh character must be
    // the patrol's digit, because kPatrolNumber is read from there.
    const char* fDeliverable;
    // Compared with text 0 to find the linked patrol. It need not equal the deliverable: Foray01's
    // is "Foray01b".
    const char* fMissionName;
    std::uint32_t fLocationSpec[3];
    std::int32_t fSpecCode;  // the number at byte 212
    // One race mask for each team spec, so its size is also the number of specs the tests expect:
    // seven for Foray01 and Foray02, six for Foray03, which has no pirate team.
    std::vector<std::int32_t> fMasks;
    std::vector<std::pair<char, std::int32_t>> fCatalogue;  // with 'B' where the mission sets it
    tStrength fStrengths[5];                                // teams 1 to 5
    const char* fForfeit;
    bool fRedLegend;     // the briefing's second legend line
    bool fRace7Hunts;    // race 7's log says "We hunt on patrol."
    bool fOwnEndMarker;  // "///" a line of its own after the last map
    std::int32_t fPirateRoll;
    // Indexed by difficulty, 0 to 2.
    double fPirateShares[3];
    std::int32_t fAttackTeamFlags;
};

// clang-format off
const tPatrol kPatrols[] = {
    {"Foray01", "Foray01b", {0, 2, 63}, 1, {0xffff, 0x3ffff, 0x3ffff, 0xffff, 0x3ffff, 0x3ffff, 0x10000},
     {{'G', 16}, {'Y', 14}}, {{0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}, {0.7f, 1.0f}},
     "Forfeit.\n\n", true, true, true, 90, {0.7, 1.0, 1.4}, 0x11001},
    {"Foray02", "Foray02", {0, 5, 63}, 0, {0xffff, 0x3ffff, 0xffff, 0xffff, 0x3ffff, 0x3ffff, 0x10000},
     {{'G', 16}, {'Y', 14}, {'B', 2}}, {{0.4f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.2f}, {0.4f, 1.2f}, {0.4f, 1.2f}},
     "Forfeit\n\n", false, false, false, 95, {0.7, 0.8, 1.0}, 0x11001},
    {"Foray03", "Foray03", {0, 5, 63}, 0, {0xffff, 0x10000, 0xffff, 0xffff, 0x1ffff, 0x1ffff},
     {{'G', 16}, {'Y', 14}}, {{0.7f, 1.0f}, {0.7f, 1.2f}, {0.7f, 1.2f}, {0.7f, 1.0f}, {0.7f, 1.0f}},
     "Forfeit\n\n", false, false, true, 95, {0.7, 0.8, 1.0}, 0x12001},
};
// clang-format on
// The patrol whose data set this program links.
const tPatrol& mThisPatrol()
{
    // Picks the table entry by text 0 of the linked data set. If no name matches, a failure is
    // recorded and the first entry is returned, so that the reference below still binds to a
    // patrol.
    for (const tPatrol& patrol : kPatrols) {
        if (std::string(kMissionTexts[0]) == patrol.fMissionName) {
            return patrol;
        }
    }
    ADD_FAILURE() << "no foray patrol is named " << kMissionTexts[0];
    return kPatrols[0];
}
// Set before main runs. It must stay below kPatrols, whose vectors are also built at start-up:
// within one source file such objects are initialised in the order they are defined.
const tPatrol& kPatrol = mThisPatrol();
// "Foray02" has '2' at index 6, which gives 2. mExpectedGrid chooses the patrol's own cells by
// this number.
const int kPatrolNumber = kPatrol.fDeliverable[6] - '0';

// In the order of the map table, so the index is the variant number used throughout: 0 plain, 1
// Sun, 2 Asteroids, 3 Nebula, 4 BlackHole.
const char* const kSuffixes[5] = {"", " -- Sun", " -- Asteroids", " -- Nebula", " -- BlackHole"};

std::string mVariantName(int variant)
{
    // No space follows the deliverable: variant 1 of Foray02 is "Foray02Mission Map -- Sun".
    return std::string(kPatrol.fDeliverable) + "Mission Map" + kSuffixes[variant];
}

// The cells every map holds, then the pirates' 'Z' where the plain map has it.
const std::vector<std::pair<char, tCell>> kSharedCells = {
    {'G', {21, 14}}, {'H', {23, 11}}, {'I', {23, 17}}, {'g', {7, 18}},  {'h', {6, 18}},
    {'i', {6, 20}},  {'W', {11, 19}}, {'X', {11, 13}}, {'Y', {13, 16}}, {'w', {26, 13}},
    {'x', {26, 11}}, {'y', {27, 12}}, {' ', {26, 12}},
};
// Kept apart from the shared cells because two variants change it: the Asteroids map of Foray01
// and Foray03 moves the 'Z', and Foray03's BlackHole map has none.
const tCell kZ = {14, 3};

// The Asteroids scatter of Foray02, and the one Foray01 and Foray03 share.
const tCells kAsteroids2Stars = {{5, 9},   {7, 8},  {7, 26},  {10, 11}, {14, 10},
                                 {15, 5},  {15, 8}, {15, 29}, {17, 26}, {18, 20},
                                 {18, 23}, {23, 6}, {23, 7},  {24, 24}, {27, 25}};
// Drawn as 'A', while the stars are '*' and the small ones 'a'.
const tCells kAsteroids2Big = {{3, 5}, {4, 25}, {13, 25}, {16, 12}, {19, 5}, {20, 26}, {26, 22}, {27, 4}};
const tCells kAsteroids2Small = {{3, 15},  {10, 21}, {11, 4},  {16, 21}, {18, 8},
                                 {18, 16}, {22, 20}, {24, 30}, {29, 5}};
const tCells kAsteroidsStars = {{5, 9}, {7, 8}, {7, 26}, {10, 11}, {16, 4}, {23, 7}, {25, 24}, {29, 25}};
const tCells kAsteroidsBig = {{2, 4}, {4, 18}, {9, 29}, {19, 3}, {21, 21}, {24, 28}, {26, 3}, {28, 6}};
const tCells kAsteroidsSmall = {{3, 14},  {3, 27},  {5, 3},  {5, 24},  {9, 20},  {12, 28},
                                {17, 13}, {19, 17}, {21, 4}, {23, 21}, {27, 29}, {30, 13}};

// The grid of one variant as the mission's description places its letters: 30 rows of 30 cells.
std::vector<std::string> mExpectedGrid(int variant)
{
    // Starts as 900 dots. The letters are placed in three steps, shared cells, then 'Z', then the
    // variant's extras, and each step may only use cells that are still dots.
    std::vector<std::string> grid(30, std::string(30, '.'));
    // Cells count from 1 and the strings from 0, so {21, 14} lands in grid[20][13]. The check sits
    // in a lambda because a fatal gtest assertion needs a function returning void. It leaves only
    // the lambda: on a clash the first letter stays and the rest are still placed.
    auto put = [&grid](char c, tCell cell) {
        ASSERT_EQ(grid[cell.first - 1][cell.second - 1], '.') << "two letters in one cell";
        grid[cell.first - 1][cell.second - 1] = c;
    };
    std::map<char, tCell> moved;  // a letter placed elsewhere than in kSharedCells
    std::vector<std::pair<char, tCell>> extra;
    bool z = true;
    tCell zCell = kZ;
    const int patrol = kPatrolNumber;
    if (variant == 1) {
        extra.push_back(patrol == 2   ? std::make_pair('(', tCell{27, 24})
                        : patrol == 1 ? std::make_pair(')', tCell{5, 5})
                                      : std::make_pair('!', tCell{4, 7}));
    } else if (variant == 2) {
        // Only Foray02 has a scatter of its own.
        const bool own = patrol == 2;
        for (tCell cell : own ? kAsteroids2Stars : kAsteroidsStars) {
            extra.emplace_back('*', cell);
        }
        for (tCell cell : own ? kAsteroids2Big : kAsteroidsBig) {
            extra.emplace_back('A', cell);
        }
        for (tCell cell : own ? kAsteroids2Small : kAsteroidsSmall) {
            extra.emplace_back('a', cell);
        }
        if (!own) {
            // The shared scatter goes with a 'Z' at row 16, column 21. Foray02 keeps its 'Z' at
            // kZ, and its own scatter has a small asteroid in that very cell.
            zCell = {16, 21};
        }
    } else if (variant == 3) {
        extra.emplace_back('C', tCell{2, 2});
    } else if (variant == 4) {
        if (patrol == 1) {
            extra.emplace_back('B', tCell{16, 22});
            // In Foray01's BlackHole map 'W' and 'X' stand one row higher than in the other maps,
            // row 10 instead of 11, in the same columns.
            moved['W'] = {10, 19};
            moved['X'] = {10, 13};
        } else if (patrol == 2) {
            extra.emplace_back('B', tCell{13, 8});
        } else {
            // The 'B' takes the cell of the 'Z', so the 'Z' must be dropped here. Otherwise put
            // would report two letters in one cell.
            extra.emplace_back('B', kZ);
            z = false;
        }
    }
    for (const auto& [c, cell] : kSharedCells) {
        // The count test comes first because operator[] on the map would add a missing letter with
        // the cell (0, 0), which lies outside the grid.
        put(c, moved.count(c) ? moved[c] : cell);
    }
    if (z) {
        put('Z', zCell);
    }
    for (const auto& [c, cell] : extra) {
        put(c, cell);
    }
    return grid;
}

// ---- Texts ------------------------------------------------------------------------------------------

TEST(ForayTexts, TwentySevenTextsWithTheShortOnesWordForWord)
{
    // Fatal, because the loops below index texts up to 26. The 27 are the mission name and the 26
    // texts of FORAY_PATROL_TEXTS.
    ASSERT_EQ(kMissionTextCount, 27);
    // Texts 2 to 10, the briefing and the eight opening logs, are left out here. The next two
    // tests check them by their structure and key phrases instead of word for word.
    const struct {
        int fIndex;
        const char* fText;
    } exact[] = {
        {0, kPatrol.fMissionName},
        {1, ">Patrol duty<You have been assigned patrol duty for part of this sector"},
        {11, "All your ships have been destroyed!\nUse 'T' to view other players..."},
        {12, "Astounding Victory\n\n"},
        {13, "Victory\n\n"},
        {14, "Draw\n\n"},
        {15, "Defeat\n\n"},
        {16, "Devastating Defeat\n\n"},
        {17, "Astounding Victory\n\n"},
        {18, "Victory\n\n"},
        {19, "Draw\n\n"},
        {20, "Defeat\n\n"},
        {21, "Devastating Defeat\n\n"},
        {22, kPatrol.fForfeit},
        {23, "Patrol"},
        {24, "Beginning Scan..."},
        {25, "You have died."},
        {26, "Your team has disengaged.\nUse 'T' to view other players..."},
    };
    for (const auto& text : exact) {
        EXPECT_STREQ(kMissionTexts[text.fIndex], text.fText) << "text " << text.fIndex;
    }
    for (int i = 0; i < kMissionTextCount; ++i) {
        EXPECT_TRUE(nTextChecks::mIsPlainText(kMissionTexts[i])) << "text " << i;
        EXPECT_EQ(nTextChecks::mForeignTitle(kMissionTexts[i]), "") << "text " << i;
    }
}

TEST(ForayTexts, BriefingGivesTheOrdersAndTheLegend)
{
    const std::vector<std::string> lines = nTextChecks::mLines(kMissionTexts[2]);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(),
              ">Patrol this sector.  Engage the enemy if encountered.  Disengage if heavily outnumbered.<");
    EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[2], "Dismissed"));
    // A legend line is known by its " >> ", so no other line of the briefing may contain that
    // sequence, or the count below fails.
    std::vector<std::string> legend;
    for (const std::string& line : lines) {
        if (line.find(" >> ") != std::string::npos) {
            legend.push_back(line);
        }
    }
    // Fatal, since legend[0] and, with a red legend, legend[1] are read next.
    ASSERT_EQ(legend.size(), kPatrol.fRedLegend ? 2u : 1u);
    EXPECT_TRUE(nTextChecks::mSays(legend[0], "Ship")) << "the player's ship colour";
    if (kPatrol.fRedLegend) {
        EXPECT_EQ(legend[1], "Red Ship   >> [TEAM2_RACE] ships");
        // The red line must also be the last line of the briefing, so nothing may be added after
        // it.
        EXPECT_EQ(lines.back(), legend[1]);
    }
}

TEST(ForayTexts, OpeningLogsOrderThePatrolInTheirRacesWords)
{
    const char* const races[8] = {"Velmari", "Trevask", "Sorelian", "Pardan",
                                  "Ketrel",  "Thessk",  "QSV",      "Vuldran"};
    for (int race = 0; race < 8; ++race) {
        // Texts 3 to 10 are the logs of races 0 to 7, so race 7's is text 10.
        const std::string log = kMissionTexts[3 + race];
        // The whole set is compared: a log that lacks one of the two placeholders fails, and so
        // does one that uses a third.
        EXPECT_EQ(mPlaceholders(log), (std::set<std::string>{"[PLAYER_NAME]", "[STARDATE]"}))
            << "race " << race;
        EXPECT_NE(log.find(races[race]), std::string::npos) << "race " << race;
        EXPECT_TRUE(nTextChecks::mSays(log, "patrol")) << "race " << race;
        // One phrase is enough, as each race words the retreat its own way: Velmari says
        // "outnumbered", the QSV "overwhelming strength", the Pardan log "far larger".
        EXPECT_TRUE(nTextChecks::mSays(log, "outnumbered") || nTextChecks::mSays(log, "greater numbers") ||
                    nTextChecks::mSays(log, "far larger") || nTextChecks::mSays(log, "far greater") ||
                    nTextChecks::mSays(log, "overwhelming"))
            << "race " << race << " disengages when outnumbered";
    }
    // Checks both ways: the sentence must be in Foray01's log and must be absent from the other
    // two patrols'.
    EXPECT_EQ(nTextChecks::mSays(kMissionTexts[10], "We hunt on patrol."), kPatrol.fRace7Hunts);
    // Each log is headed in its race's style and names its race's command or state as the game
    // knows them.
    const nTextChecks::tRaceLog logs[8] = {
        {"Captain's Log", "Velmari command has given us"},
        {"Trevask Patrol Record", "By order of Trevask command"},
        {"Sorelian Chronicle", "The Sorelian Empire sends us"},
        {"Hunt Log", "The Pardan Empire has given us"},
        {"Ketrel Patrol Report", "Ketrel command has assigned"},
        {"Thessk Record", "The Thessk send their claws"},
        {"QSV Fleet Log", "QSV fleet command has assigned"},
        {"Captain's Log", "Vuldran command sends us"},
    };
    // The 3 is the text index of race 0's log, and -1 means that no log is amiss.
    EXPECT_EQ(nTextChecks::mFirstLogAmiss(kMissionTexts, 3, logs), -1);
}

TEST(ForayData, PirateRuleAndHostShipFlags)
{
    const tForayData& data = ForayData();
    EXPECT_EQ(data.fPirateRoll, kPatrol.fPirateRoll);
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        // An exact comparison of doubles, so the table above must write each share with the same
        // literal as the patrol's data, 0.7 and not 0.7f.
        EXPECT_EQ(data.fPirateShares[difficulty], kPatrol.fPirateShares[difficulty]) << difficulty;
    }
    EXPECT_EQ(data.fAttackTeamFlags, kPatrol.fAttackTeamFlags);
}

// ---- Maps -------------------------------------------------------------------------------------------

TEST(ForayMaps, FiveVariantsCellByCellInTheirFrames)
{
    ASSERT_EQ(kMapVariantCount, 5);
    std::vector<std::string> lines;
    // The table of lines ends with a null pointer, not with a count.
    for (const char* const* line = kMapTextLines; *line; ++line) {
        lines.emplace_back(*line);
    }
    // The name line, the top border, 30 rows, the bottom border and the column numbers: 1 + 1 + 30
    // + 1 + 1 = 34.
    const std::size_t perMap = 34;
    // One heading line comes before the five maps, so Foray02 has 171 lines, and Foray01 and
    // Foray03, with the end marker on its own line, have 172. It is fatal because the indices
    // below rely on it.
    ASSERT_EQ(lines.size(), 1 + 5 * perMap + (kPatrol.fOwnEndMarker ? 1 : 0));
    EXPECT_EQ(lines[0], std::string(kPatrol.fDeliverable) + "Mission");
    for (int v = 0; v < 5; ++v) {
        SCOPED_TRACE(mVariantName(v));
        EXPECT_STREQ(kMapVariantNames[v], mVariantName(v).c_str());
        const std::size_t at = 1 + v * perMap;
        EXPECT_EQ(lines[at], "// " + mVariantName(v));
        EXPECT_EQ(lines[at + 1], " +____1____2____3____4____5____6+");
        const std::vector<std::string> grid = mExpectedGrid(v);
        for (int row = 1; row <= 30; ++row) {
            // Every fifth row carries a digit in the margin: row 5 shows '1', row 30 shows '6',
            // the others a blank.
            const char margin = row % 5 == 0 ? static_cast<char>('0' + row / 5) : ' ';
            EXPECT_EQ(lines[at + 1 + row], std::string(1, margin) + "|" + grid[row - 1] + "|")
                << "row " << row;
        }
        EXPECT_EQ(lines[at + 32], " +------------------------------+");
        const std::string columns = "      1    2    3    4    5    6";
        // Without a line of its own, the end marker is joined to the column numbers of the last
        // map.
        EXPECT_EQ(lines[at + 33], v == 4 && !kPatrol.fOwnEndMarker ? columns + "///" : columns);
    }
    if (kPatrol.fOwnEndMarker) {
        EXPECT_EQ(lines.back(), "///");
    }
}

// ---- The description through the host ---------------------------------------------------------------

class ForayDescribe : public testing::Test {
protected:
    const tMissionSpec& mLoad()
    {
        // The three patrols' programs run side by side: each in a scratch folder of its own.
        nMissionTest::mEnterScratch(std::string("foray-describe-") + kPatrol.fDeliverable);
        EXPECT_TRUE(fSession.mLoad(nMissionTest::mPluginPath(kPatrol.fDeliverable))) << fSession.mError();
        const tMissionSpec* spec = fSession.mMissionSpec();
        EXPECT_NE(spec, nullptr);
        return *spec;
    }
    // gtest builds a new fixture for each TEST_F, so each of these tests loads the plugin into a
    // session of its own.
    nHost::tSession fSession;
};

TEST_F(ForayDescribe, SpecRecordHoldsTheMissionsValues)
{
    const tMissionSpec& spec = mLoad();
    EXPECT_EQ(spec.fMissionName.mStr(), kPatrol.fMissionName);
    // The record's fBriefing holds text 1, the title line. The long briefing, text 2, reaches the
    // host through the team specs and is checked there for each race.
    EXPECT_EQ(spec.fBriefing.mStr(),
              ">Patrol duty<You have been assigned patrol duty for part of this sector");
    EXPECT_EQ(spec.fMissionKind, 0);
    EXPECT_EQ(spec.fRange2Low, 0);
    EXPECT_EQ(spec.fRange2High, 60);
    EXPECT_EQ(spec.fNumber2, 3);
    EXPECT_EQ(spec.fSpecFlags, 288);
    EXPECT_EQ(spec.fSpecCode, kPatrol.fSpecCode);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask1, kPatrol.fLocationSpec[0]);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask2, kPatrol.fLocationSpec[1]);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask3, kPatrol.fLocationSpec[2]);
    EXPECT_EQ(spec.fRaceMask, 0);
}

TEST_F(ForayDescribe, TeamSpecsInIndexOrderWithStrengthsAndBriefing)
{
    const tMissionSpec& spec = mLoad();
    // In team index order. The last row is the pirate team, which the loop reaches only for
    // patrols with seven masks.
    const struct {
        const char* fName;
        std::int32_t fCount;
        float fSecondWeight;
        std::int32_t fFlags;
        const char* fTitle;
    } rows[7] = {
        {"Defend Team1", 2, 0.0f, 0x60000, "Patrol"},  {"Attack Team1", 3, 1.0f, 0x20000, "Patrol"},
        {"Defend Team2", 1, 0.0f, 0x40000, "Patrol"},  {"Defend Team3", 1, 0.0f, 0x40000, "Patrol"},
        {"Attack Team2", 1, 0.0f, 0x20000, "Patrol"},  {"Attack Team3", 1, 0.0f, 0x20000, "Patrol"},
        {"Corsan Team", 0, 0.0f, 0x60000, "Mystery?"},
    };
    const std::int32_t teams = static_cast<std::int32_t>(kPatrol.fMasks.size());
    // Fatal, since the loop reads that many entries of fTeamSpecs.
    ASSERT_EQ(spec.fTeamSpecCount, teams);
    // Six in all three patrols, also in the two whose pirate team makes a seventh spec.
    EXPECT_EQ(spec.fActiveTeamCount, 6);
    // Equal keys collapse in the set, so two specs that share a class key leave it smaller than
    // the number of teams.
    std::set<std::int32_t> classKeys;
    for (std::int32_t t = 0; t < teams; ++t) {
        SCOPED_TRACE("team " + std::to_string(t));
        const tTeamSpec& team = *spec.fTeamSpecs[t];
        EXPECT_EQ(team.fTeamName.mStr(), rows[t].fName);
        EXPECT_EQ(team.fTeamIndex, t);
        EXPECT_EQ(team.fFactor, 1.0f);
        EXPECT_EQ(team.fPlayable, 1);
        EXPECT_EQ(team.fTeamCountValue, rows[t].fCount);
        EXPECT_EQ(team.fTeamExtraValue, rows[t].fSecondWeight);
        EXPECT_EQ(team.fTeamRaceMask, kPatrol.fMasks[t]);
        EXPECT_EQ(team.fSideMask, rows[t].fFlags);
        EXPECT_EQ(team.fSpareValue, -1);
        EXPECT_EQ(team.fTitleText.mStr(), rows[t].fTitle);
        classKeys.insert(team.fClassKey);
        for (std::int32_t r = 0; r < 18; ++r) {
            // Teams 0 to 5 carry text 2 for races 0 to 15. The last two race slots, 16 and 17, and
            // all slots of the pirate team stay empty.
            EXPECT_EQ(team.fTeamRaceTexts[r].mStr(), t < 6 && r < 16 ? kMissionTexts[2] : "") << "race " << r;
        }
        // Team 0 three fixed windows, teams 1 to 5 three relative ones, the pirates none.
        ASSERT_EQ(team.fStrength.fShips.size(), t < 6 ? 3u : 0u);
        for (const tShipStrength& window : team.fStrength.fShips) {
            EXPECT_EQ(window.fLowClass, 3);
            EXPECT_EQ(window.fHighClass, 12);
            EXPECT_EQ(window.fLowValue, 0);
            EXPECT_EQ(window.fHighValue, 32767);
            EXPECT_EQ(window.fShipFlag, t == 0 ? 0 : 1);
            // fStrengths starts at team 1, hence t - 1: in Foray02 team 1 reads entry 0 and
            // expects 0.4 to 1.2.
            EXPECT_EQ(window.fLowFactor, t == 0 ? 0.8f : kPatrol.fStrengths[t - 1].fLow);
            EXPECT_EQ(window.fHighFactor, t == 0 ? 1.2f : kPatrol.fStrengths[t - 1].fHigh);
        }
    }
    EXPECT_EQ(classKeys.size(), static_cast<std::size_t>(teams))
        << "every team spec names a class of its own";
}

TEST_F(ForayDescribe, CatalogueMapsAndLocationMasks)
{
    const tMissionSpec& spec = mLoad();
    std::map<char, std::int32_t> letters(kPatrol.fCatalogue.begin(), kPatrol.fCatalogue.end());
    for (const auto& [letter, value] : letters) {
        // Only the letters listed for the patrol are looked up, so other letters in the mission's
        // catalogue go unnoticed here.
        const std::int32_t* found = spec.fCatalogue.fCatalogueValues.mFind(letter);
        ASSERT_NE(found, nullptr) << letter;
        EXPECT_EQ(*found, value) << letter;
    }
    // One mask for each map variant. The plain and the Sun map share 63, the lowest six bits, and
    // each later map uses the next six: 63 << 6 is 4032, 63 << 12 is 0x3f000, 63 << 18 is
    // 0xfc0000.
    const std::int32_t terrainMasks[5] = {63, 63, 4032, 0x3f000, 0xfc0000};
    ASSERT_EQ(spec.fMapVariants.size(), 5u);
    ASSERT_EQ(spec.fLocationMasks.size(), 5u);
    for (std::int32_t v = 0; v < 5; ++v) {
        SCOPED_TRACE(mVariantName(v));
        const tMapVariant& map = spec.fMapVariants[v];
        EXPECT_EQ(map.fVariantName.mStr(), mVariantName(v));
        EXPECT_EQ(map.fWidth, 30);
        EXPECT_EQ(map.fHeight, 30);
        EXPECT_EQ(map.fMapText, nullptr) << "every grid row was read";
        EXPECT_EQ(spec.fLocationMasks[v].fMask1, terrainMasks[v]);
        EXPECT_EQ(spec.fLocationMasks[v].fMask2, 4095);
        EXPECT_EQ(spec.fLocationMasks[v].fMask3, 31);
        // Each drawn cell is an object at its place, with its letter's catalogue value; a blank is
        // no object.
        const std::vector<std::string> grid = mExpectedGrid(v);
        // The plain map gives 13: twelve shared letters and the 'Z'. The shared blank at row 26,
        // column 12 is subtracted like the dots.
        std::size_t drawn = 0;
        for (const std::string& row : grid) {
            drawn += row.size() - std::count(row.begin(), row.end(), '.') -
                     std::count(row.begin(), row.end(), ' ');
        }
        EXPECT_EQ(map.fObjects.size(), drawn);
        for (const tMapObject& object : map.fObjects) {
            // Both limits are fatal because the cell is read from the grid next. Objects count
            // rows and columns from 0, unlike tCell.
            ASSERT_LT(object.fRow, 30);
            ASSERT_LT(object.fColumn, 30);
            const char c = grid[object.fRow][object.fColumn];
            EXPECT_NE(c, '.');
            EXPECT_NE(c, ' ');
            // A drawn letter that the patrol's list does not hold, such as the 'B' of Foray01's
            // BlackHole map, is checked for its place only.
            if (letters.count(c)) {
                EXPECT_EQ(object.fCatalogueValue, letters[c]) << c;
            }
        }
    }
}

// The relation number the framework gives a code's first letter.
std::int32_t mRelationNumber(char letter)
{
    const std::map<char, std::int32_t> numbers = {{'-', 1}, {'A', 2}, {'F', 3}, {'N', 4},
                                                  {'H', 5}, {'W', 6}, {'P', 7}};
    // at() throws for a letter outside the table, so a mistyped matrix entry fails the test and is
    // not taken for relation 0.
    return numbers.at(letter);
}

TEST(ForayRelations, FollowTheMatrixOnceTheTeamsExist)
{
    // Row a, column b is how team a stands toward team b. Teams 0, 2 and 3 have "AI" among
    // themselves, as do 1, 4 and 5. All other pairs are "WD", the pirates in row 6 included.
    // Foray03 uses only the first six rows and columns.
    const char* const matrix[7][7] = {
        {"--", "WD", "AI", "AI", "WD", "WD", "WD"}, {"WD", "--", "WD", "WD", "AI", "AI", "WD"},
        {"AI", "WD", "--", "AI", "WD", "WD", "WD"}, {"AI", "WD", "AI", "--", "WD", "WD", "WD"},
        {"WD", "AI", "WD", "WD", "--", "AI", "WD"}, {"WD", "AI", "WD", "WD", "AI", "--", "WD"},
        {"WD", "WD", "WD", "WD", "WD", "WD", "--"},
    };
    nMissionTest::tHandBattle battle;
    nMissionTest::mEnterScratch(std::string("foray-relations-") + kPatrol.fDeliverable);
    ASSERT_TRUE(battle.fSession.mLoad(nMissionTest::mPluginPath(kPatrol.fDeliverable)));
    battle.fSpec = battle.fSession.mMissionSpec();
    ASSERT_NE(battle.fSpec, nullptr);
    const std::int32_t teams = static_cast<std::int32_t>(kPatrol.fMasks.size());
    std::vector<nMissionTest::tTeamPlan> plans;
    for (std::int32_t t = 0; t < teams; ++t) {
        // The teams get no ships, as the relations need only the teams.
        plans.push_back({t, 1, false, {}});
    }
    battle.mSetUp(plans);
    battle.fSession.mStartNow();
    for (std::int32_t a = 0; a < teams; ++a) {
        for (std::int32_t b = 0; b < teams; ++b) {
            // Only the first letter of an entry is compared: "WD" expects 6, "AI" expects 2, and
            // the diagonal expects 1.
            EXPECT_EQ(battle.fSession.mRelation(a, b), mRelationNumber(matrix[a][b][0]))
                << a << " toward " << b;
        }
    }
}

// The rating of team 0 (the level of its result message) since the transcript mark, -2 for none.
std::int32_t mLevelSince(const nMissionTest::tHandBattle& battle, std::size_t mark)
{
    // The first result message for team 0 after the mark decides, and a later one is not looked
    // at. -2 lies outside the levels 0 to 4, so a missing message cannot pass for a rating.
    for (const nHost::tEntry* entry : battle.mSince(mark)) {
        if (entry->fKind == nHost::eEntryKind::kCmd && entry->fMessage.fCode == kCmdTeamText &&
            entry->fMessage.fA[0] == kTeamTextResult && entry->fMessage.fTeam == 0) {
            return entry->fMessage.fA[2];
        }
    }
    return -2;
}

TEST(ForayBattles, ASecondBattleInOneLoadIsRatedOnItsOwnDamage)
{
    // Battle 1: the attacker's ship is reported 100 % damaged, then the player's only ship
    // disengages: attack mean 4, defend mean 0, the player's ratio 3.0, level 0. Battle 2, after
    // the host rebuilt the mission: nothing is damaged (both means 0, ratio 0.5, level 3). Ship
    // serials and grades of the first battle would make it level 0 again.
    nMissionTest::tHandBattle battle;
    nMissionTest::mEnterScratch(std::string("foray-battles-") + kPatrol.fDeliverable);
    ASSERT_TRUE(battle.fSession.mLoad(nMissionTest::mPluginPath(kPatrol.fDeliverable)));
    battle.fSpec = battle.fSession.mMissionSpec();
    ASSERT_NE(battle.fSpec, nullptr);
    const std::vector<nMissionTest::tTeamPlan> teams = {
        {0, 0, true, {{"Bastion Heavy Cruiser", 7, 145, "Guard"}}},
        {1, 1, false, {{"Monarch Battleship", 12, 260, "Raider"}}},
    };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("battle " + std::to_string(round));
        if (round == 2) {
            battle.fSession.mNewBattle();
            // The spec is fetched again because the host has rebuilt the mission and the earlier
            // pointer belongs to the battle before.
            battle.fSpec = battle.fSession.mMissionSpec();
            ASSERT_NE(battle.fSpec, nullptr);
        }
        // Taken anew in each round. With one mark for both, mLevelSince would find the message of
        // battle 1 again in round 2.
        const std::size_t mark = battle.mMark();
        battle.mSetUp(teams);
        const std::int32_t guard = nMissionTest::mShipOf(battle.fSession, 0);
        const std::int32_t raider = nMissionTest::mShipOf(battle.fSession, 1);
        ASSERT_NE(guard, 0);
        ASSERT_NE(raider, 0);
        battle.fSession.mAdvance(12.0);
        if (round == 1) {
            // The damage must be in the responder before the event goes out: the event only names
            // the ships and the team, and the amount is asked from the host afterwards.
            battle.fSession.mResponder().mSetDamage(raider, 100.0f);
            tShipSystemsInfo damaged(kEvShipDamaged);
            damaged.fShip = raider;
            damaged.fTeam = 1;
            damaged.fA[0] = guard;
            ASSERT_EQ(battle.fSession.mSendShipEvent(damaged), 1);
        }
        // The player's ship disengages and is not destroyed, because the loss of a team's last
        // ship rates it 4 whatever the damage, and the two rounds could not be told apart.
        ASSERT_EQ(battle.fSession.mDisengageShip(guard), 1);
        // Long enough for the recount, which follows the disengagement by 3 s.
        battle.fSession.mAdvance(5.0);
        EXPECT_EQ(mLevelSince(battle, mark), round == 1 ? 0 : 3);
    }
}

TEST(ForayBattles, ATeamSlotFilledAgainMidBattleLeavesNothingBehind)
{
    // Team 1's slot is filled again after its ship, states and victory condition exist: the old
    // team goes with all of them, and the team in the slot now has no ship. When the player's only
    // ship disengages, the recount 3 s later finds no attack team with ships: team 0 wins (8),
    // rated by the means (both 0: ratio 0.5, level 3). The default battle of a second battle in the
    // same load ends, and nothing reaches what went (this test runs in the asan build too).
    nMissionTest::tHandBattle battle;
    nMissionTest::mEnterScratch(std::string("foray-refill-") + kPatrol.fDeliverable);
    ASSERT_TRUE(battle.fSession.mLoad(nMissionTest::mPluginPath(kPatrol.fDeliverable)));
    battle.fSpec = battle.fSession.mMissionSpec();
    ASSERT_NE(battle.fSpec, nullptr);
    battle.mSetUp({
        {0, 0, true, {{"Bastion Heavy Cruiser", 7, 145, "Guard"}}},
        {1, 1, false, {{"Monarch Battleship", 12, 260, "Raider"}}},
    });
    const std::int32_t guard = nMissionTest::mShipOf(battle.fSession, 0);
    ASSERT_NE(guard, 0);
    // The attacker's ship must exist before the slot is filled again, or there would be nothing
    // that could be left behind.
    ASSERT_NE(nMissionTest::mShipOf(battle.fSession, 1), 0);
    battle.fSession.mAdvance(12.0);
    const std::size_t mark = battle.mMark();
    // Only the team is added, and no ship is supplied for it, so the attack side stays empty from
    // here on.
    nMissionTest::mAddTeam(battle.fSession, 1);
    battle.fSession.mAdvance(5.0);
    // Filling the slot again must not end the battle by itself, although no attack ship is left.
    // Five seconds later team 0 still has no end reason.
    EXPECT_EQ(nMissionTest::mEndReasonsSince(battle.fSession, mark, 0), std::vector<std::int32_t>{});
    ASSERT_EQ(battle.fSession.mDisengageShip(guard), 1);
    battle.fSession.mAdvance(5.0);
    // The whole list is compared, so a second end message would fail too. Both sides are out by
    // now, and the win comes from mRecountReason testing the attack side first.
    EXPECT_EQ(nMissionTest::mEndReasonsSince(battle.fSession, mark, 0), std::vector<std::int32_t>{8});
    EXPECT_EQ(mLevelSince(battle, mark), 3);

    EXPECT_EQ(nMissionTest::mPlayDefault(battle.fSession, 2, true), nHost::tBattle::eOutcome::kEnded);
    EXPECT_TRUE(battle.fSession.mUnload());
}

TEST(ForayBattles, AShipNotYetConfirmedTakesNoReportForItsOwn)
{
    // Team 0 has guard and escort, team 1 raider; the host confirms guard and raider only and
    // starts the battle. A damage report that names host identifier -1 reaches escort, whose
    // identifier is still -1: the framework asks its damage once, and escort's state, which may
    // not take an unconfirmed identifier for its own, asks nothing more and grades nothing.
    nMissionTest::tHandBattle battle;
    nMissionTest::mEnterScratch(std::string("foray-unconfirmed-") + kPatrol.fDeliverable);
    nHost::tSession& session = battle.fSession;
    ASSERT_TRUE(session.mLoad(nMissionTest::mPluginPath(kPatrol.fDeliverable)));
    ASSERT_NE(session.mMissionSpec(), nullptr);
    tMissionSetup setup;
    setup.fAuthority = 1;
    session.mSetup(setup);
    nMissionTest::mAddTeam(session, 0);
    nMissionTest::mAddTeam(session, 1);
    ASSERT_TRUE(session.mSupplyShip(0, "Bastion Heavy Cruiser", "Guard", 7, 145));
    ASSERT_TRUE(session.mSupplyShip(0, "Lance Destroyer", "Escort", 4, 85));
    ASSERT_TRUE(session.mSupplyShip(1, "Monarch Battleship", "Raider", 12, 260));
    session.mPrepareStart();
    for (const nHost::tEntry* entry : battle.mSince(0)) {
        // Plays the host's part: each creation request is answered with the identifiers it
        // carried. Escort's is skipped, which leaves its host identifier at -1.
        if (entry->fKind == nHost::eEntryKind::kCreate && entry->mText("shipName") != "Escort") {
            session.mConfirmShip(static_cast<std::int32_t>(entry->mNumber("team")),
                                 static_cast<std::int32_t>(entry->mNumber("scriptID")),
                                 static_cast<std::int32_t>(entry->mNumber("hostID")),
                                 static_cast<std::int32_t>(entry->mNumber("classID")));
        }
    }
    session.mStartNow();
    // Set after the start, so that damage queries made while the battle was set up are not
    // counted.
    const std::size_t mark = battle.mMark();
    tShipSystemsInfo damaged(kEvShipDamaged);
    // The same value as escort's unconfirmed identifier, so a state that compared identifiers
    // alone would take the report for its own.
    damaged.fShip = -1;
    damaged.fTeam = 0;
    session.mSendRawEvent(damaged);
    int queries = 0;
    for (const nHost::tEntry* entry : battle.mSince(mark)) {
        queries +=
            entry->fKind == nHost::eEntryKind::kCmd && entry->fMessage.fCode == kCmdQueryDamage ? 1 : 0;
    }
    // A count of 2 would mean that escort's state had accepted the report and asked for the damage
    // as well, and 0 that the report never reached the ship.
    EXPECT_EQ(queries, 1) << "the framework's own query only";
}

}  // namespace
