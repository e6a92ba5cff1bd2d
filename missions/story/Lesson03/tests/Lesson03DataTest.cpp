// Lesson03's data against its course description: the texts given word for word, the step table
// row by row, the record values, relations, ship lists and the map cells the course relies on.
#include "Lesson03.h"

#include "LessonChecks.h"

#include <gtest/gtest.h>

using namespace nLessonChecks;
using tLesson = tPlayerTeamInitialState;

// Pins the lesson's data to values written out a second time by hand, so an unintended change in
// the texts, steps, record or map shows up as a difference. Each test hands its expected values to
// a shared checker: texts by index, step rows as readable strings, ships by team and map letters
// by cell. The tests do not play the lesson; the event handlers are not called here. A deliberate
// change to the data has to be made in both places.
TEST(Lesson03Data, Texts)
{
    mExpectTexts(
        49, {
                {0, "Science 310"},
                {3, "Tiverton"},
                {4, "V.M.C. Kestrow"},
                {5, "Corvath"},
                {6, "Dry Dock"},
                {7, "Aboard the Tiverton KSV-600"},
                {8, "Amberlow Plain Shipyard - Fleet Training Course"},
                {9, "In Orbit, Corvath"},
                {10, "Captain Thorne: Lieutenant Commander, that was a direct order."},
                {11, "Captain Thorne: Lieutenant Commander?"},
                {12, "Captain Thorne: Should we all wait for you?"},
                {14, "Captain Thorne: Lieutenant Commander, was that order clearly received? Or will you "
                     "be needing the Universal Translator?"},
                {22, "Captain Thorne: In this course I have placed five standard Velmari cargo boxes. Do "
                     "not destroy these containers."},
                {23, "Captain Thorne: The Science Officer Panel icon is now blinking.  Call up the "
                     "Science officer panel."},
                {27, "Captain Thorne: Please activate the probe now, Lieutenant Commander."},
                {31, "Science: Deep Scan complete.  This conatainer holds nothing of interest."},
                {32, "Science: Deep Scan Complete.  This container holds Starship repair parts."},
                {36, "Captain Thorne: Well done.  Now, we shall discuss transporter mines."},
                {48, "Science Officer: Beginning Scan..."},
            });
}

TEST(Lesson03Data, StepTable)
{
    // A member pointer carries no name at run time, so these pairs supply the names that appear in
    // the expected rows. The list holds the flags the step table uses; fHolding, fScanning and
    // fPartsFound are absent because handlers alone read them. A new flag in the table needs an
    // entry here.
    const std::vector<std::pair<bool tLesson::*, const char*>> flags = {
        {&tLesson::fFireAllowed, "fFireAllowed"},
        {&tLesson::fProbeOnBox, "fProbeOnBox"},
        {&tLesson::fTransferDone, "fTransferDone"},
        {&tLesson::fNagDue, "fNagDue"},
    };
    // Counters have a list of their own because a pointer to a std::int32_t member is a different
    // type from a pointer to a bool member.
    const std::vector<std::pair<std::int32_t tLesson::*, const char*>> counters = {
        {&tLesson::fControlCount, "fControlCount"},
    };
    // Each string spells out one row of the table. W::Always appears as "else", and a Show row
    // ends in "advance" although the table does not write it. Timers read as number, time and
    // kind: W::Timer(kTimerNag, 0.1f, kTimerCancel) in step 15 becomes "timer 3 0.1 kind 5", and a
    // reminder has kind 3. Rows 22, 33 and 34 have neither timer nor advance, which pins the steps
    // that wait for a handler.
    mExpectSteps<tLesson>(
        {
            {0, "else; hook 0; text 7; timer 0 3 kind 4; advance"},
            {1, "else; text 8; timer 0 3 kind 4; advance"},
            {2, "else; text 9; timer 0 4 kind 4; advance"},
            {3, "else; text 15; timer 1 10 kind 4; advance"},
            {4, "else; text 16; timer 1 6 kind 4; advance"},
            {5, "else; text 17; timer 1 9 kind 4; advance"},
            {6, "else; text 20; timer 1 17 kind 4; advance"},
            {7, "else; text 21; timer 1 13 kind 4; advance"},
            {8, "else; text 18; timer 1 15 kind 4; advance"},
            {9, "else; text 19; timer 1 8 kind 4; advance"},
            {10, "else; text 22; timer 1 7 kind 4; advance"},
            {11, "else; text 23; flash A3_OFFICER_SCIENCE; timer 1 11 kind 4; advance"},
            {12, "if fControlCount is 1; goto 15; timer 1 4 kind 4; else; text 24; timer 3 1 kind 3; "
                 "timer 1 11 kind 4; advance"},
            {13,
             "if fControlCount is 1; goto 15; timer 1 1 kind 4; if fNagDue; clear fNagDue; timer 1 1 kind 4; "
             "advance; else; timer 1 1 kind 4"},
            {14, "if fControlCount is 1; goto 15; timer 1 1 kind 4; else; lose"},
            {15, "else; timer 3 0.1 kind 5; text 25; timer 1 19 kind 4; advance"},
            {16, "else; text 26; flash A3_SCIENCE_PROBE_FIRE; timer 1 16 kind 4; advance"},
            {17,
             "if fProbeOnBox; goto 20; timer 1 1 kind 4; else; text 27; timer 1 1 kind 4; timer 3 1 kind 3; "
             "advance"},
            {18, "if fProbeOnBox; goto 20; timer 1 1 kind 4; if fNagDue; clear fNagDue; timer 1 1 kind 4; "
                 "advance; "
                 "else; timer 1 1 kind 4"},
            {19, "if fProbeOnBox; goto 20; timer 1 1 kind 4; else; lose"},
            {20, "else; timer 3 0.1 kind 5; stop A3_SCIENCE_PROBE_FIRE; text 28; timer 1 13 kind 4; advance"},
            {21, "else; text 29; timer 1 20 kind 4; advance"},
            {22, "else; text 30"},
            {23, "else; text 33; flash PlayerSchem.Transporter; timer 1 13 kind 4; advance"},
            {24, "else; text 34; timer 1 1.3 kind 3; advance"},
            {25, "if fTransferDone; goto 28; timer 1 4 kind 4; else; text 35; timer 1 7 kind 4; advance"},
            {26, "if fTransferDone; goto 28; timer 1 1 kind 4; else; timer 1 1 kind 4; advance"},
            {27, "if fTransferDone; goto 28; timer 1 1 kind 4; else; timer 1 1 kind 4"},
            {28, "else; text 36; timer 1 4 kind 4; advance"},
            {29, "else; text 37; flash TRANSPORT_BOMB; timer 1 14 kind 4; advance"},
            {30, "else; text 38; timer 1 6 kind 4; advance"},
            {31, "else; stop TRANSPORT_BOMB; text 39; timer 1 7 kind 4; advance"},
            {32, "else; text 40; flash PlayerSchem.Tractor; timer 1 13 kind 4; advance"},
            {33, "else; text 41"},
            {34, "else; text 42; set fFireAllowed"},
            {35, "else; text 45; win"},
        },
        flags, counters);
    // These constants do not appear in the rows, so they are checked one by one. The EXPECT forms
    // let the remaining checks run after a failure.
    EXPECT_FLOAT_EQ(tLesson::kSpeechGap, 1.0f);
    EXPECT_FLOAT_EQ(tLesson::kVoicePoll, 2.0f);
    EXPECT_EQ(tLesson::kHookScienceStores, 0) << "hook 0 sets the science stores 49 and 50";
}

TEST(Lesson03Data, RecordRelationsAndShips)
{
    // Covers the plain values of the record. The ship lists are compared separately below, and the
    // two factory functions are not part of this comparison.
    mExpectCourse({9999,
                   9999,
                   6,
                   3,
                   {"Team 1", "Team 2", "Team 3"},
                   0x3DFFFF,
                   {&typeid(tPlayerTeam), &typeid(tTargetTeam), &typeid(tPropTeam)},
                   {"--", "WD", "AI", "AI", "--", "AI", "AI", "AI", "--"},
                   0,
                   46,
                   47,
                   true});
    // The first argument is the team's place in the record, counted from 0. The flags are written
    // as the number 4097 and not as kShipFlagsFleet, so a change to that constant shows up here
    // too.
    mExpectShips(0, {{&typeid(tPlayerTeamShip), "V-FF", 0, 4097}});
    // The order matters: the lesson's loops take the first five ships of this team as the boxes,
    // and the fifth is the one with the spare parts.
    mExpectShips(1, {{&typeid(tTargetTeamShip), "V-BOX", 3, 4097},
                     {&typeid(tTargetTeamShip), "V-BOX", 4, 4097},
                     {&typeid(tTargetTeamShip), "V-BOX", 5, 4097},
                     {&typeid(tTargetTeamShip), "V-BOX", 6, 4097},
                     {&typeid(tSpecialTargetTeamShip), "V-BOX", 7, 4097}});
    // The props carry 0 where the pupil's ship and the boxes carry 4097.
    mExpectShips(2, {{&typeid(tCorvath), "PL3", 19, 0},
                     {&typeid(tKestrowShip), "V-DD", 14, 0},
                     {&typeid(tDryDocks), "V-FRD", 12, 0},
                     {&typeid(tDryDocks), "V-FRD", 13, 0},
                     {&typeid(tShipInfo), "V-DN", 11, 0},
                     {&typeid(tShipInfo), "V-CA", 12, 0}});
}

// The letters the course relies on, then asteroid course A (columns 9 to 14, rows 10 to 13),
// course B (columns 14 to 23, rows 19 to 24) and the two single asteroids.
TEST(Lesson03Data, Map)
{
    // A cell is a letter, a column and a row. The boxes J, K, L, M and N stand inside the
    // rectangle of course A, on cells that its asteroids leave free: J is at column 10, row 10,
    // while the nearest asteroids in that row are at columns 9 and 12.
    std::vector<tCell> cells = {{'G', 21, 7},  {'U', 17, 7},  {'Z', 20, 6},  {'S', 22, 7},  {'T', 21, 8},
                                {'R', 19, 8},  {'J', 10, 10}, {'K', 10, 13}, {'L', 14, 13}, {'M', 13, 12},
                                {'N', 11, 11}, {'a', 22, 3},  {'*', 18, 4},  {'Q', 17, 6},  {'u', 4, 14},
                                {'g', 5, 15},  {'t', 1, 20}};
    const std::vector<tCell> courseA = {{'A', 9, 10},  {'a', 12, 10}, {'*', 14, 10}, {'a', 9, 11},
                                        {'A', 13, 11}, {'*', 9, 12},  {'A', 11, 12}, {'a', 14, 12},
                                        {'A', 9, 13},  {'*', 12, 13}, {'a', 13, 13}};
    const std::vector<tCell> courseB = {{'A', 14, 19}, {'*', 17, 19}, {'a', 21, 19}, {'a', 15, 20},
                                        {'A', 19, 20}, {'*', 23, 20}, {'A', 16, 21}, {'a', 20, 21},
                                        {'*', 14, 22}, {'A', 18, 22}, {'a', 22, 22}, {'a', 17, 23},
                                        {'*', 20, 23}, {'A', 15, 24}, {'a', 19, 24}, {'A', 23, 24}};
    // Both courses join the single letters in one list, so the map is compared in one call. The
    // separate lists stay intact for the range checks that follow.
    for (const std::vector<tCell>* course : {&courseA, &courseB}) {
        for (const tCell& cell : *course) {
            cells.push_back(cell);
        }
    }
    // Checks the expected list itself, not the map: a mistyped cell outside columns 9 to 14 or
    // rows 10 to 13 is caught here.
    for (const tCell& cell : courseA) {
        EXPECT_TRUE(cell.fColumn >= 9 && cell.fColumn <= 14 && cell.fRow >= 10 && cell.fRow <= 13);
    }
    // The same check for course B. The two rectangles share column 14 but no row, so a cell put in
    // the wrong list fails.
    for (const tCell& cell : courseB) {
        EXPECT_TRUE(cell.fColumn >= 14 && cell.fColumn <= 23 && cell.fRow >= 19 && cell.fRow <= 24);
    }
    mExpectMap("Lesson03", "// Lesson03 Map", 28, 25, cells);
}
