// Lesson10's data against its course description: the texts given word for word, the step table
// row by row, the record values, the three teams' relations and ships, and the map's cells.
#include "Lesson10.h"

#include "LessonChecks.h"

#include <gtest/gtest.h>

#include <string>

using namespace nLessonChecks;
using tLesson = tPlayerTeamInitialState;

// Holds the helm course to a handwritten copy of its data: texts, steps, course record, ships and
// map. The step rows matter most, because this lesson branches on red alert, on a hit asteroid and
// on a reminder timer, and the order of those branches decides whether the pupil goes on or fails.
// The handlers and the victory count are not run here; only the tables they work with are
// compared.
TEST(Lesson10Data, Texts)
{
    // Thirteen of the 29 texts are spelled out. The blank at the end of text 9 belongs to the
    // string and has to stay in both copies.
    mExpectTexts(
        29, {
                {0, "Command 290"},
                {3, "V.M.C. Stayport"},
                {4, "Corvath"},
                {5, "Aboard the Stayport KSV-0001"},
                {6, "Aethercorps Simulator"},
                {7, "Amberlow Plain Shipyard"},
                {8, "Captain Thorne: Lieutenant, when I give an order I expect it to be obeyed"},
                {9, "Captain Thorne: I don't have all day Lieutenant "},
                {10, "Captain Thorne: [Sigh].  We are all waiting."},
                {11, "We weren't all born to be starship Captains, now were we?"},
                {12, "There's always a berth ready for you on the transport 'Solvenna', Lieutenant."},
                {23, "Captain Thorne: Well done!  You are one step closer to graduation."},
                {27, "Lieutenant, you have failed to follow orders.  You must repeat course: Command 290 "
                     "Intermediate Helm Controls"},
            });
    // Searching backwards from position 0 can match only at position 0, so this is a test for how
    // the briefing begins.
    EXPECT_EQ(std::string(kMissionTexts[1]).rfind("Command 290: Intermediate Helm Controls\n", 0), 0u);
    // Text 2 must hold all of text 1 directly after the objectives line. The std::string around
    // the first literal is required, since two character pointers cannot be added.
    EXPECT_NE(std::string(kMissionTexts[2]).find(std::string("<\n") + kMissionTexts[1]), std::string::npos);
}

TEST(Lesson10Data, StepTable)
{
    // Branches are written in the order they are tried. In step 5, red alert jumps to 8; otherwise
    // text 15 is shown, timer 2 is started once (kind 3) and the lesson advances. Step 6 then
    // looks again on each timer 1 until red alert is set or fNagTimerFired sends it to step 7,
    // which loses unless the alert is on by then. Pointers to members carry no names at run time,
    // so the lists after the rows supply the words for the flags and for mRedAlert.
    mExpectSteps<tLesson>(
        {
            {0, "else; text 5; timer 0 3 kind 4; advance"},
            {1, "else; text 6; timer 0 3 kind 4; advance"},
            {2, "else; text 7; timer 0 4 kind 4; advance"},
            {3, "else; text 13; timer 1 7 kind 4; advance"},
            {4, "else; text 14; timer 1 20 kind 4; advance"},
            {5, "if red alert; goto 8; timer 1 1 kind 4; else; text 15; timer 2 1 kind 3; timer 1 7 kind 4; "
                "advance"},
            {6, "if red alert; goto 8; timer 1 1 kind 4; if fNagTimerFired; clear fNagTimerFired; advance; "
                "timer 1 1 kind 4; else; timer 1 1 kind 4"},
            {7, "if red alert; goto 8; timer 1 1 kind 4; else; lose"},
            {8, "else; timer 2 0.1 kind 5; flash A4_SPEED_BAR; text 16; timer 1 20 kind 4; advance"},
            {9, "else; text 18; timer 1 13 kind 4; advance"},
            {10, "else; text 19; timer 1 17 kind 4; advance"},
            {11, "else; set fFireAllowed; text 20; timer 1 60 kind 4; advance"},
            {12, "if fTargetHit; goto 15; timer 1 4 kind 4; else; text 21; timer 1 30 kind 4; timer 2 2.5 "
                 "kind 3; "
                 "clear fNagTimerFired; advance"},
            {13,
             "if fTargetHit; goto 15; timer 1 4 kind 4; if fNagTimerFired; clear fNagTimerFired; advance; "
             "timer 1 1 kind 4; if not fNagShown; text 22; set fNagShown; else; timer 1 1 kind 4"},
            {14, "if fTargetHit; goto 15; timer 1 3 kind 4; else; lose"},
        },
        {{&tLesson::fTargetHit, "fTargetHit"},
         {&tLesson::fFireAllowed, "fFireAllowed"},
         {&tLesson::fNagTimerFired, "fNagTimerFired"},
         {&tLesson::fNagShown, "fNagShown"}},
        {}, {{&tLesson::mRedAlert, "red alert"}});
    // Steps 12 to 14 jump to 15 once an asteroid is hit. No row may exist there: the lesson falls
    // silent and the pass comes from the victory state's count of asteroids.
    EXPECT_EQ(tLesson::mFindStep(15), nullptr);
}

TEST(Lesson10Data, RecordRelationsAndShips)
{
    // The nine relation strings form a three by three table, one row per team: "--", "WD", "AI" is
    // Team 1 towards Teams 1, 2 and 3. The diagonal is "--" and the table is symmetric, so a
    // changed relation has to be changed in two cells. The ship lists are not part of this
    // comparison and are checked team by team below.
    mExpectCourse({0,
                   99,
                   0x7FFF,
                   2,
                   {"Team 1", "Team 2", "Team 3"},
                   0x3DFFFF,
                   {&typeid(tPlayerTeam), &typeid(tTargetTeam), &typeid(tPlanetTeam)},
                   {"--", "WD", "AI", "WD", "--", "AI", "AI", "AI", "--"},
                   -1,
                   26,
                   27,
                   true,
                   3,
                   1,
                   false});
    EXPECT_EQ(kTutorialCourse.fNewTargetState, nullptr);  // no spawner
    // The first argument is the team's index in the record. 0x1001 is kShipFlagsFleet written as a
    // number, so a change to that constant is noticed.
    mExpectShips(0, {{&typeid(tPlayerTeamShip), "V-CFF", 0, 0x1001}});
    mExpectShips(1, {{&typeid(tTargetTeamShip), "N-ASTS", 6, 0x1001},
                     {&typeid(tTargetTeamShip), "N-ASTS", 7, 0x1001},
                     {&typeid(tTargetTeamShip), "N-ASTS", 8, 0x1001},
                     {&typeid(tTargetTeamShip), "N-ASTS", 9, 0x1001},
                     {&typeid(tTargetTeamShip), "N-ASTS", 10, 0x1001}});
    mExpectShips(2, {{&typeid(tCorvath), "PL3", 19, 0x1001}});
}

TEST(Lesson10Data, Map)
{
    // Case matters in the cell letters: 'g' and 'G' are different cells. Letters that occur
    // several times, such as the five 'd' cells, are listed once for each place.
    mExpectMap("Lesson10", "// Lesson10 Map", 15, 17,
               {{'g', 9, 1},
                {'G', 7, 16},
                {'Z', 14, 2},
                {'M', 8, 13},
                {'N', 6, 10},
                {'O', 5, 11},
                {'P', 10, 10},
                {'Q', 11, 11},
                {'*', 7, 10},
                {'*', 9, 10},
                {'*', 9, 11},
                {'D', 5, 9},
                {'D', 9, 9},
                {'d', 3, 9},
                {'d', 5, 10},
                {'d', 7, 11},
                {'d', 11, 12},
                {'d', 9, 13}});
}
