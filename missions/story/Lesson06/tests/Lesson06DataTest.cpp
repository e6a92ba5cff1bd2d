// Lesson06's data against its course description: the texts given word for word, the step table
// row by row, the record values, relations and the pupil's ship, the waves and the victory numbers,
// and the map.
#include "Lesson06.h"

#include "LessonChecks.h"
#include "SimulatorChecks.h"

#include <gtest/gtest.h>

using namespace nLessonChecks;
using tLesson = tPlayerTeamInitialState;

// Holds the lesson's built-in data against expected values written out by hand. Four independent
// tests cover the texts by index, the step table as one line of words per step, the record with
// its waves and victory numbers, and the map. Each passes its literals to helpers from the shared
// check headers, so an intended change to the lesson's data needs the same change here.
TEST(Lesson06Data, Texts)
{
    // The first argument is the size of the whole table, while the list names chosen indices only:
    // 10 to 17 have no expected wording here, so rewording them leaves this list as it is.
    mExpectTexts(
        26, {
                {0, "Advanced Direct Fire"},
                {18, "Captain Castell: You may also overload the heavy disruptor for optimal damage at "
                     "close range."},
                {19, "Captain Castell: Destroy the cargo containers I have created using your heavy "
                     "disruptors."},
                {22, "Captain Castell: All right Pirate, use all your weapons to destroy the enemy frigate "
                     "that has just appeared."},
                {23, "Captain Castell: That will do it for today.  Tomorrow is your last lesson.   The "
                     "topic, advanced plasma torpedoes."},
                {24, "Good work, you have passed your course on advance direct fire weapons."},
                {25, "If you want to learn anything you will have to take this course again."},
            });
    // True goes with a table that takes its remarks 6 to 9 from the shared macro; Lesson07 writes
    // its own remarks, passes false and lists them itself.
    mExpectSimulatorTexts(true);
}

TEST(Lesson06Data, StepTable)
{
    // A row gives the conditions in order, then the "else" actions. Rows 9 and 14 wait by setting
    // timer 1 to 3 again without an advance: row 9 lets go at one kill, the fighter, and row 14 at
    // three, the fighter and two boxes. The two lists at the end tie flag and counter members to
    // the names used in the rows.
    mExpectSteps<tLesson>(
        {
            {0, "else; text 3; alert 2; timer 0 3 kind 4; advance"},
            {1, "else; text 4; timer 0 3 kind 4; advance"},
            {2, "else; text 5; timer 0 4 kind 4; advance"},
            {3, "else; text 10; timer 1 7 kind 4; advance"},
            {4, "else; text 11; timer 1 9 kind 4; advance"},
            {5, "else; flash PlayerSchem.Weapon4; text 12; timer 1 11 kind 4; advance"},
            {6, "else; text 13; timer 1 8 kind 4; advance"},
            {7, "else; text 14; timer 1 10 kind 4; advance"},
            {8, "else; text 15; stop PlayerSchem.Weapon4; timer 1 9 kind 4; advance"},
            {9, "if fKills reached 1; goto 10; timer 1 3 kind 4; else; timer 1 3 kind 4"},
            {10, "else; flash PlayerSchem.Weapon3; text 16; timer 1 9 kind 4; advance"},
            {11, "else; timer 2 0.1 kind 5; text 17; timer 1 11 kind 4; advance"},
            {12, "else; text 18; timer 1 5 kind 4; advance"},
            {13, "else; text 19; stop PlayerSchem.Weapon3; timer 1 15 kind 4; advance"},
            {14, "if fKills reached 3; goto 15; timer 1 3 kind 4; else; timer 1 3 kind 4"},
            {15, "else; flash PlayerSchem.Weapon1; text 20; timer 1 11 kind 4; advance"},
            {16, "else; text 21; timer 1 6 kind 4; advance"},
            {17, "else; text 22; stop PlayerSchem.Weapon1; timer 1 4 kind 4; advance"},
            {18, "if fTargetHit; goto 19; timer 1 3 kind 4; else; timer 1 3 kind 4"},
        },
        {{&tLesson::fTargetHit, "fTargetHit"}}, {{&tLesson::fKills, "fKills"}});
    // Row 18 goes to 19 once the target is hit, so the lookup there must give null.
    EXPECT_EQ(tLesson::mFindStep(19), nullptr);  // the course ends through the victory state
}

TEST(Lesson06Data, RecordShipsWavesAndVictory)
{
    mExpectSimulatorRecord(9, "WD", "X-TUT3", 24, 25);
    // The kill count follows from the waves: 1 fighter, 2 boxes and 1 frigate make 4. The triggers
    // use the same running total, so the third loss, the last box, brings wave 2, counted from 0.
    // Text 23 is the closing text.
    mExpectSimulator(
        {55.0f,
         {"J-INT 0,-2 0x21", "N-BOX 0,-2 0x11; N-BOX -2,0 0x11", "V-FF 0,-2 0x11", "V-FF 0,-2 0x11"},
         {{1, 1, 25.0f}, {3, 2, 15.0f}, {4, 3, 10.0f}},
         eTargetCount::kKills,
         4,
         23,
         8.0f});
}

TEST(Lesson06Data, Map)
{
    mExpectMap("Lesson06", "// Lesson06 Map", 15, 15, {{'G', 8, 13}});
}
