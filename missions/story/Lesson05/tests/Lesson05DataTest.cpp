// Lesson05's data against its course description: the texts given word for word, the step table
// row by row, the record values, relations and the pupil's ship, the waves and the victory numbers,
// and the map.
#include "Lesson05.h"

#include "LessonChecks.h"
#include "SimulatorChecks.h"

#include <gtest/gtest.h>

using namespace nLessonChecks;
using tLesson = tPlayerTeamInitialState;

// Holds the course to literal copies of its data, so an intended change has to be repeated here.
// Helpers shared with other lessons check the texts and steps, and a second set made for simulator
// courses checks the record, waves and victory numbers. The tests are independent of each other.
// The sampled texts are expected exactly as written, spacing and wording included, so a change of
// a single character in one of them needs the same change in this list.
TEST(Lesson05Data, Texts)
{
    mExpectTexts(29,
                 {
                     {0, "Advanced Lancers"},
                     {12, "Captain Castell: Select the Lancer X bank by clicking on it."},
                     {14, "Captain Castell: Target and destroy the cargo containers in your path using your "
                          "Lancer X."},
                     {15, "Captain Castell: That was simple enough."},
                     {18, "Captain Castell: I have created a simulated pseudo-fighter of Pardan design.  Use "
                          "your Lancer G2s to destroy it."},
                     {22, "Captain Castell: Good.  Finish her off."},
                     {27, "Congratulations you have complete your course on advanced lancers."},
                     {28, "If you want to learn anything you will have to take this course again."},
                 });
    // Texts 1 to 9 come from shared macros and do not appear in the list above, so they are left
    // to this helper.
    mExpectSimulatorTexts(true);
}

TEST(Lesson05Data, StepTable)
{
    // The rows show what the step words expand to. Show ends in "advance", while the waiting steps
    // 8, 13, 17 and 19 print "goto" and repeat on a timer of 3. Cancel(2) in step 10 appears as
    // timer 2 with 0.1 and kind 5, not as a word of its own. The last two arguments give the
    // printed names of the flag and the counter, which are listed apart because their member types
    // differ.
    mExpectSteps<tLesson>(
        {
            {0, "else; text 3; alert 2; timer 0 3 kind 4; advance"},
            {1, "else; text 4; timer 0 3 kind 4; advance"},
            {2, "else; text 5; timer 0 4 kind 4; advance"},
            {3, "else; text 10; timer 1 12 kind 4; advance"},
            {4, "else; text 11; timer 1 8 kind 4; advance"},
            {5, "else; flash PlayerSchem.Weapon12; text 12; timer 1 3 kind 4; advance"},
            {6, "else; text 13; stop PlayerSchem.Weapon12; timer 1 14 kind 4; advance"},
            {7, "else; text 14; timer 1 5 kind 4; advance"},
            {8, "if fKills reached 2; goto 9; timer 1 3 kind 4; else; timer 1 3 kind 4"},
            {9, "else; text 15; timer 1 3 kind 4; advance"},
            {10, "else; flash PlayerSchem.Weapon13; timer 2 0.1 kind 5; text 16; timer 1 7 kind 4; advance"},
            {11, "else; text 17; timer 1 12 kind 4; advance"},
            {12, "else; text 18; timer 1 9 kind 4; advance"},
            {13, "if fKills reached 3; goto 14; timer 1 3 kind 4; else; timer 1 3 kind 4"},
            {14, "else; stop PlayerSchem.Weapon13; flash PlayerSchem.Weapon1; text 19; timer 1 14 kind 4; "
                 "advance"},
            {15, "else; text 20; timer 1 15 kind 4; advance"},
            {16, "else; text 21; timer 1 8 kind 4; advance"},
            {17,
             "if fTargetHit; goto 18; stop PlayerSchem.Weapon1; timer 1 3 kind 4; else; timer 1 3 kind 4"},
            {18, "else; text 22; timer 1 4 kind 4; advance"},
            {19, "if fKills reached 4; goto 20; timer 1 3 kind 4; else; timer 1 3 kind 4"},
            {20, "else; flash PlayerSchem.Weapon3; flash PlayerSchem.Weapon4; text 23; timer 1 15 kind 4; "
                 "advance"},
            {21, "else; text 24; timer 1 10 kind 4; advance"},
            {22,
             "else; text 25; stop PlayerSchem.Weapon3; stop PlayerSchem.Weapon4; timer 1 11 kind 4; advance"},
        },
        {{&tLesson::fTargetHit, "fTargetHit"}}, {{&tLesson::fKills, "fKills"}});
    // Step 22 still sets a timer and advances, so the lesson does reach number 23 and has to find
    // no step there.
    EXPECT_EQ(tLesson::mFindStep(23), nullptr);  // the course ends through the victory state
}

TEST(Lesson05Data, RecordShipsWavesAndVictory)
{
    mExpectSimulatorRecord(8, "AI", "X-TUT2", 27, 28);
    // Each string is one wave, with its targets separated by semicolons and written as name,
    // offset and flags in hexadecimal. In 0x21 and 0x11 the higher digit is the group, 2 or 1. The
    // order of the strings gives the wave indexes that the triggers below use, so { 3, 2, 15.0f }
    // refers to "X-TUT5".
    mExpectSimulator(
        {45.0f,
         {"N-BOX 0,-2 0x21; N-BOX 0,-2 0x11", "D-INT 0,-2 0x11", "X-TUT5 0,-2 0x11", "V-FF 0,-2 0x11"},
         {{2, 1, 15.0f}, {3, 2, 15.0f}, {4, 3, 10.0f}},
         eTargetCount::kKills,
         5,
         26,
         9.0f});
}

TEST(Lesson05Data, Map)
{
    // Only the cell 'G' is checked by position; other changes to the map's contents are not listed
    // here.
    mExpectMap("Lesson05", "// Lesson05 Map", 15, 15, {{'G', 8, 13}});
}
