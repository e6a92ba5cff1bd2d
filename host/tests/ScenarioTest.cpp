// The scenario parser: what each directive fills in, the errors of malformed scenarios (file, line,
// what was expected), and that arbitrary bytes never break it.
#include "Scenario.h"

#include "Codes/Codes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

namespace {

using namespace nHost;

// Parses text held in memory that is meant to be valid; "good.scn" serves only as the name in
// error texts. It uses EXPECT_TRUE because gtest's ASSERT macros need a void function. So after a
// failed parse the caller still gets whatever was filled in and its checks go on, with the
// parser's message printed first.
tScenario mParsed(const std::string& text)
{
    tScenario scenario;
    tScenarioError error;
    EXPECT_TRUE(mParseScenario(text, "good.scn", scenario, error)) << error.mText();
    return scenario;
}

// Runs one scenario through the setup directives, then reads back each field. The text also mixes
// in forms that must not disturb the values: a whole-line comment, a trailing comment, one line
// ending in CR LF, a hexadecimal number and a list with no entries.
TEST(ScenarioParser, SetupDirectivesTeamsAndShips)
{
    const tScenario s =
        mParsed("# a comment line\n"
                "seed 42\r\n"
                "map 3\n"
                "mode 5\n"
                "limit 120.5\n"
                "authority operation   # trailing comment\n"
                "year 2271\n"
                "setup-value -7\n"
                "setup-pair 1 0x10\n"
                "races1 3 4\n"
                "races2\n"
                "choices 0 9\n"
                "team 0 race 3 human\n"
                "team 4 race 1 computer side 2 spec 1 class 77\n"
                "ship 0 design \"Picket Frigate\" as lead\n"
                "ship 4 design \"Odd \\\"One\\\"\\x41\" hull 16 value 900 name \"Big\\tShip\"\n"
                "events random\n"
                "file \"assets\\\\scripts\\\\scripts.ini\" \"[Timed]\\nTimeLimit=5\\n\"\n"
                "file \"data/list.txt\" from \"fixtures/list.txt\"\n"
                "registry \"Software\\\\Morvane\\\\Game\" \"Directory\" \"game\"\n"
                "registry \"Software\\\\Other\" \"Path\" none\n");
    // A fatal check comes first: if even the seed was not read, the many checks below would only
    // repeat the same failure.
    ASSERT_EQ(s.fSeed, 42u);
    EXPECT_EQ(s.fMap, 3);
    EXPECT_EQ(s.fMode, 5);
    // The limit is an optional, so it is dereferenced here; a scenario without a limit line can be
    // told from one with a limit of 0.
    EXPECT_DOUBLE_EQ(*s.fLimit, 120.5);
    EXPECT_EQ(s.fAuthority, eAuthority::kOperation);
    EXPECT_EQ(s.fYear, 2271);
    EXPECT_EQ(s.fSetupValue, -7);
    // 0x10 is read as hexadecimal, giving 16.
    EXPECT_EQ(s.fSetupPair[1], 16);
    EXPECT_EQ(*s.fRaces1, (std::vector<std::int32_t>{3, 4}));
    // "races2" with no numbers gives a list that is present but empty, which differs from no
    // races2 line at all. The presence test has to come first, since the second operand
    // dereferences the optional.
    EXPECT_TRUE(s.fRaces2 && s.fRaces2->empty());
    EXPECT_EQ(*s.fChoices, (std::vector<std::int32_t>{0, 9}));
    EXPECT_TRUE(s.fRandomEvents);
    // The sizes are asserted before indexing, because an element read past the end would be
    // undefined behaviour rather than a failed check.
    ASSERT_EQ(s.fTeams.size(), 2u);
    EXPECT_TRUE(s.fTeams[0].fHuman);
    EXPECT_FALSE(s.fTeams[0].fSide);
    // Teams are stored in the order of their lines, not by team number: "team 4" is the second
    // team line, so it sits at position 1 and keeps its number in fIndex.
    EXPECT_EQ(s.fTeams[1].fIndex, 4);
    EXPECT_EQ(*s.fTeams[1].fSide, 2);
    EXPECT_EQ(*s.fTeams[1].fSpec, 1);
    EXPECT_EQ(*s.fTeams[1].fClassKey, 77);
    ASSERT_EQ(s.fShips.size(), 2u);
    // A design of the built-in catalogue needs no hull class or value.
    EXPECT_EQ(s.fShips[0].fHullClass, 3);
    // The ship line gives neither number, so hull class 3 and value 60 come from the catalogue
    // entry of "Picket Frigate". Changing that entry means changing these two checks.
    EXPECT_EQ(s.fShips[0].fValue, 60);
    EXPECT_EQ(s.fShips[0].fLabel, "lead");
    // After C++ unescaping, the scenario holds \"One\" and \x41 inside the quotes. The parser then
    // resolves its own escapes: \" gives a quote and \x41 gives the letter A.
    EXPECT_EQ(s.fShips[1].fDesign, "Odd \"One\"A");
    EXPECT_EQ(s.fShips[1].fName, "Big\tShip");
    EXPECT_EQ(s.fShips[1].fHullClass, 16);
    // The 16 here is the line number of the ship's directive, counted from 1 with the leading
    // comment line included; that it equals the hull class above is chance. Adding a line before
    // this ship in the text shifts it.
    EXPECT_EQ(s.fShips[1].fLine, 16);
    ASSERT_EQ(s.fFiles.size(), 2u);
    EXPECT_EQ(s.fFiles[0].fName, "assets\\scripts\\scripts.ini");
    EXPECT_EQ(s.fFiles[0].fContents, "[Timed]\nTimeLimit=5\n");
    // A file with inline contents leaves the fixture path empty, and the "from" form records the
    // path instead. That is how the two forms are told apart.
    EXPECT_EQ(s.fFiles[0].fFixture, "");
    EXPECT_EQ(s.fFiles[1].fName, "data/list.txt");
    EXPECT_EQ(s.fFiles[1].fFixture, "fixtures/list.txt");
    ASSERT_EQ(s.fRegistry.size(), 2u);
    EXPECT_EQ(s.fRegistry[0].fKey, "Software\\Morvane\\Game");
    EXPECT_EQ(s.fRegistry[0].fName, "Directory");
    EXPECT_EQ(s.fRegistry[0].fValue, "game");
    EXPECT_FALSE(s.fRegistry[0].fRemove);
    EXPECT_EQ(s.fRegistry[1].fName, "Path");
    // An unquoted none marks the value for removal, whereas a quoted text such as "game" is stored
    // in fValue.
    EXPECT_TRUE(s.fRegistry[1].fRemove);
    EXPECT_FALSE(s.fDefaultComputerTeams);
    EXPECT_TRUE(mParsed("teams default all\n").fDefaultComputerTeams);
    EXPECT_FALSE(mParsed("teams default\n").fDefaultComputerTeams);
}

// Actions are kept in the order of their lines. The first thirteen run from time 5 to 17, so a[i]
// is the line "at i+5"; a[13] is the timed answer at 18.25, and the last three are answers without
// a time. A line inserted in the middle shifts every later index.
TEST(ScenarioParser, TimedEventsCarryTheirFields)
{
    const tScenario s =
        mParsed("team 1 race 0 computer\n"
                "ship 1 design \"Picket Frigate\" as a\n"
                "at 5 destroy a\n"
                "at 6 capture 101 to 3\n"
                "at 7 damage 1:2 by a kind 2\n"
                "at 8 hail a option 12 other 102\n"
                "at 9 stores a 1 2 3 4 7\n"
                "at 10 left 2 5\n"
                "at 11 reached a cell 4 5\n"
                "at 12 player-changed a to 103\n"
                "at 13 transfer 16 a 104\n"
                "at 14 event kEvCode1000000 ship a team 25 a 1 1:2 2 b 0x80000000 wide \"w\" narrow \"n\"\n"
                "at 15 event 0x3 bf 2.5 -1\n"
                "at 16 confirm 0 50 class 9\n"
                "at 17 relation 0 3\n"
                "at 18.25 answer damage a 35.5\n"
                "answer random 5 1 100\n"
                "answer counterpart a none\n"
                "answer create refuse\n");
    const auto& a = s.fActions;
    ASSERT_EQ(a.size(), 17u);
    EXPECT_EQ(a[0].fCode, kEvShipDestroyed);
    EXPECT_EQ(a[0].fShip.fKind, tShipRef::eKind::kLabel);
    EXPECT_EQ(a[1].fShip.fHostID, 101);
    EXPECT_EQ(a[1].fA[0], 3);
    EXPECT_EQ(a[2].fShip.fKind, tShipRef::eKind::kTeamOrdinal);
    EXPECT_EQ(a[2].fShip.mText(), "1:2");
    // Ships other than the main one are kept in fShipArgs as pairs of a field position and a ship
    // reference, apart from the plain numbers in fA. For "damage 1:2 by a kind 2" the ship after
    // "by" takes position 0, and the kind goes to fA[1].
    ASSERT_EQ(a[2].fShipArgs.size(), 1u);
    EXPECT_EQ(a[2].fShipArgs[0].first, 0);
    EXPECT_EQ(a[2].fA[1], 2);
    EXPECT_EQ(a[3].fA[0], 12);
    // Here the order is the other way round: the option number 12 is in fA[0] and the other ship
    // takes position 1.
    EXPECT_EQ(a[3].fShipArgs[0].first, 1);
    EXPECT_EQ(a[4].fA[4], 7);
    // The two numbers of "left 2 5" are stored swapped, 5 in fA[0] and 2 in fA[1], and no ship is
    // set since the line names none.
    EXPECT_EQ(a[5].fA[0], 5);
    EXPECT_EQ(a[5].fA[1], 2);
    EXPECT_FALSE(a[5].fShip.mIsSet());
    EXPECT_EQ(a[6].fColumn, 4);
    EXPECT_EQ(a[7].fShipArgs[0].second.fHostID, 103);
    // "transfer 16 a 104" names two ships and both become ship arguments.
    EXPECT_EQ(a[8].fShipArgs.size(), 2u);
    // fRaw is set for the generic "event" form, where the scenario spells out the code and fields
    // itself. The test of the pupil's actions checks that it stays false for the named forms.
    EXPECT_TRUE(a[9].fRaw);
    EXPECT_EQ(a[9].fCode, kEvCode1000000);
    EXPECT_EQ(*a[9].fTeam, 25);
    // In "a 1 1:2 2" each entry takes the next position, whether it is a number or a ship: 1 goes
    // to fA[0], the ship 1:2 is recorded for position 1, and 2 lands in fA[2].
    EXPECT_EQ(a[9].fA[2], 2);
    ASSERT_EQ(a[9].fShipArgs.size(), 1u) << "a ship named in a field of its own";
    EXPECT_EQ(a[9].fShipArgs[0].first, 1);
    EXPECT_EQ(a[9].fShipArgs[0].second.mText(), "1:2");
    // 0x80000000 is 2147483648, too large for a signed 32-bit integer. The parser accepts values
    // up to 4294967295 and keeps the bit pattern, so it is stored as -2147483648.
    EXPECT_EQ(a[9].fB[0], static_cast<std::int32_t>(0x80000000u));
    EXPECT_EQ(*a[9].fNarrow, "n");
    EXPECT_EQ(a[10].fCode, 3);
    float b0 = 0.0f;
    // "bf" stores the bits of a float in the integer field: 2.5 becomes 0x40200000, not 2. Copying
    // the bytes back recovers the float without breaking the aliasing rules, and 2.5 is exact in
    // binary, so plain equality is enough.
    std::memcpy(&b0, &a[10].fB[0], sizeof b0);
    EXPECT_EQ(b0, 2.5f);
    // The optional class key is appended to the two numbers of "confirm", so its presence shows in
    // the length of the list.
    EXPECT_EQ(a[11].fNumbers, (std::vector<std::int32_t>{0, 50, 9}));
    EXPECT_EQ(a[12].fKind, eActionKind::kRelation);
    EXPECT_DOUBLE_EQ(*a[13].fTime, 18.25);
    EXPECT_FLOAT_EQ(a[13].fFloat, 35.5f);
    // An answer without "at" has no time, which is not the same as time 0.
    EXPECT_FALSE(a[14].fTime);
    EXPECT_EQ(a[14].fNumbers.size(), 3u);
    // "none" in place of the counterpart leaves the other ship unset.
    EXPECT_FALSE(a[15].fOther.mIsSet());
    // "refuse" is stored as -1 where a hull class would stand; accepted hull classes run from 0 to
    // 16, so the two cannot clash.
    EXPECT_EQ(a[16].fNumbers[0], -1);
}

// The pupil's actions a lesson waits on: a control operated (sent only while subscribed, though
// no ship event), a tractor beam or link with the ship at its other end, and the mines left.
TEST(ScenarioParser, ThePupilsActionsNameTheirShips)
{
    const tScenario s = mParsed("at 5 control 0:1\n"
                                "at 6 tractor 0:1 2:3\n"
                                "at 7 release 101 2:3\n"
                                "at 8 link 0:1 1:5\n"
                                "at 9 answer stores 0:1 4 1\n");
    const auto& a = s.fActions;
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[4].fKind, eActionKind::kAnswerStores);
    EXPECT_EQ(a[4].fShip.mText(), "0:1");
    EXPECT_EQ(a[4].fNumbers, (std::vector<std::int32_t>{4, 1}));
    // These codes are in the order of the first four lines above, and the loop matches them by
    // index. The fifth action, an answer, is checked separately before it.
    const std::int32_t codes[] = {kEvCode8000, kEvTractorLocked, kEvTractorReleased, kEvCode400};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(a[i].fCode, codes[i]) << a[i].fWhat;
        EXPECT_TRUE(a[i].fShip.mIsSet()) << a[i].fWhat;
        // Only the control line, at index 0, is marked as subscribed; it is also the only one of
        // the four with no second ship, hence the opposite conditions on i here and on the next
        // check.
        EXPECT_EQ(a[i].fSubscribed, i == 0) << a[i].fWhat;
        EXPECT_EQ(a[i].fOther.mIsSet(), i != 0) << a[i].fWhat;
        EXPECT_FALSE(a[i].fRaw) << a[i].fWhat;
    }
    EXPECT_EQ(a[1].fOther.mText(), "2:3");
    EXPECT_EQ(a[3].fOther.mText(), "1:5");
}

// The default battle's forms: which teams, which of the players' actions, when the fighting begins.
TEST(ScenarioParser, TheDefaultBattlesTeamsAndRandomEventsTakeTheirOptions)
{
    // Each row pairs a text with the full set of options it should give, including those it leaves
    // out, so an option that leaks into another's field is caught.
    const struct {
        const char* fText;
        bool fComputerTeams;
        // No value means that the line names no human team. The last row uses team 0 to show that
        // zero counts as a real choice.
        std::optional<std::int32_t> fHuman;
        double fFrom;
        bool fControls;
        bool fHails;
    } cases[] = {
        {"teams default\nevents random\n", false, std::nullopt, 0.0, false, false},
        {"teams default all\nevents random hails\n", true, std::nullopt, 0.0, false, true},
        {"teams default human 4\nevents random controls\n", false, 4, 0.0, true, false},
        {"teams default all human 0\nevents random from 120.5 hails controls\n", true, 0, 120.5, true, true},
    };
    for (const auto& c : cases) {
        const tScenario s = mParsed(c.fText);
        // Both flags must be set in every row, whatever options follow the two directives.
        EXPECT_TRUE(s.fDefaultTeams && s.fRandomEvents) << c.fText;
        EXPECT_EQ(s.fDefaultComputerTeams, c.fComputerTeams) << c.fText;
        EXPECT_EQ(s.fDefaultHuman, c.fHuman) << c.fText;
        EXPECT_DOUBLE_EQ(s.fRandomFrom, c.fFrom) << c.fText;
        EXPECT_EQ(s.fRandomControls, c.fControls) << c.fText;
        EXPECT_EQ(s.fRandomHails, c.fHails) << c.fText;
    }
}

// One malformed text with the line and the part of the message that its error must have. Lines
// count from 1, and blank lines count too.
struct tBadCase {
    const char* fText;
    int fLine;
    const char* fMessage;  // a part of the message
};

TEST(ScenarioParser, MalformedScenariosNameTheLineAndWhatWasExpected)
{
    // Rows with several directives show which line gets the blame: a repeated or conflicting
    // directive is reported where it occurs the second time, not the first. Several rows also fix
    // word order. "all" must come before "human 2", and "from 5" before "controls", so the
    // reversed forms fail on the late word.
    const tBadCase cases[] = {
        {"bogus 1\n", 1, "expected a directive (seed"},
        {"seed\n", 1, "expected a seed (0 to 4294967295), found end of line"},
        {"seed 1\nseed 2\n", 2, "expected one 'seed' line, found a second one"},
        {"seed -1\n", 1, "expected a seed"},
        {"seed 12 13\n", 1, "expected end of line, found '13'"},
        {"map x\n", 1, "expected a map variant"},
        {"limit 1e5\n", 1, "expected a time limit in seconds (a decimal number"},
        {"authority maybe\n", 1, "expected yes, no, operation or setup, found 'maybe'"},
        {"races1 26\n", 1, "expected a race (the list ends without 26) (0 to 25)"},
        {"choices 10\n", 1, "expected a choice"},
        {"\n\nteam 20 race 0 human\n", 3, "expected a team index (0 to 19), found '20'"},
        {"team 0 race 0 pilot\n", 1, "expected human or computer, found 'pilot'"},
        {"team 0 race 0 human\nteam 0 race 1 computer\n", 2, "expected one line for team 0"},
        {"team 0 race 0 human side 1 side 2\n", 1, "expected one 'side' line"},
        {"team 0 race 0 human\nship 0 design Frigate\n", 2,
         "expected a design name in double quotes, found 'Frigate'"},
        {"team 0 race 0 human\nship 0 design \"Unknown\"\n", 2, "which the built-in catalogue does not hold"},
        {"team 0 race 0 human\nship 0 design \"X\" hull 17 value 1\n", 2, "expected a hull class (0 to 16)"},
        {"ship 3 design \"Picket Frigate\"\n", 1, "expected the team of the ship (3) to have a team line"},
        {"team 0 race 0 human\nship 0 design \"Picket Frigate\" as 9x\n", 2, "expected a label"},
        {"team 0 race 0 human\nship 0 design \"Picket Frigate\" as a\nship 0 design \"Picket Frigate\" as "
         "a\n",
         3, "expected a new label, found 'a' (given on line 2)"},
        {"teams default\nteam 0 race 0 human\n", 2, "either 'teams default' or team lines"},
        {"teams default human\n", 1, "expected the human team index (0 to 19), found end of line"},
        {"teams default human 2 all\n", 1, "expected end of line, found 'all'"},
        {"teams default\nevents random lasers\n", 2, "expected controls, hails or end of line, found 'lasers'"},
        {"teams default\nevents random hails hails\n", 2, "expected end of line or a player action not given yet"},
        {"teams default\nevents random controls from 5\n", 2, "expected controls, hails or end of line, found 'from'"},
        {"teams default\nevents random from\n", 2, "expected a time in seconds"},
        {"teams default\ngame-folder\ngame-folder\n", 3, "expected one 'game-folder' line"},
        {"teams default\nship 0 design \"Picket Frigate\"\n", 2, "'teams default' supplies its own ships"},
        {"at\n", 1, "expected a time in seconds"},
        {"at -1 destroy 101\n", 1, "expected a time in seconds"},
        {"at 99999999 destroy 101\n", 1, "expected a time in seconds"},
        {"at 5 explode 101\n", 1, "expected an event or operation (destroy"},
        {"at 5 destroy\n", 1, "expected a ship (host identifier, label, or team:n), found end of line"},
        {"at 5 destroy 0\n", 1, "with a host identifier from 1"},
        {"at 5 destroy 20:1\n", 1, "with team 0 to 19 and n from 1"},
        {"at 5 destroy 1:0\n", 1, "with team 0 to 19 and n from 1"},
        {"at 5 destroy ghost\n", 1, "expected a ship label given by a ship line, found 'ghost'"},
        {"at 5 tractor 0:1\n", 1, "expected a ship (host identifier, label, or team:n), found end of line"},
        {"at 5 control 0:1 2:1\n", 1, "expected end of line, found '2:1'"},
        {"at 5 capture 101 3\n", 1, "expected 'to', found '3'"},
        {"at 5 damage 101 kind x\n", 1, "expected a damage kind"},
        {"at 5 event kEvNothing\n", 1, "expected an event code's name"},
        {"at 5 event kEvTimer a\n", 1, "expected one to five integers"},
        {"at 5 event kEvTimer a 1 2 3 4 5 6\n", 1, "expected ship, team, cell"},
        {"at 5 event kEvTimer b 1 bf 2.0\n", 1, "expected each field once"},
        {"at 5 event kEvTimer a 99999999999\n", 1, "expected a value (-2147483648 to 4294967295)"},
        {"answer voice loud\n", 1, "expected playing or silent"},
        {"answer random\n", 1, "expected one or more answers"},
        {"answer frobnicate\n", 1, "expected an answer (damage"},
        {"answer create 20 5\n", 1, "expected a hull class (or refuse) (0 to 16)"},
        {"answer create team 2 team 3 6 100\n", 1, "expected one 'team' line"},
        {"answer create design Frigate 6 100\n", 1, "expected a design name in double quotes"},
        {"answer random 1..100 0\n", 1, "expected an answer for Random(1, 100) (1 to 100), found '0'"},
        {"answer random 5..2 3\n", 1, "expected the bounds of the calls answered, L..U with L at most U"},
        {"answer random 1..x 3\n", 1, "expected the bounds of the calls answered"},
        {"answer random 1..100\n", 1, "expected one or more answers"},
        {"battles 0\n", 1, "expected a number of battles (1 to 1000), found '0'"},
        {"battles 2\nbattles 3\n", 2, "expected one 'battles' line"},
        {"seed \"7\"\n", 1, "expected a seed (0 to 4294967295), found \"7\""},
        {"team 0 race 0 human\nship 0 design \"open\n", 2, "expected a closing \""},
        {"team 0 race 0 human\nship 0 design \"bad \\q\"\n", 2, "expected one of the escapes"},
        {"team 0 race 0 human\nship 0 design \"\\x0\"\n", 2, "expected two hexadecimal digits"},
        {"team 0 race 0 human\nship 0 design \"\\x00\"\n", 2, "expected a non-zero byte"},
        {"seed 1\x01\n", 1, "found the control byte '\\x01'"},
        {"map \"\x7F\"\n", 1, "found the control byte"},
        {"file \"..\\\\up.ini\" \"x\"\n", 1, "expected a file name inside the working folder"},
        {"file \"/etc/x\" \"x\"\n", 1, "expected a file name inside the working folder"},
        {"file name \"x\"\n", 1, "expected a file name relative to the working folder in double quotes"},
        {"file \"a.txt\" from\n", 1, "expected a fixture file in double quotes"},
        {"file \"a.txt\"\n", 1, "expected the file's contents in double quotes"},
        {"file \"dir/\" \"x\"\n", 1, "expected a file name, found the folder name \"dir/\""},
        {"\nfile \"a\\\\b\\\\\" from \"x\"\n", 2, "expected a file name, found the folder name"},
        {"registry Software \"Directory\" \"x\"\n", 1, "expected a registry key under HKEY_LOCAL_MACHINE"},
        {"registry \"K\" \"Directory\"\n", 1, "expected the value's text, or none in double quotes"},
        {"registry \"K\" \"\" \"x\"\n", 1, "expected a registry key and value name, found an empty one"},
        {"registry \"K\" \"V\" \"a\\nb\"\n", 1, "expected a registry text of one line"},
        {"teams default some\n", 1, "expected end of line, found 'some'"},
    };
    for (const tBadCase& bad : cases) {
        // Fresh objects for each row keep what a failed parse left behind from reaching the next
        // one.
        tScenario scenario;
        tScenarioError error;
        EXPECT_FALSE(mParseScenario(bad.fText, "bad.scn", scenario, error)) << bad.fText;
        EXPECT_EQ(error.fLine, bad.fLine) << bad.fText << " -> " << error.mText();
        // A fragment is enough here, so a row can leave out the rest of a long message, such as
        // the full list of directives after "expected a directive (seed".
        EXPECT_NE(error.fMessage.find(bad.fMessage), std::string::npos)
            << bad.fText << " -> " << error.mText();
        EXPECT_EQ(error.mText().rfind("bad.scn:" + std::to_string(bad.fLine) + ": expected", 0), 0u)
            << error.mText();
    }
}

// Covers the two filters an answer can carry: the bounds of the random calls it is for, and the
// team, script and design of the create requests it is for. A filter that is not written stays
// unset.
TEST(ScenarioParser, AnswersNameTheCallsAndRequestsTheyAreFor)
{
    const tScenario s = mParsed("battles 3\n"
                                "answer random 85..115 100 85 115\n"
                                "answer random -5..-5 -5\n"
                                "at 4 answer random 7 -2\n"
                                "answer create team 3 script 12 design \"Raider\" 6 120 \"Fang\"\n"
                                "answer create design \"Raider\" refuse\n");
    EXPECT_EQ(s.fBattles, 3);
    ASSERT_EQ(s.fActions.size(), 5u);
    EXPECT_EQ(s.fActions[0].fBounds, std::make_pair(85, 115));
    EXPECT_EQ(s.fActions[0].fNumbers, (std::vector<std::int32_t>{100, 85, 115}));
    // Equal bounds are valid, and the minus signs are read as part of the numbers on both sides of
    // the dots; the lower bound may not exceed the upper one.
    EXPECT_EQ(s.fActions[1].fBounds, std::make_pair(-5, -5));
    EXPECT_FALSE(s.fActions[2].fBounds) << "the positional form answers any call";
    EXPECT_EQ(s.fActions[2].fNumbers, (std::vector<std::int32_t>{7, -2}));
    const tCreateFilter& named = s.fActions[3].fCreateFor;
    EXPECT_EQ(named.fTeam, 3);
    EXPECT_EQ(named.fScriptID, 12);
    EXPECT_EQ(named.fDesign, "Raider");
    // The filter words are taken out first, so fNumbers starts at the hull class 6 and the closing
    // quoted text goes to fText. The design "Raider" is kept only in the filter.
    EXPECT_EQ(s.fActions[3].fNumbers, (std::vector<std::int32_t>{6, 120}));
    EXPECT_EQ(s.fActions[3].fText, "Fang");
    // This line filters by design alone, so its team is unset rather than 0, which would be a
    // valid team.
    EXPECT_FALSE(s.fActions[4].fCreateFor.fTeam);
    EXPECT_EQ(s.fActions[4].fNumbers[0], -1);
}

TEST(ScenarioParser, AScenarioWithNothingToPlayIsRefusedWhereItEnds)
{
    const std::string folder = testing::TempDir();
    const struct {
        const char* fName;
        const char* fText;
        const char* fError;
    } cases[] = {
        {"empty.scn", "", "empty.scn:1: expected a battle to play, found an empty scenario"},
        {"blank.scn", "\n  \n", "blank.scn:2: expected a battle to play, found an empty scenario"},
        {"comments.scn", "# one\n# two",
         "comments.scn:2: expected team lines or 'teams default', found none"},
        {"answers.scn", "seed 2\nanswer random 4\nat 3 destroy 101\n\n",
         "answers.scn:4: expected team lines or 'teams default', found none"},
    };
    for (const auto& c : cases) {
        const std::string path = folder + c.fName;
        {
            // The inner block closes the stream, so the text is on disk before mLoadScenario opens
            // the file. Binary mode keeps the newlines as written on every platform.
            std::ofstream out(path, std::ios::binary);
            out << c.fText;
        }
        tScenario scenario;
        tScenarioError error;
        EXPECT_FALSE(mLoadScenario(path, scenario, error)) << c.fName;
        // The error starts with the full path in the temporary folder, so the expected text, which
        // begins at the file name, is searched for inside it.
        EXPECT_NE(error.mText().find(c.fError), std::string::npos) << error.mText();
        std::remove(path.c_str());
    }
    tScenario scenario;
    tScenarioError error;
    EXPECT_FALSE(mLoadScenario(folder, scenario, error));
    EXPECT_EQ(error.mText(), folder + ":0: expected a scenario file, found a folder");
    // The unnamed stream is destroyed at the end of this statement, which closes the file in time
    // for the load below. That load reuses the scenario and error of the failed one and must still
    // succeed.
    std::ofstream(folder + "default.scn") << "teams default\n";
    EXPECT_TRUE(mLoadScenario(folder + "default.scn", scenario, error)) << error.mText();
    std::remove((folder + "default.scn").c_str());
}

// A fixture is read when the scenario loads, before anything runs: it must be a regular file of at
// most 1 MiB, else the `file` line that names it is the error.
TEST(ScenarioParser, FixturesAreRegularFilesReadAtLoad)
{
    const std::string folder = testing::TempDir() + "fixtures-test/";
    std::filesystem::create_directories(folder + "sub");
    std::ofstream(folder + "list.txt", std::ios::binary) << "a\tb\n";
    // One byte over the limit, the smallest size that must be refused.
    std::ofstream(folder + "large.bin", std::ios::binary) << std::string(kMaxFixtureBytes + 1, 'x');
    const struct {
        // Fixture names are relative to the folder of the scenario file: battle.scn is written
        // beside list.txt and the test never changes the working directory, so "." names that same
        // folder.
        const char* fFixture;
        const char* fError;  // null: read
    } cases[] = {
        {"list.txt", nullptr},
        {".", "expected a regular file as the fixture, found a folder"},
        {"sub", "expected a regular file as the fixture, found a folder"},
        {"missing.txt", "expected a readable fixture file, found none"},
        {"large.bin", "expected a fixture of at most 1 MiB"},
    };
    for (const auto& c : cases) {
        const std::string path = folder + "battle.scn";
        std::ofstream(path, std::ios::binary)
            << "teams default\n# a comment\nfile \"x.txt\" from \"" << c.fFixture << "\"\n";
        tScenario scenario;
        tScenarioError error;
        const bool loaded = mLoadScenario(path, scenario, error);
        EXPECT_EQ(loaded, c.fError == nullptr) << c.fFixture << ": " << error.mText();
        if (c.fError) {
            EXPECT_EQ(error.fLine, 3) << error.mText();
            EXPECT_EQ(error.mText().rfind(path + ":3: " + c.fError, 0), 0u) << error.mText();
        } else {
            ASSERT_EQ(scenario.fFiles.size(), 1u);
            // The tab and newline come through unchanged: escapes are resolved in quoted text,
            // while a fixture's bytes are taken as they are.
            EXPECT_EQ(scenario.fFiles[0].fContents, "a\tb\n");
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(ScenarioParser, AnUnreadableFileIsAnErrorOnLineZero)
{
    tScenario scenario;
    tScenarioError error;
    EXPECT_FALSE(mLoadScenario("no/such/file.scn", scenario, error));
    EXPECT_EQ(error.mText(), "no/such/file.scn:0: expected a readable scenario file");
}

// Checks a property rather than given results: any input may parse or fail, but a failure must
// carry a usable line and message. Mixing real words with stray bytes gets further into the
// directives than pure noise, which would mostly fail at the first word.
TEST(ScenarioParser, ArbitraryBytesParseOrFailCleanly)
{
    // Lines built from the scenario's own words, numbers and bytes of every value.
    const char* const pieces[] = {
        "at",     "5",  "-3",    "0x7fffffffff", "destroy",  "team", "ship", "race",  "human", "design",
        "\"",     "\\", "\"x\"", "event",        "kEvTimer", "a",    "bf",   "1.5",   "3:2",   "answer",
        "random", "#",  ":",     "\t",           " ",        "\n",   "\r",   "limit", "teams", "default"};
    // The fixed seed gives the same 3000 texts on every run, as the standard defines this
    // generator's output exactly, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // From 0 to 23 pieces, so empty text is among the possible inputs.
        const int count = static_cast<int>(random() % 24);
        for (int i = 0; i < count; ++i) {
            if (random() % 5 == 0) {
                // About one piece in five is a single byte of any value, zero included, which
                // std::string holds like any other. No space follows it, so it can stick to the
                // next word and spoil it.
                text += static_cast<char>(random() % 256);
            } else {
                text += pieces[random() % (sizeof pieces / sizeof pieces[0])];
                text += ' ';
            }
        }
        tScenario scenario;
        tScenarioError error;
        if (!mParseScenario(text, "fuzz.scn", scenario, error)) {
            EXPECT_GE(error.fLine, 1);
            EXPECT_EQ(error.fMessage.rfind("expected ", 0), 0u) << error.fMessage;
        }
    }
}

}  // namespace
