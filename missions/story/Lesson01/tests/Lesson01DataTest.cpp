// Lesson01's data against its course description: the texts given word for word, the step table
// row by row, the record values, relations, ship lists and the map cells the course relies on.
#include "Lesson01.h"

#include "LessonChecks.h"

#include <gtest/gtest.h>

using namespace nLessonChecks;
using tLesson = tPlayerTeamInitialState;

// Holds the Lesson01 data to literal expectations in four independent tests: texts, step table,
// course record with ship lists, and map. The values are written out by hand instead of being
// taken from the lesson's constants, so a change to the lesson data has to be repeated here on
// purpose. Steps are compared as strings, one per step number, while ship and team classes are
// compared through the addresses of their type_info. The tests share no state and can run in any
// order.
TEST(Lesson01Data, Texts)
{
    // The 57 is the size of the whole table, while the pairs pin chosen entries by index. Indexes
    // left out of the list, such as 1, 2 and 16 to 19, have no wording checked here. The record
    // further down uses 55 and 56, the last two indexes of a table of 57.
    mExpectTexts(57,
                 {
                     {0, "Command 590"},
                     {3, "Starbase 18"},
                     {4, "Paragon KSV-2000"},
                     {5, "Thornby KSV-1727"},
                     {6, "Larkspur KSV-1504"},
                     {7, "Tarnmoor KSV-512"},
                     {8, "Aboard the VMC Thornby KSV-1727"},
                     {9, "Starbase 18"},
                     {10, "Near the Dormant Zone"},
                     {11, "Teshal: I have other classes today Lieutenant Commander."},
                     {12, "Teshal: Perhaps today isn't good for you."},
                     {13, "Teshal: That was a direct order Lieutenant Commander."},
                     {14, "Teshal: Do you want to fail this course?"},
                     {15, "Teshal: Relax.  Try to focus on the problem at hand."},
                     {20, "Captain Teshal: It's still flashing..."},
                     {33, "Captain Teshal: Now put your fleet in a tight formation."},
                     {45, "You have directly violated my orders, Mister.  This lesson is over."},
                     {48, "Hail"},
                     {49, "Starbase 18: Maintain radio silence"},
                     {50, "Communications Officer: We have already established communications with Captain "
                          "Teshal"},
                     {51, "Communications Officer: No response"},
                     {52, "Commander Ashdown:  Awaiting orders, Captain."},
                     {53, "Captain Morel: Awaiting orders, Captain."},
                     {54, "Captain Haskins: Standing by for your next command."},
                 });
}

TEST(Lesson01Data, StepTable)
{
    // A member pointer carries no name at run time, so each flag that the rows mention is paired
    // here with its spelling.
    const std::vector<std::pair<bool tLesson::*, const char*>> flags = {
        {&tLesson::fControlUsed, "fControlUsed"},
        {&tLesson::fBattleOver, "fBattleOver"},
    };
    // Each row lists the step's branches in the order they are tried, with "else" for the one
    // without a condition. A timer reads as number, delay, kind. Row 7 shows a wait: while
    // fControlUsed is false it shows text 20 and sets timer 1 for 7 without "advance", so the same
    // step comes round again; once the flag is set it advances. Row 21 sets fControlUsed itself,
    // so row 22 can take its "if" branch without the player having done anything.
    mExpectSteps<tLesson>(
        {
            {0, "else; text 8; timer 0 3 kind 4; advance"},
            {1, "else; text 9; timer 0 3 kind 4; advance"},
            {2, "else; text 10; timer 0 4 kind 4; advance"},
            {3, "else; text 16; timer 1 13 kind 4; advance"},
            {4, "else; text 17; timer 1 8 kind 4; advance"},
            {5, "else; flash A3_OFFICER_FLEET; text 18; timer 1 15 kind 4; advance"},
            {6, "else; flash A3_OFFICER_FLEET; text 19; timer 1 12 kind 4; advance"},
            {7, "if fControlUsed; advance; timer 1 1 kind 4; else; text 20; timer 1 7 kind 4"},
            {8, "if fControlUsed; text 21; clear fControlUsed; timer 1 22 kind 4; advance; else; timer 1 3 "
                "kind 4"},
            {9, "else; text 22; timer 1 10 kind 4; advance"},
            {10, "else; text 23; timer 1 15 kind 4; advance"},
            {11, "else; text 24; timer 1 10 kind 4; advance"},
            {12, "else; text 25; timer 1 20 kind 4; advance"},
            {13, "else; text 26; timer 1 10 kind 4; advance"},
            {14, "else; text 27; timer 1 19 kind 4; advance"},
            {15, "else; text 28; timer 1 7 kind 4; advance"},
            {16, "else; text 29; timer 1 9 kind 4; advance"},
            {17, "else; text 30; timer 1 11 kind 4; advance"},
            {18, "else; text 31; timer 1 14 kind 4; advance"},
            {19, "else; text 32; timer 1 12 kind 4; advance"},
            {20, "else; flash A4_FormTight; text 33; timer 1 7 kind 4; advance"},
            {21, "else; set fControlUsed; timer 1 0.5 kind 4; advance"},
            {22, "if fControlUsed; clear fControlUsed; goto 23; timer 1 0.5 kind 4; else; timer 1 3 kind 4"},
            {23, "else; text 35; clear fControlUsed; timer 1 12 kind 4; advance"},
            {24, "else; text 36; timer 1 9 kind 4; advance"},
            {25, "else; text 37; timer 1 10 kind 4; advance"},
            {26, "else; text 38; hook 0; timer 1 23 kind 4; advance"},
            {27, "else; flash A4_FireNow; text 39; timer 1 11 kind 4; advance"},
            {28, "else; text 40; timer 1 8 kind 4; advance"},
            {29, "else; text 41; timer 1 16 kind 4; advance"},
            {30, "else; text 42; timer 1 12 kind 4; advance"},
            {31, "else; text 43; timer 1 17 kind 4; advance"},
            {32, "else; text 44; timer 1 17 kind 4; advance"},
            {33, "if fBattleOver; hook 1; advance; timer 1 1 kind 4; else; hook 1; advance"},
            {34, "if fBattleOver; advance; timer 1 1 kind 4; else; timer 1 7 kind 4"},
            {35, "if fBattleOver; text 46; advance; timer 1 7 kind 4; else; timer 1 3 kind 4"},
            {36, "else; win; advance"},
        },
        flags);
    // The pause belongs to the lesson and is not common to the courses: Lesson02 has 0.2 for the
    // same constant.
    EXPECT_FLOAT_EQ(tLesson::kSpeechGap, 0.5f);
    EXPECT_FLOAT_EQ(tLesson::kVoicePoll, 1.0f);
    // Hook 0 turns team 1 against team 0 ("PD", one way), hook 1 opens hostility both ways.
    EXPECT_EQ(tLesson::kHookOpponentsHostile, 0);
    // The rows above carry bare hook numbers, "hook 0" in row 26 and "hook 1" in both branches of
    // row 33. These two checks tie the numbers to the named constants.
    EXPECT_EQ(tLesson::kHookOpenHostility, 1);
}

TEST(Lesson01Data, RecordRelationsAndShips)
{
    // The nine relation codes form a table of three rows by three teams, with "--" at indexes 0, 4
    // and 8 where a team meets itself. The entry for row r and column c is at 3 * r + c, so "NI"
    // at index 1 is row 0, column 1, while its mirror at index 3 is "AI".
    mExpectCourse({9999,
                   9999,
                   6,
                   6,
                   {"Player Team", "Team 2", "Team 3"},
                   1,
                   {&typeid(tPlayerTeam), &typeid(tTrevaskTeam), &typeid(tPropTeam)},
                   {"--", "NI", "AI", "AI", "--", "AI", "AI", "AI", "--"},
                   -1,
                   55,
                   56,
                   false});
    mExpectShips(0, {{&typeid(tThornby), "V-CA", 0, 4097},
                     {&typeid(tTarnmoor), "V-DD", 0, 4097},
                     {&typeid(tLarkspur), "V-NCL", 0, 4097}});
    // Team 1 uses one class for its three ships, told apart by the second value. Their last value
    // is 1 where the other two teams have 4097, which is 4096 + 1, so they lack the 4096 bit.
    mExpectShips(1, {{&typeid(tTrevask), "N-D6", 6, 1},
                     {&typeid(tTrevask), "N-F5", 6, 1},
                     {&typeid(tTrevask), "N-E4", 6, 1}});
    mExpectShips(2, {{&typeid(tStarBase18), "V-SB", 19, 4097},
                     {&typeid(tPatrolShips), "V-DD+", 3, 4097},
                     {&typeid(tPatrolShips), "V-POL", 4, 4097},
                     {&typeid(tParagon), "V-BCE", 15, 4097}});
}

TEST(Lesson01Data, Map)
{
    // The title line is compared as it stands in the map and is not derived from the lesson's
    // name. Upper and lower case are different marks: 'G' is expected at 13, 7 and 'g' at 13, 29.
    mExpectMap("Lesson01", "// Lesson04b Map", 28, 30,
               {{'G', 13, 7},
                {'V', 13, 8},
                {'Z', 21, 8},
                {'J', 21, 5},
                {'K', 21, 11},
                {'M', 3, 24},
                {'z', 1, 10},
                {'N', 2, 25},
                {'O', 3, 25},
                {'v', 13, 27},
                {'g', 13, 29}});
}
