// Lesson07's data against its course description: the texts given word for word, the step table
// row by row, the record values, relations and the pupil's ship, the waves and the victory numbers,
// and the map.
#include "Lesson07.h"

#include "LessonChecks.h"
#include "SimulatorChecks.h"

#include <gtest/gtest.h>

using namespace nLessonChecks;
using tLesson = tPlayerTeamInitialState;

// Pins down the lesson's texts, step order, record, waves and map, so that a slip in one of the
// tables fails a test instead of showing up in play. The expected values are typed out again
// rather than taken from the lesson's constants, since a comparison with the same constants would
// pass whatever they held. The tests share no state and can run in any order.
TEST(Lesson07Data, Texts)
{
    // Odd spellings, double spaces and the tab in text 7 are part of the expected wording, so
    // tidying them in the table alone breaks the match.
    mExpectTexts(
        32, {
                {0, "Unique Weapons Training"},
                {6, "Captain Castell: Whats the matter, Captain?  Bad hair day?"},
                {7, "Captain Castell:\tHow are we going to make a Pirate of you when you don't even listen?"},
                {8, "Captain Castell: I'm waiting."},
                {9, "Captain Castell: You may have all day but, I don't!"},
                {10, "Captain Castell: Greetings young Captain."},
                {15, "Captain Castell: Let's test it out.  Go to the energy panel."},
                {18, "Captain Castell: All right stop your engine doubling now by clicking on the 2x "
                     "button again."},
                {19, "Captain Castell: Lets move on."},
                {29, "Captain Castell: Well done today.  Next you will learn about the new Lancer types that "
                     "have begun to appear on the market."},
                {30, "Good work, you have passed today's course on unique weapons and Engine Doubling."},
                {31, "If you want to learn anything you will have to take this course again."},
            });
    // False because this course writes its own remarks 6 to 9, which the list above spells out.
    mExpectSimulatorTexts(false);
}

TEST(Lesson07Data, StepTable)
{
    // Rows 9 to 11 are the reminder path: 9 shows text 6 or 7 and starts timer 2, 10 looks again
    // every second, and 11 loses unless the action has come by then. All three go to 12 on
    // success, where "timer 2 0.1 kind 5" is how Cancel(2) reads, so the nag timer does not
    // outlive the wait. Row 21 waits for the frigate and row 26 for the second box, the third
    // loss. An empty Show, as in row 27, leaves just "else; advance".
    mExpectSteps<tLesson>(
        {
            {0, "else; text 3; alert 2; timer 0 3 kind 4; advance"},
            {1, "else; text 4; timer 0 3 kind 4; advance"},
            {2, "else; text 5; timer 0 4 kind 4; advance"},
            {3, "else; text 10; timer 1 2 kind 4; advance"},
            {4, "else; text 11; timer 1 14 kind 4; advance"},
            {5, "else; text 12; timer 1 7 kind 4; advance"},
            {6, "else; text 13; timer 1 11 kind 4; advance"},
            {7, "else; text 14; timer 1 9 kind 4; advance"},
            {8, "else; text 15; flash A3_OFFICER_ENERGY; timer 1 8 kind 4; advance"},
            {9, "if fActionDone; clear fActionDone; goto 12; timer 1 1 kind 4; "
                "else; text 6 to 7; timer 1 7 kind 4; timer 2 1 kind 3; advance"},
            {10,
             "if fActionDone; clear fActionDone; goto 12; timer 1 1 kind 4; "
             "if fNagTimerFired; clear fNagTimerFired; advance; timer 1 1 kind 4; else; timer 1 1 kind 4"},
            {11, "if fActionDone; goto 12; timer 1 1 kind 4; else; lose"},
            {12, "else; timer 2 0.1 kind 5; text 16; flash PLASMA_FIRE; timer 1 12 kind 4; advance"},
            {13, "else; text 17; timer 1 6 kind 4; advance"},
            {14, "else; text 18; timer 1 5 kind 4; advance"},
            {15, "else; text 19; timer 1 3 kind 4; advance"},
            {16, "else; text 20; timer 1 7 kind 4; advance"},
            {17, "else; text 21; timer 1 7 kind 4; advance"},
            {18, "else; text 22; timer 1 12 kind 4; advance"},
            {19, "else; text 23; timer 1 12 kind 4; advance"},
            {20, "else; text 24; timer 1 8 kind 4; advance"},
            {21, "if fFirstTargetDown; goto 22; timer 1 3 kind 4; else; timer 1 3 kind 4"},
            {22, "else; text 25; timer 1 16 kind 4; advance"},
            {23, "else; text 26; timer 1 7 kind 4; advance"},
            {24, "else; text 27; timer 1 10 kind 4; advance"},
            {25, "else; text 28; timer 1 7 kind 4; advance"},
            {26, "if fThirdTargetDown; goto 27; timer 1 3 kind 4; else; timer 1 3 kind 4"},
            {27, "else; advance"},
        },
        {{&tLesson::fActionDone, "fActionDone"},
         {&tLesson::fNagTimerFired, "fNagTimerFired"},
         {&tLesson::fFirstTargetDown, "fFirstTargetDown"},
         {&tLesson::fThirdTargetDown, "fThirdTargetDown"}});
    // Row 27 advances to 28 and sets no timer, so the table must end there; the victory state
    // closes the course.
    EXPECT_EQ(tLesson::mFindStep(28), nullptr);
}

TEST(Lesson07Data, RecordShipsWavesAndVictory)
{
    // These repeat the arguments Lesson07.cpp gives to mSimulatorCourse; 30 and 31 are the
    // debriefs' text indices.
    mExpectSimulatorRecord(7, "AI", "X-TUT1", 30, 31);
    // Each string is one wave, with its ships parted by semicolons: class, position, then the
    // flags, where 0x1001 is how kShipFlagsFleet prints. The single trigger reads as first loss,
    // wave 1, and the count of 3 takes in both waves.
    mExpectSimulator({130.0f,
                      {"V-FF 0,-2 0x1001", "N-BOX 0,-2 0x1001; N-BOX -2,-2 0x1001"},
                      {{1, 1, 20.0f}},
                      eTargetCount::kKills,
                      3,
                      29,
                      7.0f});
}

TEST(Lesson07Data, Map)
{
    // G at 8, 13 is the one letter expected here, the same place as in Lesson06 and Lesson08.
    mExpectMap("Lesson07", "// Lesson07 Map", 15, 15, {{'G', 8, 13}});
}
