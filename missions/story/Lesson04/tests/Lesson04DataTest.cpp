// Lesson04's data against its course description: the texts given word for word, the step table
// row by row, the record values, relations, ship lists and the map cells the course relies on.
#include "Lesson04.h"

#include "LessonChecks.h"

#include <gtest/gtest.h>

using namespace nLessonChecks;
using tLesson = tPlayerTeamInitialState;

// Compares the lesson's compiled data with literal copies of the expected values, so an intended
// change to the lesson has to be made here as well. The tests pass their expectations to shared
// helpers: texts by index, steps as printed lines, the record and ships by position, map cells by
// coordinates. They share no state and can run in any order. Only some texts are sampled, and
// their double spaces, as in text 18, are part of the expected wording.
TEST(Lesson04Data, Texts)
{
    mExpectTexts(44,
                 {
                     {0, "Weapons Advanced 480"},
                     {18, "Captain Teshal: Let's start! Go to Red Alert and move inside the Training "
                          "Grounds.  Speed, Captain's discretion."},
                     {27, "Captain Teshal: Proper use of ECM can effectively raise the range that an enemy "
                          "is firing from."},
                     {31, "Captain Teshal: Now let's talk about High Energy Turns. Disengage Erratic "
                          "Maneuvers."},
                     {34, "Captain Teshal: At your discretion you may attempt a reversing High Energy Turn."},
                     {38, "Captain Teshal: A good clean fight.  Well done."},
                     {40, "You have directly violated my orders Mister.  This lesson is over."},
                 });
    // Indexes 3 to 15 come from a shared macro and are absent from the list above, so they are
    // left to this helper.
    mExpectStarbase3Texts();
}

TEST(Lesson04Data, StepTable)
{
    // A pointer to member carries no name at run time, so each flag is paired with the word that
    // the rows below use for it. A row that tests or clears another flag needs an entry here.
    const std::vector<std::pair<bool tLesson::*, const char*>> flags = {
        {&tLesson::fControlUsed, "fControlUsed"},
        {&tLesson::fClearVictor, "fClearVictor"},
    };
    // A row with only "else" acts unconditionally. A row with "if" waits: while fControlUsed is
    // false, step 8 sets timer 1 to 7 and does not advance; once it is true, the step shows text
    // 21, clears the flag and moves on. The clearing matters because step 11 waits on the same
    // flag and would otherwise pass at once. The timers before step 8 add up to 10 + 74 = 84. Step
    // 27 sets no timer and does not advance, since it wins the course.
    mExpectSteps<tLesson>(
        {
            {0, "else; text 8; timer 0 3 kind 4; advance"},
            {1, "else; text 9; timer 0 3 kind 4; advance"},
            {2, "else; text 10; timer 0 4 kind 4; advance"},
            {3, "else; text 16; timer 1 7 kind 4; advance"},
            {4, "else; text 17; timer 1 16 kind 4; advance"},
            {5, "else; text 18; timer 1 6 kind 4; advance"},
            {6, "else; text 19; timer 1 23 kind 4; advance"},
            {7, "else; text 20; flash A5_SHIELD_SELECTER; timer 1 22 kind 4; advance"},
            {8, "if fControlUsed; stop A5_SHIELD_SELECTER; text 21; clear fControlUsed; timer 1 11 kind 4; "
                "advance; "
                "else; timer 1 7 kind 4"},
            {9, "else; text 22; timer 1 14 kind 4; advance"},
            {10, "else; text 23; flash PlayerSchem.Sensors; timer 1 16 kind 4; advance"},
            {11, "if fControlUsed; text 24; clear fControlUsed; timer 1 14 kind 4; advance; else; timer 1 7 "
                 "kind 4"},
            {12, "else; text 25; timer 1 10 kind 4; advance"},
            {13, "else; text 26; timer 1 21 kind 4; advance"},
            {14, "else; text 27; timer 1 6 kind 4; advance"},
            {15, "else; flash A3_HELM_ERRATIC; text 28; timer 1 10 kind 4; advance"},
            {16, "if fControlUsed; text 29; timer 1 11 kind 4; advance; else; timer 1 7 kind 4"},
            {17, "else; text 30; timer 1 22 kind 4; advance"},
            {18, "else; text 31; hook 0; timer 1 7 kind 4; advance"},
            {19, "else; text 32; timer 1 10 kind 4; advance"},
            {20, "else; text 33; timer 1 21 kind 4; advance"},
            {21, "else; flash A3_HELM_180_HET; text 34; timer 1 10 kind 4; advance"},
            {22, "else; stop A3_HELM_180_HET; flash A3_HELM_EMERGENCY; text 35; clear fControlUsed; "
                 "timer 1 15 kind 4; advance"},
            {23, "else; stop A3_HELM_EMERGENCY; text 36; timer 1 14 kind 4; advance"},
            {24, "else; text 37; timer 1 11 kind 4; advance"},
            {25, "else; hook 1; timer 1 7 kind 4; advance"},
            {26, "if fClearVictor; text 38; hook 2; clear fControlUsed; timer 1 7 kind 4; advance; else; "
                 "timer 1 3 kind 4"},
            {27, "else; text 39; win"},
        },
        flags);
    EXPECT_FLOAT_EQ(tLesson::kSpeechGap, 0.5f);
    EXPECT_FLOAT_EQ(tLesson::kVoicePoll, 1.0f);
    // Hook 0 moves the sparring ship, 1 starts the mock battle, 2 ends it.
    EXPECT_EQ(tLesson::kHookSparringMove, 0);
    // The step rows print hooks as bare numbers, such as hook 1 in step 25, so renumbering a
    // constant means changing its row as well.
    EXPECT_EQ(tLesson::kHookMockBattle, 1);
    EXPECT_EQ(tLesson::kHookBattleOver, 2);
}

TEST(Lesson04Data, RecordRelationsAndShips)
{
    // The nine relation entries form a 3 by 3 grid, one row for each team, with the entry for row
    // r and column c at 3r + c. The "--" entries at 0, 4 and 8 are therefore each team against
    // itself. 42 and 43 are the indexes of the two debriefs.
    mExpectCourse({9999,
                   9999,
                   6,
                   5,
                   {"Player Team", "Team 2", "Team 3"},
                   1,
                   {&typeid(tPlayerTeam), &typeid(tPellworthTeam), &typeid(tPropTeam)},
                   {"--", "AI", "AI", "AI", "--", "AI", "AI", "AI", "--"},
                   -1,
                   42,
                   43,
                   false});
    // The first argument is the team's index from 0, in the order of the team names and types in
    // the record above.
    mExpectShips(0, {{&typeid(tPlayerTeamShip), "V-DD", 0, 4097}});
    mExpectShips(1, {{&typeid(tPellworth), "V-NCL", 2, 4097}});
    mExpectShips(2, {{&typeid(tStarBase3), "V-SB", 19, 4097},
                     {&typeid(tPatrolShips), "V-CA", 3, 4097},
                     {&typeid(tParagon), "V-BCE", 15, 4097}});
}

TEST(Lesson04Data, Map)
{
    // Letter case matters: 'A' and 'a' are different cells, and 'A' is expected in two places. The
    // cell 'm' at 28 equals the first map size, which fits coordinates that count from 1.
    mExpectMap("Lesson04", "// Lesson04 Map", 28, 25,
               {{'G', 12, 7},
                {'I', 8, 22},
                {'J', 6, 6},
                {'Z', 9, 7},
                {'V', 8, 8},
                {'g', 14, 18},
                {'A', 14, 13},
                {'a', 7, 18},
                {'A', 21, 18},
                {'*', 14, 24},
                {'j', 8, 3},
                {'H', 8, 5},
                {'z', 1, 10},
                {'i', 13, 19},
                {'m', 28, 18}});
}
