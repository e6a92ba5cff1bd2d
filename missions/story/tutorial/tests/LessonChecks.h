// Checks every lesson's data test uses: the lesson's texts word for word, the step table row by
// row, the ship lists and the map cells the course relies on.
#pragma once

#include "LessonSteps.h"
#include "TutorialCourse.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

namespace nLessonChecks {

// One text a test gives word for word, with its index in kMissionTexts, counted from 0.
struct tExactText {
    std::int32_t fIndex;
    const char* fText;
};

// The text table has `count` entries, none empty or missing, and those the test gives exactly
// stand as given.
inline void mExpectTexts(std::int32_t count, std::initializer_list<tExactText> exact)
{
    // A failed ASSERT leaves only this function; the calling test goes on with its next statement.
    ASSERT_EQ(kMissionTextCount, count);
    for (std::int32_t i = 0; i < kMissionTextCount; ++i) {
        // This has to be an ASSERT, since strlen below must not be given a null pointer.
        ASSERT_NE(kMissionTexts[i], nullptr) << "text " << i;
        EXPECT_GT(std::strlen(kMissionTexts[i]), 0u) << "text " << i;
    }
    for (const tExactText& text : exact) {
        // The index is checked before it is used to read the table.
        ASSERT_LT(text.fIndex, kMissionTextCount);
        EXPECT_STREQ(kMissionTexts[text.fIndex], text.fText) << "text " << text.fIndex;
    }
}

// A step as the lesson's table reads it, flattened: its branches in order, each as its actions
// written out ("text 21", "flash A5_WEAPONS_SELECT", "timer 1 7 kind 4", "advance", ...), the
// branch's test first ("if fControlUsed" with the flag's name given by the lesson).
template <class tLesson>
using tTestNames = std::vector<std::pair<bool (tLesson::*)() const, const char*>>;

// Pointers to members carry no names, so the caller passes the name of each flag, counter and test
// its lesson uses. A branch on fControlUsed that shows text 21 and advances gives "if
// fControlUsed", "text 21", "advance".
template <class tLesson>
std::vector<std::string>
mDescribe(const tLessonStep<tLesson>& step, const std::vector<std::pair<bool tLesson::*, const char*>>& flags,
          const std::vector<std::pair<std::int32_t tLesson::*, const char*>>& counters,
          const tTestNames<tLesson>& tests = {})
{
    // Searched from front to back, as pointers to members can be compared for equality but not
    // ordered. A member the caller did not list reads "?", which makes the row differ from the
    // expected one and so shows the gap; the two lookups below work the same way.
    auto testName = [&tests](bool (tLesson::*test)() const) -> std::string {
        for (const auto& [member, name] : tests) {
            if (member == test) {
                return name;
            }
        }
        return "?";
    };
    auto flagName = [&flags](bool tLesson::*flag) -> std::string {
        for (const auto& [member, name] : flags) {
            if (member == flag) {
                return name;
            }
        }
        return "?";
    };
    auto counterName = [&counters](std::int32_t tLesson::*counter) -> std::string {
        for (const auto& [member, name] : counters) {
            if (member == counter) {
                return name;
            }
        }
        return "?";
    };
    // std::to_string writes six decimals, so trailing zeros are cut and then a bare point: 7 goes
    // from "7.000000" over "7." to "7", and 2.5 ends as "2.5". The point stops the cut, so 10
    // stays "10" and does not become "1".
    auto number = [](float seconds) {
        std::string text = std::to_string(seconds);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    };
    std::vector<std::string> out;
    for (const tStepBranch<tLesson>& branch : step.fBranches) {
        // Neither switch has a default: a new kind of test or action adds nothing to the
        // description until it gets a case here.
        switch (branch.fTest) {
        // An unconditional branch reads "else" even when it is the only one, so the row of a plain
        // step starts with "else" too.
        case eStepTest::kAlways: out.push_back("else"); break;
        case eStepTest::kFlagSet: out.push_back("if " + flagName(branch.fFlag)); break;
        case eStepTest::kCountIs:
            out.push_back("if " + counterName(branch.fCounter) + " is " + std::to_string(branch.fCount));
            break;
        case eStepTest::kFlagClear: out.push_back("if not " + flagName(branch.fFlag)); break;
        case eStepTest::kCountAtLeast:
            out.push_back("if " + counterName(branch.fCounter) + " reached " + std::to_string(branch.fCount));
            break;
        case eStepTest::kHolds: out.push_back("if " + testName(branch.fHolds)); break;
        }
        for (const tStepAction<tLesson>& a : branch.fActions) {
            switch (a.fOp) {
            case eStepOp::kText: out.push_back("text " + std::to_string(a.fValue)); break;
            case eStepOp::kFlash: out.push_back(std::string("flash ") + a.fElement); break;
            case eStepOp::kStopFlash: out.push_back(std::string("stop ") + a.fElement); break;
            case eStepOp::kSet: out.push_back("set " + flagName(a.fFlag)); break;
            case eStepOp::kClear: out.push_back("clear " + flagName(a.fFlag)); break;
            case eStepOp::kTimer:
                // The order is timer number, seconds, kind: timer 1 after 7 seconds of kind 4
                // reads "timer 1 7 kind 4".
                out.push_back("timer " + std::to_string(a.fValue) + " " + number(a.fSeconds) + " kind " +
                              std::to_string(a.fKind));
                break;
            case eStepOp::kAdvance: out.push_back("advance"); break;
            case eStepOp::kGoto: out.push_back("goto " + std::to_string(a.fValue)); break;
            case eStepOp::kLose: out.push_back("lose"); break;
            case eStepOp::kWin: out.push_back("win"); break;
            case eStepOp::kHook: out.push_back("hook " + std::to_string(a.fValue)); break;
            case eStepOp::kAlert: out.push_back("alert " + std::to_string(a.fValue)); break;
            case eStepOp::kTextOneOf:
                out.push_back("text " + std::to_string(a.fValue) + " to " + std::to_string(a.fValue2));
                break;
            }
        }
    }
    return out;
}

// Splits "a; b; c" into its parts.
inline std::vector<std::string> mSplit(const std::string& row)
{
    // The separator is a semicolon with a space; a semicolon alone stays inside its part. "else;
    // advance" is cut at 4, the search goes on from 6, and the rest becomes the second part.
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The bound includes size(), so an empty row gives one empty part and a row ending in the
    // separator gives an empty last part.
    while (start <= row.size()) {
        const std::size_t end = row.find("; ", start);
        parts.push_back(row.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 2;
    }
    return parts;
}

// One expected entry of the step table.
struct tStepRow {
    std::int32_t fStep;
    const char* fRow;  // the step's branches and actions, "; " between them
};

// The step table holds exactly the rows given, in step order.
template <class tLesson>
void mExpectSteps(const std::vector<tStepRow>& rows,
                  const std::vector<std::pair<bool tLesson::*, const char*>>& flags,
                  const std::vector<std::pair<std::int32_t tLesson::*, const char*>>& counters = {},
                  const tTestNames<tLesson>& tests = {})
{
    const auto& steps = tLesson::mSteps();
    // Equal sizes are required first, because the loop indexes both lists by the same i.
    ASSERT_EQ(steps.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(steps[i].fStep, rows[i].fStep) << "entry " << i;
        // Both sides are compared as whole lists, so the order of branches and actions counts, and
        // a failure prints the two lists.
        EXPECT_EQ(mDescribe(steps[i], flags, counters, tests), mSplit(rows[i].fRow))
            << "step " << rows[i].fStep;
    }
}

// What a lesson's course record must hold.
// The texts 3 to 15 of the weapons courses at Starbase 3, word for word: the ship names, the
// captions and the instructor's remarks.
inline void mExpectStarbase3Texts()
{
    // The first entry is text 3, so text i stands at i - 3 and text 15 at 12, the last of the
    // thirteen.
    const char* const texts[] = {
        "Calloway KSV-509",
        "Starbase 3",
        "Paragon KSV-2000",
        "Pellworth KSV-1501",
        "Varnholt KSV-1018",
        "Aboard the Calloway KSV-509",
        "Starbase 3",
        "Fleet Training Grounds",
        "Captain Teshal: I have other classes today Lieutenant Commander.",
        "Captain Teshal: Perhaps today isn't good for you.",
        "Captain Teshal: That was a direct order Lieutenant Commander.",
        "Captain Teshal: Do you want to fail this course?",
        "Captain Teshal: Relax.  Try to focus on the problem at hand.",
    };
    // Text 15 is read below, so the table needs at least 16 entries.
    ASSERT_GT(kMissionTextCount, 15);
    for (std::int32_t i = 3; i <= 15; ++i) {
        EXPECT_STREQ(kMissionTexts[i], texts[i - 3]) << "text " << i;
    }
}

// The expected values of a course, given by the lesson's test. Ships are left to mExpectShips, and
// the factories and the simulator course are not compared.
struct tCourseRecord {
    std::int32_t fRange2Low;
    std::int32_t fRange2High;
    std::int32_t fNumber2;
    std::int32_t fLessonNumber;
    std::vector<std::string> fTeamNames;
    std::int32_t fTeamRaceMask;
    std::vector<const std::type_info*> fTeamClasses;
    std::vector<std::string> fRelations;  // row by row
    std::int32_t fSecondCell;
    std::int32_t fPassText;
    std::int32_t fFailText;
    bool fFiredEarlyState;
    // These defaults repeat those of tTutorialCourse and must change with them. A course made by
    // mSimulatorCourse has 2, 256 (unless it passes another mask) and false here.
    std::int32_t fTeamCount = kCourseTeams;
    std::int32_t fRecordRaceMask = 1;
    bool fWinnerState = true;
};

inline void mExpectCourse(const tCourseRecord& e)
{
    const tTutorialCourse& c = kTutorialCourse;
    EXPECT_EQ(c.fRange2Low, e.fRange2Low);
    EXPECT_EQ(c.fRange2High, e.fRange2High);
    EXPECT_EQ(c.fNumber2, e.fNumber2);
    EXPECT_EQ(c.fLessonNumber, e.fLessonNumber);
    // The test's own lists must match its team count, as the loop below indexes them by team.
    ASSERT_EQ(e.fTeamNames.size(), static_cast<std::size_t>(e.fTeamCount));
    ASSERT_EQ(e.fTeamClasses.size(), static_cast<std::size_t>(e.fTeamCount));
    for (std::int32_t team = 0; team < e.fTeamCount; ++team) {
        // The names are compared with std::string, which reads through the pointer, so null has to
        // stop the check here.
        ASSERT_NE(c.fTeamNames[team], nullptr) << "team " << team;
        ASSERT_NE(c.fTeamClasses[team], nullptr) << "team " << team;
        EXPECT_EQ(c.fTeamNames[team], e.fTeamNames[team]) << "team " << team;
        // The type_info objects are compared, not their addresses, since one type may have more
        // than one such object.
        EXPECT_EQ(*c.fTeamClasses[team], *e.fTeamClasses[team]) << "team " << team;
    }
    EXPECT_EQ(c.fTeamRaceMask, e.fTeamRaceMask);
    EXPECT_EQ(c.fTeamCount, e.fTeamCount);
    EXPECT_EQ(c.fRecordRaceMask, e.fRecordRaceMask);
    EXPECT_EQ(c.fWinnerState, e.fWinnerState);
    // The matrix is read with the expected team count as its row width: for two teams it has 4
    // entries, and entry 2 is row 1, column 0. Another width would pair the wrong teams.
    const std::size_t width = static_cast<std::size_t>(e.fTeamCount);
    ASSERT_EQ(e.fRelations.size(), width * width);
    for (std::size_t i = 0; i < e.fRelations.size(); ++i) {
        ASSERT_NE(c.fRelations[i], nullptr) << "row " << i / width << ", column " << i % width;
        EXPECT_EQ(c.fRelations[i], e.fRelations[i]) << "row " << i / width << ", column " << i % width;
    }
    EXPECT_EQ(c.fSecondCell, e.fSecondCell);
    EXPECT_EQ(c.fPassText, e.fPassText);
    EXPECT_EQ(c.fFailText, e.fFailText);
    EXPECT_EQ(c.fFiredEarlyState, e.fFiredEarlyState);
}

// One expected ship, with the same four values as tCourseShip.
struct tShipRow {
    const std::type_info* fClass;
    const char* fDesign;
    std::int32_t fStartSlot;
    std::int32_t fFlags;
};

inline void mExpectShips(std::int32_t team, const std::vector<tShipRow>& rows)
{
    // The team must be 0 to 2, the range of the course's ship lists.
    const tCourseShipList& list = kTutorialCourse.fShips[team];
    ASSERT_EQ(list.fCount, static_cast<std::int32_t>(rows.size())) << "team " << team;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const tCourseShip& ship = list.fShips[i];
        EXPECT_EQ(*ship.fClass, *rows[i].fClass) << "team " << team << " ship " << i;
        // EXPECT_STREQ takes null as well: two null keys are equal, while null and an empty string
        // differ, although mRequestCourseShips requests both as an empty string.
        EXPECT_STREQ(ship.fDesign, rows[i].fDesign) << "team " << team << " ship " << i;
        EXPECT_EQ(ship.fStartSlot, rows[i].fStartSlot) << "team " << team << " ship " << i;
        EXPECT_EQ(ship.fFlags, rows[i].fFlags) << "team " << team << " ship " << i;
    }
}

// A character expected on the map. Both numbers count from 1, so column 1, row 1 is the first
// character of the first grid row.
struct tCell {
    char fChar;
    std::int32_t fColumn;  // 1-based
    std::int32_t fRow;
};

// The one map: its header, its size and exactly these characters off '.' (each at its cell).
inline void mExpectMap(const char* name, const char* header, std::int32_t columns, std::int32_t rows,
                       const std::vector<tCell>& cells)
{
    ASSERT_EQ(kMapVariantCount, 1);
    // The variant's name is the header without its first three characters, so the header given
    // must have at least three.
    EXPECT_STREQ(kMapVariantNames[0], header + 3);
    ASSERT_NE(kMapTextLines[0], nullptr);
    EXPECT_STREQ(kMapTextLines[0], name);
    ASSERT_NE(kMapTextLines[1], nullptr);
    EXPECT_STREQ(kMapTextLines[1], header);
    std::vector<std::string> grid;
    for (std::int32_t i = 3; kMapTextLines[i] && kMapTextLines[i][1] != '+'; ++i) {
        const std::string line = kMapTextLines[i];
        // A grid line has two characters before its cells and one after them: 10 columns make 13
        // characters, of which 2 to 11 are kept.
        ASSERT_EQ(line.size(), static_cast<std::size_t>(columns) + 3) << line;
        grid.push_back(line.substr(2, static_cast<std::size_t>(columns)));
    }
    // With the row count and line widths settled, a listed cell within columns and rows can be
    // looked up below without leaving the grid.
    ASSERT_EQ(grid.size(), static_cast<std::size_t>(rows));
    std::size_t drawn = 0;
    for (const std::string& row : grid) {
        for (char c : row) {
            // The comparison adds 1 for a drawn character and 0 for a '.'.
            drawn += c != '.';
        }
    }
    // The equal count together with the lookups below shows that nothing else is drawn, provided
    // the cells listed are distinct and none is a '.'.
    EXPECT_EQ(drawn, cells.size()) << "characters off '.'";
    for (const tCell& cell : cells) {
        // The row comes first and both numbers drop by one: column 3, row 2 is grid[1][2].
        EXPECT_EQ(grid[cell.fRow - 1][cell.fColumn - 1], cell.fChar) << cell.fColumn << ", " << cell.fRow;
    }
}

}  // namespace nLessonChecks
