// Lesson08's data against its course description: the texts given word for word, the step table
// row by row, the record values, relations and the pupil's ship, the wave and the victory numbers,
// the start letter's code and the map.
#include "Lesson08.h"

#include "LessonChecks.h"
#include "SimulatorChecks.h"

#include "Spec/MapCatalogue.h"

#include <gtest/gtest.h>

using namespace nLessonChecks;
using tLesson = tPlayerTeamInitialState;

// Compares the helm course's data with expected values and, unlike the tests of the two weapons
// courses, also runs a piece of mission code, the filling of the map catalogue. The step rows need
// more than flags here, because several conditions are methods of the lesson state, and these are
// matched to short names. Texts 1 and 2 are long and partly the same, so they are checked by their
// shape and not word for word.
TEST(Lesson08Data, Texts)
{
    mExpectTexts(
        26, {
                {0, "Command 190"},
                {3, "V.M.C. Stayport"},
                {4, "Aboard the Stayport KSV-0001"},
                {5, "Aethercorps Simulator"},
                {6, "Amberlow Plain Shipyard Corvath"},
                {7, "Captain Thorne: Lieutenant, when I give an order I expect it to be obeyed"},
                {8, "Captain Thorne: I don't have all day, Lieutenant."},
                {9, "Captain Thorne: [Sigh].  We are all waiting."},
                {10, "Captain Thorne: Lieutenant, make up your mind before I make it up for you - and give "
                     "you a failing grade."},
                {18, "Captain Thorne: C'mon Lieutenant. It doesn't take that long to target a container."},
                {20, "Captain Thorne: Now destroy all three targets."},
                {21, "Captain Thorne: What's keeping you? Most midshipmen enjoy this part of the tutorial."},
                {22, "Captain Thorne: Good!  Aethercorps doesn't approve of mindless destruction, but "
                     "lancers do have their uses."},
                {25, "Lieutenant, you have failed to follow orders.  You must repeat course: Command 190 "
                     "Basic Controls."},
            });
    // A backward search that starts at position 0 can match only there, so this asks whether the
    // briefing begins with its title line.
    EXPECT_EQ(std::string(kMissionTexts[1]).rfind("Command 190: Basic Controls\n", 0), 0u);
    EXPECT_EQ(std::string(kMissionTexts[2]).find('>'), 0u);
    // Text 2 must hold the whole of text 1 straight after the "<" and line break that end the
    // objectives line. The std::string is needed since a literal and a char pointer cannot be
    // added.
    EXPECT_NE(std::string(kMissionTexts[2]).find(std::string("<\n") + kMissionTexts[1]), std::string::npos);
}

TEST(Lesson08Data, StepTable)
{
    // Rows 14 to 16 accept "down or hit" because the hit flag is set at the loss itself and
    // fFirstTargetDown a second later, so a pupil who scores at the last moment is not failed. Row
    // 17 has no "else" and no timer: reached on the hit alone it does nothing, until the
    // first-down timer has it read again and the praise falls due. The empty list is the place for
    // counters, which this lesson does not use.
    mExpectSteps<tLesson>(
        {
            {0, "else; text 4; alert 2; timer 0 3 kind 4; advance"},
            {1, "else; text 5; timer 0 3 kind 4; advance"},
            {2, "else; text 6; timer 0 4 kind 4; advance"},
            {3, "else; text 11; timer 1 11 kind 4; advance"},
            {4, "else; text 12; timer 1 10 kind 4; advance"},
            {5, "else; text 13; timer 1 8 kind 4; advance"},
            {6, "else; text 15; timer 1 12 kind 4; advance"},
            {7, "else; text 16; timer 1 11 kind 4; advance"},
            {8, "else; text 17; timer 1 17 kind 4; advance"},
            {9, "if selected; goto 12; timer 1 1 kind 4; else; text 18; timer 1 7 kind 4; timer 2 1 kind 3; "
                "advance"},
            {10, "if selected; goto 12; timer 1 1 kind 4; if fNagTimerFired; clear fNagTimerFired; advance; "
                 "timer 1 1 kind 4; else; timer 1 1 kind 4"},
            {11, "if selected; goto 12; timer 1 1 kind 4; else; lose"},
            {12, "else; timer 2 0.1 kind 5; text 19; flash PLASMA_FIRE; timer 1 17 kind 4; advance"},
            {13, "if fFirstTargetDown; goto 17; timer 1 1 kind 4; else; text 20; advance; timer 1 17 kind 4"},
            {14,
             "if down or hit; goto 17; timer 1 1 kind 4; else; text 21; timer 1 7 kind 4; timer 2 1 kind 3; "
             "advance"},
            {15,
             "if down or hit; goto 17; timer 1 1 kind 4; if fNagTimerFired; clear fNagTimerFired; advance; "
             "timer 1 1 kind 4; else; timer 1 1 kind 4"},
            {16, "if down or hit; goto 17; timer 1 1 kind 4; else; lose"},
            {17, "if praise due; text 22; set fPraiseShown"},
        },
        {{&tLesson::fNagTimerFired, "fNagTimerFired"},
         {&tLesson::fFirstTargetDown, "fFirstTargetDown"},
         {&tLesson::fPraiseShown, "fPraiseShown"}},
        {},
        {{&tLesson::mContainerSelected, "selected"},
         {&tLesson::mDownOrHit, "down or hit"},
         {&tLesson::mPraiseDue, "praise due"}});
}

TEST(Lesson08Data, RecordShipsWavesAndVictory)
{
    // 24 and 25 are the debriefs; the last 1 repeats the extra argument that Lesson08.cpp passes
    // to mSimulatorCourse.
    mExpectSimulatorRecord(1, "AI", "V-CFF", 24, 25, 1);
    // All three containers come in one wave, so the trigger list is empty. The victory form is
    // kInPlay, where the course ends once no container is in play, not at a number of kills.
    mExpectSimulator({60.0f,
                      {"V-BOX 0,-2 0x1001; V-BOX -1,0 0x1001; V-BOX 1,0 0x1001"},
                      {},
                      eTargetCount::kInPlay,
                      3,
                      23,
                      7.0f});
}

TEST(Lesson08Data, MapAndCatalogue)
{
    mExpectMap("Lesson08b", "// Lesson08b Map", 15, 15, {{'G', 8, 13}});
    tLesson08 mission;
    tMapCatalogue catalogue;
    // Called directly on a fresh mission and catalogue, so the values below come from the
    // catalogue's defaults and this one call.
    mission.mFillCatalogue(catalogue);
    EXPECT_EQ(catalogue.fCatalogueValues['G'], 16);
    // H stands for the letters the mission does not set: its value must stay 0, which shows that
    // the call changed G without touching its neighbour.
    EXPECT_EQ(catalogue.fCatalogueValues['H'], 0);
}
