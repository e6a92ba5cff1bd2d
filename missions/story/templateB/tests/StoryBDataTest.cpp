// The data of every mission on story template B against what its mission gives: the texts quoted
// word for word, the debrief headings, the team specs, relation codes and map letters, team 0's
// debrief, level values, timers and result record, the ship roles' hail menus, and the map with
// every cell where the mission puts it.
#include "StoryBTables.h"
#include "StoryMapTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Checks mission data by comparing two sides held in one list. Each kMissions entry joins pointers
// into a mission's own tables, declared through the macro below, with the values expected of them.
// Three tests walk that list independently: texts, then tables, then the map, which is parsed and
// drawn again from its parts. The tests share no changing state, so their order does not matter. A
// failed ASSERT leaves the whole test, so the missions after it in the list go unchecked in that
// run.
#define STORY_B_TEST_DATA(ns)                                                                                \
    namespace ns {                                                                                           \
    extern const char* const kMissionTexts[];                                                                \
    extern const std::int32_t kMissionTextCount;                                                             \
    extern const char* const kMapTextLines[];                                                                \
    extern const char* const kMapVariantNames[];                                                             \
    extern const std::int32_t kMapVariantCount;                                                              \
    extern const nStoryB::tStoryBTables kStoryBTables;                                                       \
    }

// The macro only declares, so a namespace named here needs a definition of the same six names
// linked into the test program.
STORY_B_TEST_DATA(nSaga10)
STORY_B_TEST_DATA(nSaga11)
STORY_B_TEST_DATA(nSaga12)
STORY_B_TEST_DATA(nSaga13)

#undef STORY_B_TEST_DATA

namespace {

// The expected part of a team row that varies between missions; the first weight and the flags are
// the same for every team and stand as constants in the tables test.
struct tTeam {
    std::string fName;
    std::int32_t fCount;
    // Compared exactly, without a tolerance; this works because the values used, 0.0 and 1.0, have
    // exact float forms.
    float fSecondWeight;
    std::int32_t fRaceMask;
    std::int32_t fTitleText;  // -1: "Mystery?"
};

// A letter and its place, counted from 1 as tDrawing::mAt expects: {'&', 1, 1} is the top left
// cell, fRows[0][0] of the drawing.
struct tCell {
    char fChar;
    int fColumn;
    int fRow;
};

// One role's expected menu. Its position in tMission::fMenus is the role number, so a role without
// rows still needs an entry: Saga12 lists {{}, 0} first to keep its other menus at roles 1 and 2.
struct tMenu {
    std::vector<nStory::tHailRow> fRows;
    std::int32_t fStartLevel;
};

// Filled by position, so a new field must go in at the same place in every entry of kMissions, or
// at the end with a default.
struct tMission {
    const char* fName;
    const char* const* fTexts;
    std::int32_t fTextCount;
    const char* const* fMap;
    const char* const* fMapNames;
    std::int32_t fMapCount;
    // Bound by reference, so the tables are read when a test runs; the two counts above are copied
    // when the list is built.
    const nStoryB::tStoryBTables& fTables;
    // What the mission gives.
    std::int32_t fExpectedTexts;
    // Text index to exact wording, line breaks included. The list is partial: an index left out is
    // checked only if it is a title or falls in the debrief run.
    std::map<std::int32_t, std::string> fQuoted;
    std::vector<tTeam> fTeams;
    // The team-by-team square written row by row: with 3 teams, row 1 starts at index 3 and the
    // "--" entries fall at 0, 4 and 8. It need not be symmetric: Saga10 has "WD" at row 0, column
    // 2 and "HI" at row 2, column 0.
    std::vector<std::string> fRelations;
    // In the order of the mission's own letter table, since the two are compared index by index.
    std::vector<std::pair<char, std::int32_t>> fLetters;
    std::int32_t fSpecCode;
    // Index of the level 0 debrief. Five level texts and the forfeit text end the run, so it is
    // the text count less 6: 25 - 6 = 19 for Saga10.
    std::int32_t fDebrief;
    std::vector<std::int32_t> fLevelValues;
    std::string fNextMission;
    // Expected at levels 0 and 1 only; the tables test wants 0 at levels 2 to 4.
    std::int32_t fAwardBits;
    std::int32_t fLogTimer;
    std::int32_t fFollowUpText;
    std::vector<tMenu> fMenus;
    // A letter listed here must stand exactly once on the map, so repeated objects belong in
    // fObjectCounts instead.
    std::vector<tCell> fCells;                  // letters at their cells
    // What must remain once the letters of fCells are taken out. An empty map therefore means that
    // nothing else may stand on the grid.
    std::map<char, std::size_t> fObjectCounts;  // other objects, by count
    // This default and the next let an entry end at fObjectCounts; Saga12 is the one that sets
    // both.
    nStoryB::tShipment fShipment = {0, 0};      // what the player ships load
    bool fFollowTransfers = false;
};

// Builds an expected row in the report mode, with -1 as last reply unless one is given. A row of
// another mode would have to be written out in full.
const nStory::tHailRow Row(std::int32_t level, std::int32_t next, std::int32_t label, std::int32_t reply,
                           std::int32_t lastReply = -1)
{
    return {level, next, label, reply, lastReply, kTextReport};
}

const tMission kMissions[] = {
    {"Saga10",
     nSaga10::kMissionTexts,
     nSaga10::kMissionTextCount,
     nSaga10::kMapTextLines,
     nSaga10::kMapVariantNames,
     nSaga10::kMapVariantCount,
     nSaga10::kStoryBTables,
     25,
     {{0, "Saga10"},
      {1, "The Ruse"},
      {2, "The Ruse"},
      {6, "HAIL"},
      {7, "SURRENDER"},
      {8, "STALL"},
      {9, "HAIL"},
      {11,
       "[PLAYER_NAME]: We recognize the superiority of the QSV.  We surrender.\nQSV Captain: A wise choice."},
      {14, "Communications Officer: No response [PLAYER_RANK]."},
      {15, "Corsan Captain: Try to stay out of the way and not get yourself killed, little one."},
      {16, "Corsan Captain: It is time to watch real pros at work [PLAYER_NAME]"},
      {17, "Corsan Captain: Perhaps you should get behind me.  It could get very messy out here."},
      {18, "Corsan Captain: We will teach those QSV pigs a lesson in humility today."},
      {21, "Draw\n\n"},
      {23, "Devastating Defeat\n\n"},
      {24, "Forfeit."}},
     {{"Player Team", 2, 0.0f, 0xFFFF, 2},
      {"Player NPC Team", 0, 1.0f, 0x10000, -1},
      {"Enemy Team", 0, 1.0f, 64, -1}},
     {"--", "AI", "WD", "AI", "--", "WD", "HI", "WD", "--"},
     {{'G', 16}, {'M', 14}},
     1,
     19,
     {100, 100, 0, 0, 0},
     "Saga12",
     0,
     3,
     -1,
     {{{Row(1, 2, 6, 10), Row(1, 0, 7, 11), Row(2, 3, 8, 12), Row(2, 0, 7, 11), Row(3, 0, 8, 13),
        Row(3, 0, 7, 11)},
       0},
      {{Row(5, -1, 9, 14)}, 5},
      {{Row(4, 0, 6, 15, 18)}, 4}},
     {{'G', 21, 26},
      {'g', 21, 2},
      {'H', 17, 21},
      {'h', 40, 27},
      {'I', 26, 23},
      {'i', 3, 13},
      {'M', 21, 17},
      {'m', 21, 40},
      {'N', 20, 16},
      {'n', 20, 40},
      {'O', 22, 16},
      {'o', 22, 40}},
     {{'*', 18}, {'A', 16}, {'a', 17}}},
    {"Saga11",
     nSaga11::kMissionTexts,
     nSaga11::kMissionTextCount,
     nSaga11::kMapTextLines,
     nSaga11::kMapVariantNames,
     nSaga11::kMapVariantCount,
     nSaga11::kStoryBTables,
     24,
     {{0, "Saga11"},
      {1, "Honor Amongst Thieves"},
      {2, "Honor Amongst Thieves"},
      {6, "HAIL"},
      {7, "SURRENDER"},
      {8, "HAIL"},
      {9, "HAIL"},
      {10, "DISENGAGE"},
      {11, "Communications Officer: No response [PLAYER_RANK]."},
      {15, "Freighter Captain: We are holding up alright here but we don't have much time left."},
      {22, "Devastating Defeat"},
      {23, "Forfeit"}},
     {{"Player Team", 2, 0.0f, 0xFFFF, 2},
      {"Player NPC Team", 0, 1.0f, 0x10000, -1},
      {"Enemy Team", 0, 1.0f, 64, -1},
      {"Vel Base Team", 0, 1.0f, 1, -1}},
     {"--", "AI", "WD", "AI", "AI", "--", "WI", "AI", "HI", "WD", "--", "HI", "AI", "AI", "WD", "--"},
     {{'G', 16}, {'H', 15}, {'I', 15}, {'J', 15}, {'M', 14}, {'N', 14}, {'O', 14}, {'Z', 13}},
     97,
     18,
     {100, 100, 0, 0, 0},
     "Saga09",
     32,
     3,
     -1,
     {{{Row(1, -1, 6, 13, 14), Row(5, -1, 6, 11)}, 0},
      {{Row(5, -1, 8, 11)}, 5},
      {{Row(2, 0, 9, 12)}, 2},
      {{Row(3, 4, 6, 15, 16), Row(3, 0, 10, 17), Row(4, 0, 10, 17)}, 3}},
     {{'G', 21, 4},
      {'g', 21, 38},
      {'H', 20, 3},
      {'h', 19, 37},
      {'I', 21, 3},
      {'i', 20, 38},
      {'J', 22, 3},
      {'j', 21, 37},
      {'M', 21, 13},
      {'N', 15, 14},
      {'O', 27, 14},
      {'Z', 20, 37},
      {'&', 1, 1}},
     {}},
    {"Saga12",
     nSaga12::kMissionTexts,
     nSaga12::kMissionTextCount,
     nSaga12::kMapTextLines,
     nSaga12::kMapVariantNames,
     nSaga12::kMapVariantCount,
     nSaga12::kStoryBTables,
     18,
     {{0, "Saga12"},
      {1, "Law and Order"},
      {2, "Law and Order"},
      {4, "Ship's log [STARDATE].  We are to deliver a shipment of the Sephine drug to pirate operatives in "
          "this sector."},
      {5, "HAIL"},
      {6, "DROP SHIELDS"},
      {7, "HAIL"},
      {8, "Communications Officer: No response [PLAYER_RANK]."},
      {9, "Freighter Captain: Affirmative."},
      {16, "Devastating Defeat\n\n"},
      {17, "Forfeit."}},
     {{"Player Team", 2, 0.0f, 0xFFFF, 2},
      {"Player NPC Team", 0, 1.0f, 1, -1},
      {"Enemy Team", 0, 1.0f, 1, -1}},
     {"--", "AI", "WD", "AI", "--", "HI", "WD", "HI", "--"},
     {{'G', 16}, {'M', 15}},
     1,
     12,
     {400, 200, 0, 0, 0},
     "Saga04",
     0,
     0,
     -1,
     {{{}, 0}, {{Row(4, -1, 5, 8)}, 4}, {{Row(1, -1, 6, 9), Row(2, 0, 7, 10)}, 1}},
     {{'G', 9, 4}, {'g', 36, 39}, {'H', 12, 10}, {'h', 20, 27}, {'M', 22, 20}, {'N', 23, 20}},
     {},
     {16, 1},
     true},
    {"Saga13",
     nSaga13::kMissionTexts,
     nSaga13::kMissionTextCount,
     nSaga13::kMapTextLines,
     nSaga13::kMapVariantNames,
     nSaga13::kMapVariantCount,
     nSaga13::kStoryBTables,
     13,
     {{0, "Saga13"},
      {1, "The Test"},
      {2, "The Test"},
      {6, "A Velmari starship has just entered this sector [PLAYER_RANK]!"},
      {11, "Devastating Defeat\n\n"},
      {12, "Forfeit."}},
     {{"Player Team", 2, 0.0f, 0xFFFF, 2}, {"Enemy Team", 0, 1.0f, 1, -1}, {"NPC 1 Team", 0, 1.0f, 1, -1}},
     {"--", "WD", "WD", "WD", "--", "FI", "WD", "FI", "--"},
     {{'G', 16}, {'L', 14}},
     97,
     7,
     {300, 200, 100, 25, 0},
     "Saga10",
     0,
     0,
     5,
     {},
     {{'G', 24, 34}, {'g', 18, 20}, {'L', 21, 26}, {'l', 21, 4}, {'M', 29, 8}, {'m', 10, 32}},
     {}},
};

// The count is asserted first because the later checks index the text table directly, and a short
// table would be read past its end.
TEST(StoryBData, TextsAsTheMissionGivesThem)
{
    // Indexed by level, best result first, matching the order of the debrief texts.
    const char* const headings[5] = {"Astounding Victory", "Victory", "Draw", "Defeat", "Devastating Defeat"};
    for (const tMission& m : kMissions) {
        SCOPED_TRACE(m.fName);
        ASSERT_EQ(m.fTextCount, m.fExpectedTexts);
        for (const auto& [index, text] : m.fQuoted) {
            // One side is a std::string, so the characters are compared and not the pointers.
            EXPECT_EQ(m.fTexts[index], text) << "text " << index;
        }
        EXPECT_STREQ(m.fTexts[0], m.fName);
        EXPECT_STREQ(m.fTexts[1], m.fTexts[2]) << "team 0's title is the mission's";
        for (std::int32_t level = 0; level < 5; ++level) {
            const std::string text = m.fTexts[m.fDebrief + level];
            // rfind from position 0 can match only at the start. A plain search would accept
            // "Victory" inside "Astounding Victory" and so miss two swapped levels.
            EXPECT_EQ(text.rfind(headings[level], 0), 0u) << "debrief of level " << level << ": " << text;
        }
        // Only the beginning is compared, because the missions differ in whether a full stop
        // follows the word.
        EXPECT_EQ(std::string(m.fTexts[m.fDebrief + 5]).rfind("Forfeit", 0), 0u);
        EXPECT_EQ(m.fDebrief + 6, m.fTextCount) << "the forfeit text is the last";
    }
}

// Values common to the four missions are written here as constants, and those that differ come
// from the list. Each table's length is asserted before its entries are read.
TEST(StoryBData, TablesAsTheMissionGivesThem)
{
    for (const tMission& m : kMissions) {
        SCOPED_TRACE(m.fName);
        const nStoryB::tStoryBTables& t = m.fTables;
        const nStory::tMissionForm& form = t.fMission;
        EXPECT_EQ(form.fForm, nStory::eSpecForm::kStory);
        EXPECT_EQ(form.fLocationMask, 4095u);
        EXPECT_EQ(form.fLocationLast, 63u);
        EXPECT_EQ(form.fSpecCode, m.fSpecCode);
        ASSERT_EQ(form.fTeamCount, static_cast<std::int32_t>(m.fTeams.size()));
        for (std::size_t i = 0; i < m.fTeams.size(); ++i) {
            const nStory::tTeamRow& row = form.fTeams[i];
            EXPECT_EQ(row.fName, m.fTeams[i].fName) << i;
            EXPECT_EQ(row.fCount, m.fTeams[i].fCount) << i;
            EXPECT_EQ(row.fSecondWeight, m.fTeams[i].fSecondWeight) << i;
            EXPECT_EQ(row.fFirstWeight, 1.0f) << i;
            EXPECT_EQ(row.fRaceMask, m.fTeams[i].fRaceMask) << i;
            EXPECT_EQ(row.fFlags, 0x60000) << i;
            EXPECT_EQ(row.fTitleText, m.fTeams[i].fTitleText) << i;
        }
        // Copied into strings so that contents are compared. The range relies on the mission's
        // table holding the team count squared, 16 codes for the 4 teams of Saga11.
        std::vector<std::string> relations(form.fRelations,
                                           form.fRelations + form.fTeamCount * form.fTeamCount);
        EXPECT_EQ(relations, m.fRelations);
        ASSERT_EQ(form.fLetterCount, static_cast<std::int32_t>(m.fLetters.size()));
        for (std::size_t i = 0; i < m.fLetters.size(); ++i) {
            EXPECT_EQ(form.fLetters[i].fLetter, m.fLetters[i].first);
            EXPECT_EQ(form.fLetters[i].fValue, m.fLetters[i].second);
        }
        EXPECT_EQ(t.fDebriefText, m.fDebrief);
        EXPECT_EQ(std::vector<std::int32_t>(t.fLevelValues, t.fLevelValues + 5), m.fLevelValues);
        EXPECT_TRUE(t.fRecord.fWritten);
        EXPECT_EQ(t.fRecord.fReward, 300);
        EXPECT_EQ(t.fRecord.fNextMission, m.fNextMission);
        EXPECT_EQ(t.fRecord.fFurtherValue, 0) << "no medals";
        // Saga11 expects 32 at levels 0 and 1 and nothing below; the other missions expect 0
        // throughout.
        for (std::int32_t level = 0; level < 5; ++level) {
            EXPECT_EQ(nStory::mAwardBits(t.fRecord, level, 0), level <= 1 ? m.fAwardBits : 0) << level;
        }
        EXPECT_EQ(t.fLogTimer, m.fLogTimer);
        EXPECT_EQ(t.fShipment.fKind, m.fShipment.fKind);
        EXPECT_EQ(t.fShipment.fCount, m.fShipment.fCount);
        EXPECT_EQ(t.fFollowTransfers, m.fFollowTransfers);
        EXPECT_EQ(t.fFollowUpText, m.fFollowUpText);
        ASSERT_EQ(t.fMenuCount, static_cast<std::int32_t>(m.fMenus.size()));
        // For a role without rows only the start level and the zero count are checked, and its row
        // pointer is never followed.
        for (std::size_t r = 0; r < m.fMenus.size(); ++r) {
            const nStoryB::tHailMenu& menu = t.fMenus[r];
            EXPECT_EQ(menu.fStartLevel, m.fMenus[r].fStartLevel) << "role " << r;
            ASSERT_EQ(menu.fRowCount, static_cast<std::int32_t>(m.fMenus[r].fRows.size())) << "role " << r;
            for (std::size_t i = 0; i < m.fMenus[r].fRows.size(); ++i) {
                const nStory::tHailRow& a = menu.fRows[i];
                const nStory::tHailRow& e = m.fMenus[r].fRows[i];
                // Six fields are packed into a list on each side so that one failure prints both
                // rows whole. A field added to tHailRow is not compared until it joins both lists.
                EXPECT_EQ(std::vector<std::int32_t>(
                              {a.fLevel, a.fNextLevel, a.fLabel, a.fReply, a.fLastReply, a.fMode}),
                          std::vector<std::int32_t>(
                              {e.fLevel, e.fNextLevel, e.fLabel, e.fReply, e.fLastReply, e.fMode}))
                    << "role " << r << " entry " << i;
                // Keeps menu labels below the debrief run: with fDebrief 19, a label may be at
                // most 18.
                EXPECT_LT(a.fLabel, m.fDebrief) << "a label is a text of the mission's own run";
            }
        }
    }
}

// Checks the map twice: the full text against a frame rebuilt around the parsed drawing, then the
// drawing's characters against the expected cells and counts.
TEST(StoryBData, EachMapIsFramedWithEveryCellWhereTheMissionSays)
{
    for (const tMission& m : kMissions) {
        SCOPED_TRACE(m.fName);
        // mParse reads a single variant, so a second one would go unchecked.
        ASSERT_EQ(m.fMapCount, 1);
        EXPECT_EQ(m.fMapNames[0], std::string(m.fName) + " Map");
        const nStoryMapTest::tDrawing drawing = nStoryMapTest::mParse(m.fMapNames[0], m.fMap, 40, 40);
        // A round trip: a character the parser did not take as an object is '.' in the drawing, so
        // the rebuilt line differs from the mission's. The same comparison covers the border, the
        // numbering and the closing line.
        EXPECT_EQ(nStoryMapTest::mLinesOf(m.fMap), nStoryMapTest::mFramed(m.fName, drawing.fRows, 40));
        std::map<char, std::size_t> others;
        for (const std::string& row : drawing.fRows) {
            for (char c : row) {
                // '.' is what mParse fills the grid with before it places the objects, so it marks
                // an empty cell.
                if (c != '.') {
                    ++others[c];
                }
            }
        }
        for (const tCell& cell : m.fCells) {
            EXPECT_EQ(drawing.mAt(cell.fColumn, cell.fRow), cell.fChar) << cell.fColumn << "," << cell.fRow;
            // Compares the count before lowering it, so a letter found once drops to 0 and is
            // cleared below. For a letter not on the map, the lookup adds a 0 that wraps to a huge
            // count, and the last comparison fails too.
            EXPECT_EQ(others[cell.fChar]--, 1u) << cell.fChar << " stands once";
        }
        // erase returns the next iterator; stepping on from the erased one would be invalid.
        // Entries at 0 must go, because the comparison below would count them as extra characters.
        for (auto it = others.begin(); it != others.end();) {
            it = it->second == 0 ? others.erase(it) : std::next(it);
        }
        EXPECT_EQ(others, m.fObjectCounts);
    }
}

}  // namespace
