// Lesson09's data against its course description: the texts given word for word, the step table
// row by row, the record values, relations and the pupil's ship, the one wave and the victory
// numbers, and the map.
#include "Lesson09.h"

#include "LessonChecks.h"
#include "SimulatorChecks.h"

#include <gtest/gtest.h>

using namespace nLessonChecks;
using tLesson = tPlayerTeamInitialState;

// Compares the course's constant tables with a second, handwritten copy of the same values, using
// the shared check helpers. Texts, steps, records and map each have their own test, so a failure
// names the table that moved. No lesson is played here: the tests read data and look steps up, and
// they need no order among themselves. A deliberate change to the course has to be made in both
// places.
TEST(Lesson09Data, Texts)
{
    // 24 is the size of the whole table, while only five texts are spelled out here. A reworded
    // instructor's line such as 12 does not show in this list, but an added or lost text changes
    // the count.
    mExpectTexts(
        24, {
                {0, "Advanced Plasma Torpedoes"},
                {15, "Captain Castell: All right, lets move on.  You'll get a chance to destroy things "
                     "later."},
                {21, "Captain Castell: Good job Pirate.  I believe its time for you to be on your way and "
                     "start earning your keep in the cartel."},
                {22, "Good work, you have passed your course on advance direct fire weapons."},
                {23, "If you want to learn anything you will have to take this course again."},
            });
    mExpectSimulatorTexts(true);
}

TEST(Lesson09Data, StepTable)
{
    // Each row is a step written out as words, in the order its actions are listed. W::Show has a
    // single unconditional branch, hence the leading "else", and it adds the closing "advance"
    // itself. Timer0(3) reads "timer 0 3 kind 4", and Cancel(2) in step 10 reads "timer 2 0.1 kind
    // 5". The second list, which names flags used in conditions, is empty because no step here
    // tests one.
    mExpectSteps<tLesson>(
        {
            {0, "else; text 3; alert 2; timer 0 3 kind 4; advance"},
            {1, "else; text 4; timer 0 3 kind 4; advance"},
            {2, "else; text 5; timer 0 4 kind 4; advance"},
            {3, "else; text 10; timer 1 6 kind 4; advance"},
            {4, "else; text 11; timer 1 7 kind 4; advance"},
            {5, "else; flash PlayerSchem.Weapon1; text 12; timer 1 10 kind 4; advance"},
            {6, "else; text 13; timer 1 9 kind 4; advance"},
            {7, "else; text 14; stop PlayerSchem.Weapon1; timer 1 9 kind 4; advance"},
            {8, "else; text 15; timer 1 4 kind 4; advance"},
            {9, "else; flash PlayerSchem.Weapon3; flash PlayerSchem.Weapon4; text 16; timer 1 12 kind 4; "
                "advance"},
            {10, "else; flash PlayerSchem.Weapon13; timer 2 0.1 kind 5; text 17; timer 1 9 kind 4; advance"},
            {11, "else; text 18; timer 1 9 kind 4; advance"},
            {12, "else; text 19; timer 1 11 kind 4; advance"},
            {13,
             "else; stop PlayerSchem.Weapon3; stop PlayerSchem.Weapon4; stop PlayerSchem.Weapon13; text 20; "
             "timer 1 11 kind 4; advance"},
        },
        {});
    // Step 13 still advances, so the lesson does reach 14 and must find no row there.
    EXPECT_EQ(tLesson::mFindStep(14), nullptr);  // the course ends through the victory state
}

TEST(Lesson09Data, RecordShipsWavesAndVictory)
{
    mExpectSimulatorRecord(10, "WD", "X-TUT4", 22, 23);
    // The flags are written as the plain number 0x21, so a changed flag constant fails here too.
    // The empty list stands for the null pointer and zero count in kSimulatorCourse: no losses
    // bring another wave.
    mExpectSimulator({100.0f, {"V-FF 0,-2 0x21"}, {}, eTargetCount::kKills, 1, 21, 8.0f});
}

TEST(Lesson09Data, Map)
{
    mExpectMap("Lesson09", "// Lesson09 Map", 15, 15, {{'G', 8, 13}});
}
