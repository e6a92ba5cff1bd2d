// Lesson02's data against its course description: the texts given word for word, the step table
// row by row, the record values, relations, ship lists and the map cells the course relies on.
#include "Lesson02.h"

#include "LessonChecks.h"

#include <gtest/gtest.h>

using namespace nLessonChecks;
using tLesson = tPlayerTeamInitialState;

// Holds the Lesson02 data to expectations written out by hand: texts, step table, course record
// with ship lists, and map. The step table comes from tPlayerTeamInitialState::mSteps and is
// compared as one string per step, which makes the order of branches and actions part of the
// check. Course numbers and ship flags are repeated as literals, so an edit to a shared constant
// shows up here too. The tests do not depend on one another.
TEST(Lesson02Data, Texts)
{
    // Only ten of the 49 entries are pinned word for word in this list. It jumps from 0 to 18, and
    // the checks after it deal with the shared starbase texts and the summary.
    mExpectTexts(
        49, {
                {0, "Weapons 380"},
                {18, "Captain Teshal: I will observe and direct the action from Command Center here on "
                     "Starbase 3."},
                {24, "Captain Teshal: Now hold down the shift key and click on the Port bank."},
                {26, "Captain Teshal: Enter the Training Grounds now Lieutenant Commander."},
                {28, "Captain Teshal: Before you take on the freighter, we need to talk about Fusion "
                     "Torpedoes."},
                {34, "Captain Teshal: I'm waiting Lieutenant...and waiting...and waiting..."},
                {39, "Captain Teshal: Please click on the Weapons Officer panel. We don't have all day."},
                {42, "Captain Teshal: Once you have moved 20,000km from the mine, the mine will be armed "
                     "and dangerous."},
                {45, "You have directly violated my orders, Mister.  This lesson is over."},
                {48, "Due to your inability to follow orders, you must retake course Weapons 380. Your "
                     "current grade - fail."},
            });
    // The starbase entries come from a shared macro in the text table, so their check is a shared
    // helper too.
    mExpectStarbase3Texts();
    // With a start position of 0, rfind can match only at the very beginning, so the result is 0
    // when the text opens with ">" and npos otherwise.
    EXPECT_EQ(std::string(kMissionTexts[2]).rfind(">", 0), 0u) << "the summary opens with the topics";
    // Entry 2 ends in the same macro that forms entry 1, so the whole briefing must be found
    // inside it; an edit to just one of them would fail here.
    EXPECT_NE(std::string(kMissionTexts[2]).find(kMissionTexts[1]), std::string::npos) << "then the briefing";
}

TEST(Lesson02Data, StepTable)
{
    // Lists the eight bool members of the lesson state. fMineCount is an integer, so it neither
    // fits this pointer type nor appears in a row.
    const std::vector<std::pair<bool tLesson::*, const char*>> flags = {
        {&tLesson::fTargetHit, "fTargetHit"},     {&tLesson::fFireAllowed, "fFireAllowed"},
        {&tLesson::fKillAllowed, "fKillAllowed"}, {&tLesson::fControlUsed, "fControlUsed"},
        {&tLesson::fInGrounds, "fInGrounds"},     {&tLesson::fTargetDestroyed, "fTargetDestroyed"},
        {&tLesson::fNagDue, "fNagDue"},           {&tLesson::fMineLaid, "fMineLaid"},
    };
    // Actions stand in the order they are listed in the step: step 22 shows its text before it
    // sets fFireAllowed, while step 25 sets fKillAllowed before its text. Timer 3 in row 12 is
    // kTimerProximity and timer 4 in row 27 is kTimerNag. Kind 3 marks the timers given kReminder;
    // the others have kind 4. Row 28 is the one row with two conditions, and their order counts: a
    // used control goes to 30 even when the nag is due as well.
    mExpectSteps<tLesson>(
        {
            {0, "else; text 8; timer 0 3 kind 4; advance"},
            {1, "else; text 9; timer 0 3 kind 4; advance"},
            {2, "else; text 10; timer 0 4 kind 4; advance"},
            {3, "else; text 16; timer 1 7 kind 4; advance"},
            {4, "else; text 17; timer 1 12 kind 4; advance"},
            {5, "else; text 18; timer 1 6 kind 4; advance"},
            {6, "else; text 19; timer 1 12 kind 4; advance"},
            {7, "else; text 20; flash A5_WEAPONS_SELECT; timer 1 7 kind 4; advance"},
            {8, "if fControlUsed; text 21; clear fControlUsed; timer 1 7 kind 4; advance; else; timer 1 1 "
                "kind 4"},
            {9, "else; text 22; timer 1 10 kind 4; advance"},
            {10, "else; text 23; flash PlayerSchem.Weapon1; timer 1 16 kind 4; advance"},
            {11, "if fControlUsed; text 24; flash PlayerSchem.Weapon2; clear fControlUsed; timer 1 5 kind 4; "
                 "advance; else; timer 1 7 kind 4"},
            {12, "if fControlUsed; text 25; clear fControlUsed; goto 13; timer 3 20 kind 4; else; timer 1 1 "
                 "kind 4"},
            {13, "if fInGrounds; goto 16; timer 1 6 kind 4; else; text 26; timer 1 2 kind 3; advance"},
            {14, "if fInGrounds; goto 16; timer 1 6 kind 4; else; text 34; timer 1 1.5 kind 3; advance"},
            {15, "if fInGrounds; goto 16; timer 1 3 kind 4; else; lose"},
            {16, "else; text 27; timer 1 9 kind 4; advance"},
            {17, "else; text 28; timer 1 7 kind 4; advance"},
            {18, "else; text 29; timer 1 17 kind 4; advance"},
            {19, "else; text 30; timer 1 16 kind 4; advance"},
            {20, "else; text 31; timer 1 12 kind 4; advance"},
            {21, "else; timer 1 0.5 kind 4; advance"},
            {22, "else; text 33; set fFireAllowed; timer 1 12 kind 4; advance"},
            {23, "if fTargetHit; text 35; flash A6_FUSION_OVERLOAD; clear fControlUsed; timer 1 14 kind 4; "
                 "advance; else; timer 1 7 kind 4"},
            {24, "if fControlUsed; text 36; clear fControlUsed; timer 1 7 kind 4; advance; else; timer 1 3 "
                 "kind 4"},
            {25, "else; set fKillAllowed; text 37; timer 1 9 kind 4; advance"},
            {26,
             "if fTargetDestroyed; text 38; flash A3_OFFICER_WEAPONS; clear fControlUsed; timer 1 17 kind 4; "
             "advance; else; timer 1 3 kind 4"},
            {27,
             "if fControlUsed; goto 30; timer 1 1 kind 4; else; text 39; timer 1 1 kind 3; timer 4 1 kind 3; "
             "advance"},
            {28, "if fControlUsed; goto 30; timer 1 1 kind 4; if fNagDue; clear fNagDue; timer 1 1 kind 4; "
                 "advance; "
                 "else; timer 1 1 kind 4"},
            {29, "if fControlUsed; goto 30; timer 1 3 kind 4; else; lose"},
            {30, "else; text 40; clear fControlUsed; hook 0; timer 1 7 kind 4; advance"},
            {31, "else; text 41; flash A3_WEAPONS_LAYMINE; timer 1 0.5 kind 3; advance"},
            {32, "if fMineLaid; stop A3_WEAPONS_LAYMINE; text 43; timer 1 1 kind 3; advance; else; hook 0; "
                 "timer 1 2 kind 4"},
            {33, "else; text 42; timer 1 7 kind 4; advance"},
            {34, "else; text 46; win"},
        },
        flags);
    EXPECT_FLOAT_EQ(tLesson::kSpeechGap, 0.2f);
    EXPECT_FLOAT_EQ(tLesson::kVoicePoll, 1.0f);
    // Rows 30 and 32 carry only the number: row 30 asks for the starting stock, and row 32 asks
    // again until a mine is laid.
    EXPECT_EQ(tLesson::kHookQueryMines, 0) << "hook 0 asks for the pupil's mines";
}

TEST(Lesson02Data, RecordRelationsAndShips)
{
    // Covers the record's plain values, team names, classes and relations. The two factory
    // pointers at its end are not among the expected values, and the ship lists have their own
    // checks below. In the relations, "WD" at index 1 is row 0, column 1; its mirror at index 3 is
    // "AI".
    mExpectCourse({0,
                   99,
                   0x7FFF,
                   4,
                   {"Team 1", "Team 2", "Team 3"},
                   0x3DFFFF,
                   {&typeid(tPlayerTeam), &typeid(tTargetTeam), &typeid(tPropTeam)},
                   {"--", "WD", "AI", "AI", "--", "AI", "AI", "AI", "--"},
                   -1,
                   47,
                   48,
                   true});
    // 4097 is the literal value expected for kShipFlagsFleet, which the lesson uses for each of
    // its ships.
    mExpectShips(0, {{&typeid(tPlayerTeamShip), "V-DD", 0, 4097}});
    mExpectShips(1, {{&typeid(tTargetTeamShip), "V-FSPH", 6, 4097}});
    mExpectShips(2, {{&typeid(tStarBase3), "V-SB", 19, 4097},
                     {&typeid(tPatrolShips), "V-NCL", 2, 4097},
                     {&typeid(tVisitorShip), "V-CA", 15, 4097},
                     {&typeid(tParagon), "V-BCE", 18, 4097}});
}

TEST(Lesson02Data, Map)
{
    // The patrol route in Lesson02.cpp depends on this map: its six points average to 9, 7, the
    // cell of 'Z', so moving that mark means moving the route. A letter may occur more than once,
    // as 'A' does at 21, 18 and 14, 24, which is why the cells are a list and not a lookup by
    // letter. Case matters as well: 'a' at 7, 18 and 'A' at 21, 18 lie seven columns to either
    // side of 'M' at 14, 18.
    mExpectMap("Lesson02", "// Lesson02 Map", 28, 25,
               {{'G', 12, 7},
                {'M', 14, 18},
                {'I', 13, 6},
                {'Z', 9, 7},
                {'V', 28, 15},
                {'v', 10, 8},
                {'Y', 8, 8},
                {'H', 8, 5},
                {'z', 1, 10},
                {'g', 14, 19},
                {'m', 28, 18},
                {'a', 7, 18},
                {'A', 21, 18},
                {'A', 14, 24},
                {'*', 14, 13}});
}
