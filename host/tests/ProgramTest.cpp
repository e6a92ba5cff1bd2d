// The program's parts: the default battle's teams and ships, the random events, battles played
// from scenarios on the sample mission, plug-in lookup, the run folder and the JSON transcript.
#include "Battle.h"
#include "GameFolder.h"
#include "PluginFile.h"
#include "PluginLookup.h"
#include "RandomBattle.h"
#include "Scenario.h"
#include "ShipCatalogue.h"
#include "Summary.h"
#include "WorkDirectory.h"

#include "Codes/Codes.h"
#include "Ship/ShipRequest.h"
#include "Spec/MissionSpec.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <set>
#include <sstream>
#include <thread>

#ifndef _WIN32
#include <link.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

using namespace nHost;
namespace fs = std::filesystem;

// Path of the plug-in that the battle, session and plug-in file tests load. main replaces it with
// the first argument left over by GoogleTest. The default is relative, so it resolves against the
// current folder, and a test that changes the current folder has to change it back or later loads
// would look in the wrong place.
std::string gPluginPath = "SampleMission.scr";

// ---- Default battle -----------------------------------------------------------------------------

void mAddTeam(tMissionSpec& spec, const char* name, std::int32_t index, bool playable, std::int32_t count,
              std::vector<tShipStrength> ships, std::int32_t raceMask, std::int32_t side)
{
    // The literals here are the same for every team the tests build. Only the name, index,
    // playable flag, count value, strength entries, race mask and side vary, so a difference
    // between two teams in a test comes from those arguments.
    spec.mAddTeamSpec(tTeamSpec(name, index, 1.0f, playable, count, 0.0f, tStrength(ships), raceMask, 0x60000,
                                5, side, "", nullptr, 0));
}

// Fixture with five team specs, each standing for one case of mDefaultTeams: a race mask that
// shares nothing with the mission's, a playable team with count value 0, a computer team with
// count value 0, a strength window given in factors, and a team index that occurs twice.
class DefaultBattle : public testing::Test {
protected:
    void SetUp() override
    {
        // The mission allows races 0 to 3 (bits 0 to 3). Guard's mask 0x30 has only bits 4 and 5,
        // so 0x0F & 0x30 is 0 and its race falls back to 0. Player's 0x6 leaves bits 1 and 2, so
        // its race is 1 or 2.
        fSpec.fRaceMask = 0x0F;
        mAddTeam(fSpec, "Guard", 2, false, 1, {tShipStrength(3, 4, 0, 0x7FFF)}, 0x30, -1);
        mAddTeam(fSpec, "Player", 0, true, 0,
                 {tShipStrength(6, 6, 0, 0x7FFF), tShipStrength(7, 7, 0, 0x7FFF)}, 0x6, 3);
        // Count value 0 and not playable: this spec is left out by default and appears only when
        // mDefaultTeams is called with its last argument true.
        mAddTeam(fSpec, "Idle", 5, false, 0, {tShipStrength()}, 0, -1);
        // Unlike the other entries, whose upper bound is 0x7FFF, this window of 0.5 to 1.0 is
        // measured against the mean value of the human team's ships, which therefore have to be
        // chosen first.
        mAddTeam(fSpec, "Raiders", 1, false, 1, {tShipStrength(3, 12, 0.5f, 1.0f)}, 0, -1);
        // Repeats team index 2 of the first spec. The first spec with an index wins and this one
        // is left out in both modes.
        mAddTeam(fSpec, "Guard again", 2, false, 1, {}, 0, -1);
    }
    tMissionSpec fSpec;
};

TEST_F(DefaultBattle, TeamsFromTheSpecsWithOneHumanTeam)
{
    // Seed 7 picks the races and ships, so the checks below name exact values only where the specs
    // leave no choice and otherwise test a range.
    tScenario scenario;
    nRandomBattle::mDefaultTeams(fSpec, 7, scenario);
    ASSERT_EQ(scenario.fTeams.size(), 3u) << "count value 0 and a repeated index are left out";
    EXPECT_EQ(scenario.fTeams[0].fIndex, 2);
    EXPECT_FALSE(scenario.fTeams[0].fHuman);
    EXPECT_EQ(scenario.fTeams[0].fRace, 0) << "no race both masks allow";
    EXPECT_EQ(scenario.fTeams[1].fIndex, 0);
    EXPECT_TRUE(scenario.fTeams[1].fHuman) << "the first playable spec, whatever its count value";
    // fSpec holds the position in the spec list, not the team index: Player is the second spec
    // added, so position 1, while its team index is 0.
    EXPECT_EQ(*scenario.fTeams[1].fSpec, 1);
    EXPECT_TRUE(scenario.fTeams[1].fRace == 1 || scenario.fTeams[1].fRace == 2);
    EXPECT_EQ(scenario.fTeams[2].fIndex, 1);
    EXPECT_LE(scenario.fTeams[2].fRace, 3);

    // The human team's ships come first; each fits its strength entry.
    ASSERT_EQ(scenario.fShips.size(), 4u);
    // Teams keep the order of the specs, but ships do not: Guard is the first team, yet its ship
    // stands at position 2, after the two human ones. The checks below depend on that order.
    EXPECT_EQ(scenario.fShips[0].fTeam, 0);
    EXPECT_EQ(scenario.fShips[0].fHullClass, 6);
    EXPECT_EQ(scenario.fShips[0].fName, "Player 1");
    EXPECT_EQ(scenario.fShips[1].fHullClass, 7);
    EXPECT_EQ(scenario.fShips[2].fTeam, 2);
    EXPECT_TRUE(scenario.fShips[2].fHullClass == 3 || scenario.fShips[2].fHullClass == 4);
    // With human ships worth 100 and 200, for example, the mean is 150 and the raider has to be
    // worth from 75 to 151. The low end is cut down to a whole number and the high end has 1
    // added, which leaves room for rounding.
    const double mean = (scenario.fShips[0].fValue + scenario.fShips[1].fValue) / 2.0;
    const tScenarioShip& raider = scenario.fShips[3];
    EXPECT_EQ(raider.fTeam, 1);
    EXPECT_GE(raider.fValue, static_cast<std::int32_t>(0.5 * mean))
        << "factors relative to the human ships' mean";
    EXPECT_LE(raider.fValue, static_cast<std::int32_t>(mean + 1));
    EXPECT_TRUE(raider.fHullClass >= kClassFrigate && raider.fHullClass <= kClassBattleship);
}

TEST_F(DefaultBattle, ComputerTeamsOfSpecsNoPlayerTakesComeWithoutShips)
{
    tScenario plain;
    // The same seed with the flag off gives the ship list to compare with: the extra team may
    // change neither the number of ships nor bring any of its own.
    nRandomBattle::mDefaultTeams(fSpec, 7, plain);
    tScenario scenario;
    nRandomBattle::mDefaultTeams(fSpec, 7, scenario, true);
    ASSERT_EQ(scenario.fTeams.size(), 4u) << "the Idle team as well; a repeated index still not";
    // The added team takes its place in spec order (Guard, Player, Idle, Raiders), so it is third
    // in the list and not appended at the end.
    EXPECT_EQ(scenario.fTeams[2].fIndex, 5);
    EXPECT_FALSE(scenario.fTeams[2].fHuman);
    for (const tScenarioShip& ship : scenario.fShips) {
        EXPECT_NE(ship.fTeam, 5) << "its mission makes its ships";
    }
    EXPECT_EQ(scenario.fShips.size(), plain.fShips.size());
}

TEST_F(DefaultBattle, FactorsBeyondAnyValueStillGiveAFittingShip)
{
    const float huge = 1.0e30f;
    // Three windows that cannot be turned into whole ship values directly: an upper end far beyond
    // a 32-bit integer, a lower end that is not a number, and both ends out of range. Each must
    // still give a raider of a warship class.
    const float factors[][2] = {{1.5f, huge}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}, {-huge, huge}};
    for (const auto& pair : factors) {
        tMissionSpec spec;
        mAddTeam(spec, "Player", 0, true, 0, {tShipStrength(6, 6, 0, 0x7FFF)}, 0, -1);
        mAddTeam(spec, "Raiders", 1, false, 1, {tShipStrength(3, 12, pair[0], pair[1])}, 0, -1);
        tScenario scenario;
        nRandomBattle::mDefaultTeams(spec, 1, scenario);
        ASSERT_EQ(scenario.fShips.size(), 2u);
        const double mean = scenario.fShips[0].fValue;
        const tScenarioShip& raider = scenario.fShips[1];
        EXPECT_TRUE(raider.fHullClass >= kClassFrigate && raider.fHullClass <= kClassBattleship);
        // Only ends with a usable bound are checked. 1.5 is tested as a low end; a NaN compares
        // false here, so that pair is tested only by its high end of 1.0; the pair from -1e30 to
        // 1e30 is tested for the hull class alone.
        if (pair[0] > 0.0f) {
            EXPECT_GE(raider.fValue, pair[0] * mean) << "the window's low end holds";
        }
        if (pair[1] == 1.0f) {
            EXPECT_LE(raider.fValue, mean) << "the window's high end holds";
        }
    }
}

TEST_F(DefaultBattle, TheSameSeedGivesTheSameTeams)
{
    // Reduces a set of teams to one string of team index, race and ship designs, so two runs
    // compare with a single equality. Ship values and names are not part of it.
    auto describe = [this](std::uint32_t seed) {
        tScenario scenario;
        nRandomBattle::mDefaultTeams(fSpec, seed, scenario);
        std::ostringstream out;
        for (const tScenarioTeam& team : scenario.fTeams) {
            out << team.fIndex << "/" << team.fRace << " ";
        }
        for (const tScenarioShip& ship : scenario.fShips) {
            out << ship.fDesign << " ";
        }
        return out.str();
    };
    EXPECT_EQ(describe(3), describe(3));
    // Two given seeds may happen to choose the same races and designs, so the test asks only that
    // 20 seeds do not all give one result.
    std::set<std::string> seen;
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        seen.insert(describe(seed));
    }
    EXPECT_GT(seen.size(), 1u);
}

// The run's registry is a view of its own: the scenario's values only (a value the machine has is
// not seen, `none` or not), and after the run the machine's values are as they were and the view's
// are gone with its store.
TEST(RegistryPatch, ValuesHoldInTheRunsOwnViewAndGoWithIt)
{
    const std::string key = "Software\\MissionScriptsTests\\HostPatch";
    const std::string machine = (fs::current_path() / "patch-machine.ini").string();
    const std::string view = (fs::current_path() / "patch-view.ini").string();
    // A store left over from an earlier run that stopped halfway would bring old values into this
    // one, so the file goes before the store is opened.
    fs::remove(machine);
    nPlatform::mSetRegistryStore(machine);
    ASSERT_TRUE(nPlatform::mWriteMachineString(key, "Kept", "before"));
    ASSERT_TRUE(nPlatform::mWriteMachineString(key, "Other", "machine's"));
    // Makes sure "Added" does not exist outside the view; otherwise the last check, that the value
    // went with the view, would say nothing.
    nPlatform::mDeleteMachineValue(key, "Added");
    {
        // The patch lives only in this block. Its destructor ends the view, so the reads after the
        // block see the machine's values again.
        tRegistryPatch patch;
        std::string error;
        // One entry of each sort: "Kept" is marked as removed and "Added" carries a value. "Other"
        // is not mentioned at all, which shows that the view hides even values the scenario says
        // nothing about.
        ASSERT_TRUE(patch.mApply({{key, "Kept", "", true}, {key, "Added", "during", false}}, view, error))
            << error;
        std::string value;
        EXPECT_FALSE(nPlatform::mReadMachineString(key, "Kept", 256, value));
        EXPECT_FALSE(nPlatform::mReadMachineString(key, "Other", 256, value)) << "the machine's are not seen";
        ASSERT_TRUE(nPlatform::mReadMachineString(key, "Added", 256, value));
        EXPECT_EQ(value, "during");
    }
    std::string value;
    ASSERT_TRUE(nPlatform::mReadMachineString(key, "Kept", 256, value));
    EXPECT_EQ(value, "before");
    ASSERT_TRUE(nPlatform::mReadMachineString(key, "Other", 256, value));
    EXPECT_FALSE(nPlatform::mReadMachineString(key, "Added", 256, value));
    EXPECT_FALSE(fs::exists(view));
    // The values are deleted while the test's store is still selected; once the store is set back,
    // the same calls would go to a different place.
    for (const char* name : {"Kept", "Other"}) {
        nPlatform::mDeleteMachineValue(key, name);
    }
    nPlatform::mSetRegistryStore("");
    fs::remove(machine);
}

TEST(GameFolder, AScenarioAsksForTheGameAndItsRegistryValue)
{
    tScenario scenario;
    tScenarioError error;
    ASSERT_TRUE(mParseScenario("teams default\ngame-folder\n", "game.scn", scenario, error)) << error.mText();
    ASSERT_EQ(scenario.fRegistry.size(), 1u);
    EXPECT_EQ(scenario.fRegistry[0].fKey, "Software\\Morvane\\Voidline Corsan Pirates");
    EXPECT_EQ(scenario.fRegistry[0].fName, "Directory");
    EXPECT_EQ(scenario.fRegistry[0].fValue, "game");
    EXPECT_FALSE(scenario.fRegistry[0].fRemove);
    // Collected into a set so that the comparison does not depend on the order in which the
    // scenario lists its files.
    std::set<std::string> names;
    for (const tScenarioFile& file : scenario.fFiles) {
        names.insert(file.fName);
    }
    EXPECT_EQ(names, (std::set<std::string>{"game\\Assets\\specs\\shiplist.txt", "game\\Assets\\specs\\ftrlist.txt",
                                            "game\\zrt.ini"}));
    tScenario twice;
    EXPECT_FALSE(mParseScenario("teams default\ngame-folder\ngame-folder\n", "game.scn", twice, error));
    EXPECT_EQ(error.mText(), "game.scn:3: expected one 'game-folder' line, found a second one");

    // The lists' shape: a heading line, then every design for each of 17 races, then the end line;
    // each ship line of 113 columns (the carrier's 115), each fighter line of 34.
    std::istringstream ships(nGameFolder::mShipList());
    std::vector<std::string> lines;
    for (std::string line; std::getline(ships, line);) {
        lines.push_back(line);
    }
    const std::size_t designs = nShipCatalogue::mDesigns().size();
    // One heading, one line for each pair of race and design, and one end line. With 40 designs,
    // for example, that is 2 + 17 * 40 = 682 lines, so a new design in the catalogue needs no
    // change here.
    ASSERT_EQ(lines.size(), 2 + 17 * designs);
    EXPECT_EQ(lines.front().rfind("Race\t", 0), 0u);
    EXPECT_EQ(lines.back(), "\tThis is the last line.  End of File.");
    EXPECT_EQ(lines[1].substr(0, 8), "Velmari\t");
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 7), "Corsan\t");
    // Runs from the second line to the last but one, since the heading and the end line have a
    // different shape. Columns are counted as tabs plus one, so an empty cell counts as well.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const auto columns = std::count(lines[i].begin(), lines[i].end(), '\t') + 1;
        EXPECT_EQ(columns, lines[i].find("\tCARRIER\t") != std::string::npos ? 115 : 113) << lines[i];
    }
    std::istringstream fighters(nGameFolder::mFighterList());
    // Reads the heading only to get past it, reusing a string whose contents were already checked
    // above.
    std::getline(fighters, lines.front());
    int count = 0;
    for (std::string line; std::getline(fighters, line); ++count) {
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t') + 1, 34) << line;
    }
    // Two fighter lines for each of the 17 races, 34 in all. The loop counts everything after the
    // heading, so this also shows that the fighter list, unlike the ship list, has no end line.
    EXPECT_EQ(count, 2 * 17);
}

TEST(ShipCatalogue, FittingPrefersWarshipsAndNearestNeverFails)
{
    // The arguments are the hull class range and then the value range. The range here spans
    // warships and other classes, and when both fit only the warships are returned.
    for (const tShipDesign* design : nShipCatalogue::mFitting(0, 16, 0, 0x7FFF)) {
        EXPECT_TRUE(design->fHullClass >= kClassFrigate && design->fHullClass <= kClassBattleship)
            << design->fName;
    }
    // From class 13 up there is no warship, so the preference for them is dropped and the designs
    // that fit are returned instead of an empty list.
    const auto stations = nShipCatalogue::mFitting(13, 16, 0, 0x7FFF);
    EXPECT_EQ(stations.size(), 4u) << "no warship in the window: whatever fits";
    // No design of class 6 is worth 10 or less, so mFitting finds nothing, while mNearest with the
    // same window still names a design. The last call does the same for a class range beyond any
    // design, which is why a caller of mNearest needs no branch for an empty result.
    EXPECT_TRUE(nShipCatalogue::mFitting(6, 6, 0, 10).empty());
    EXPECT_EQ(nShipCatalogue::mNearest(6, 6, 0, 10).fName, "Vanguard Light Cruiser");
    EXPECT_EQ(nShipCatalogue::mNearest(40, 50, 0, 0).fHullClass, kClassStarBase);
}

// ---- Random events ------------------------------------------------------------------------------

TEST(RandomEvents, SeededTimesAndChoices)
{
    // Each ship is a host identifier, the owning team and its damage so far. Ship 102 stands at
    // 95: the smallest hit adds 10 and brings it to 105, past 100, so damage to it can only come
    // out as a destruction.
    const std::vector<tRandomShip> ships = {{101, 0, 0.0f}, {102, 1, 95.0f}, {103, 1, 0.0f}};
    const std::vector<std::int32_t> teams = {0, 1};
    // Draws 200 events from a fresh generator, checks each against the rules, and returns the
    // times, kinds and ships as one string. The same lambda thus checks the rules for each seed
    // and supplies the logs compared at the end.
    auto run = [&](std::uint32_t seed) {
        tRandomEvents events(seed);
        std::ostringstream out;
        double last = 0.0;
        for (int i = 0; i < 200; ++i) {
            const double time = events.mNextTime();
            // The first event comes at least 10 seconds after the start and later ones at least 5
            // after the one before; no gap is longer than 30.
            EXPECT_GE(time - last, i == 0 ? 10.0 : 5.0);
            EXPECT_LE(time - last, 30.0);
            last = time;
            const tRandomEvent event = events.mPick(ships, teams, {});
            const tRandomShip* ship = nullptr;
            for (const tRandomShip& candidate : ships) {
                if (candidate.fHostID == event.fShip) {
                    ship = &candidate;
                }
            }
            EXPECT_NE(ship, nullptr);
            if (event.fKind == tRandomEvent::eKind::kCapture) {
                // A team cannot capture a ship it already owns, so the capturing team has to
                // differ from the owner.
                EXPECT_NE(event.fTeam, ship->fOwner);
            }
            if (event.fKind == tRandomEvent::eKind::kDamage) {
                // A damage event carries the ship's new total, not the amount added: at least 10
                // above the old figure and still below 100. For the undamaged ship 101 that is
                // from 10 up to just under 100.
                EXPECT_GE(event.fDamage, ship->fDamage + 10.0f);
                EXPECT_LT(event.fDamage, 100.0f);
                EXPECT_NE(event.fAttacker, 0);
            }
            if (event.fDamage >= 100.0f) {
                EXPECT_EQ(event.fKind, tRandomEvent::eKind::kDestroy) << "damage that reaches 100 destroys";
            }
            out << time << ":" << static_cast<int>(event.fKind) << ":" << event.fShip << " ";
        }
        return out.str();
    };
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

TEST(RandomEvents, NoShipsInPlayNoEventButTimeGoesOn)
{
    tRandomEvents events(1);
    const double first = events.mNextTime();
    // The third argument names the teams whose players may leave. It is empty here, so with no
    // ships either there is nothing to choose and the kind is kNone.
    EXPECT_EQ(events.mPick({}, {0, 1}, {}).fKind, tRandomEvent::eKind::kNone);
    // Times do not depend on whether the last pick gave an event; a caller that keeps asking moves
    // on instead of standing at one time.
    EXPECT_GT(events.mNextTime(), first);
    // Without another team nothing is captured.
    for (int i = 0; i < 100; ++i) {
        EXPECT_NE(events.mPick({{101, 0, 0.0f}}, {0}, {}).fKind, tRandomEvent::eKind::kCapture);
    }
}

// Nothing happens to a ship but a scan while no ship of a team that fights its owner is in play;
// a ship not yet damaged is never destroyed at a stroke; the fighting begins when it is told to.
TEST(RandomEvents, OnlyTeamsThatFightHarmAndFreshShipsAreDamagedFirst)
{
    const std::vector<tRandomShip> pair = {{101, 0, 0.0f}, {102, 1, 0.0f}};
    // The function is asked whether its first team fights its second. Passing none, as two of the
    // cases below do, means that any two teams fight each other.
    const tRandomEvents::tFights nobody = [](std::int32_t, std::int32_t) { return false; };
    const tRandomEvents::tFights oneWay = [](std::int32_t from, std::int32_t) { return from == 0; };
    const struct {
        const char* fName;
        std::vector<tRandomShip> fShips;
        tRandomEvents::tFights fFights;
        std::set<std::int32_t> fHarmed;  // the ships that may suffer more than a scan
    } cases[] = {
        {"a lone ship", {{101, 0, 0.0f}}, nullptr, {}},
        {"teams at peace", pair, nobody, {}},
        {"team 0 fights team 1, not back", pair, oneWay, {102}},
        {"everybody fights", pair, nullptr, {101, 102}},
    };
    // Trace of the one-way case: ship 102 belongs to team 1, which team 0 fights, so it may be
    // harmed; ship 101 belongs to team 0, which team 1 does not fight, so it gets scans only and
    // stays out of the harmed set.
    for (const auto& c : cases) {
        tRandomEvents events(9);
        std::set<std::int32_t> harmed;
        for (int i = 0; i < 300; ++i) {
            const tRandomEvent event = events.mPick(c.fShips, {0, 1}, {}, c.fFights);
            // Even a lone ship or a team at peace gets an event on every draw, namely a scan;
            // kNone would mean that the quiet cases had stopped producing events.
            EXPECT_NE(event.fKind, tRandomEvent::eKind::kNone) << c.fName;
            if (event.fKind != tRandomEvent::eKind::kScan) {
                harmed.insert(event.fShip);
                EXPECT_NE(event.fKind, tRandomEvent::eKind::kDestroy) << c.fName << ": undamaged ships";
            }
            if (event.fKind == tRandomEvent::eKind::kCapture) {
                EXPECT_TRUE(!c.fFights || c.fFights(event.fTeam, 1)) << c.fName << ": a team that fights it";
            }
        }
        // The sets must be equal, so this checks both ways: no ship outside the list was harmed,
        // and each listed ship was harmed at least once in 300 draws.
        EXPECT_EQ(harmed, c.fHarmed) << c.fName;
    }
    int destroyed = 0;
    tRandomEvents events(9);
    // The same two teams, but both ships start at 30 damage. That lifts the bar on destroying them
    // outright, and more than 50 of the 300 draws have to do so.
    for (int i = 0; i < 300; ++i) {
        destroyed += events.mPick({{101, 0, 30.0f}, {102, 1, 30.0f}}, {0, 1}, {}).fKind == tRandomEvent::eKind::kDestroy;
    }
    EXPECT_GT(destroyed, 50) << "damaged ships are destroyed";

    // The second argument moves the starting time. The usual first gap of at least 10 seconds is
    // counted from 200, so no event falls before 210.
    tRandomEvents late(9, 200.0);
    EXPECT_GE(late.mNextTime(), 210.0);
    EXPECT_LE(late.mNextTime(), 230.0);
}

// The players' actions come on a schedule of their own, one of the choices there are, none when
// there is nothing to do.
TEST(RandomEvents, PlayersActOnAScheduleOfTheirOwn)
{
    tRandomEvents events(4);
    double last = 0.0;
    std::set<std::size_t> picked;
    for (int i = 0; i < 100; ++i) {
        const double time = events.mNextActionTime();
        EXPECT_GE(time - last, 5.0);
        EXPECT_LE(time - last, 20.0);
        last = time;
        // Even rounds offer no choices and must give no value; odd rounds offer three and must
        // give an index from 0 to 2. The time advances in both, so an empty offer does not hold up
        // the schedule.
        const std::optional<std::size_t> action = events.mPickAction(i % 2 ? 3 : 0);
        EXPECT_EQ(action.has_value(), i % 2 == 1);
        if (action) {
            EXPECT_LT(*action, 3u);
            picked.insert(*action);
        }
    }
    // 50 draws with three choices on offer have to reach each of them at least once.
    EXPECT_EQ(picked.size(), 3u);
    const double next = events.mNextTime();
    // After 100 action times and picks, the first generator's next event time equals the first one
    // of a fresh generator with the same seed. Actions therefore draw from random numbers of their
    // own, and adding or dropping them leaves a seed's ship events where they were.
    tRandomEvents same(4);
    EXPECT_EQ(same.mNextTime(), next) << "the ship events' times do not depend on the players' actions";
}

// A human team's player leaves now and then, and always when no ship is left to act on; only a
// team that may leave is named.
TEST(RandomEvents, PlayersLeaveNowAndThenAndWhenNoShipIsInPlay)
{
    tRandomEvents events(3);
    // Three teams take part but only team 2 may leave. With no ships in play, leaving is the only
    // event possible, so the result is certain and not left to chance.
    const tRandomEvent alone = events.mPick({}, {0, 1, 2}, {2});
    EXPECT_EQ(alone.fKind, tRandomEvent::eKind::kLeave);
    EXPECT_EQ(alone.fTeam, 2);
    int leaves = 0;
    // At about 3 in 100, some 30 of the 1000 events are departures. The limits of 10 and 60 lie
    // well to either side, and the fixed seed makes each run give the same count.
    for (int i = 0; i < 1000; ++i) {
        const tRandomEvent event = events.mPick({{101, 0, 0.0f}, {102, 1, 0.0f}}, {0, 1}, {0, 1});
        if (event.fKind == tRandomEvent::eKind::kLeave) {
            ++leaves;
            EXPECT_TRUE(event.fTeam == 0 || event.fTeam == 1);
        }
    }
    EXPECT_GT(leaves, 10);
    EXPECT_LT(leaves, 60) << "about 3 in 100 events";
}

// ---- Battles on the sample mission ---------------------------------------------------------------

tScenario mScenario(const std::string& text)
{
    // A parse error is reported with EXPECT because GoogleTest's ASSERT macros work only in
    // functions that return void. The test then goes on with whatever was parsed. The name
    // "test.scn" given here is the one that error messages of the battle tests quote.
    tScenario scenario;
    tScenarioError error;
    EXPECT_TRUE(mParseScenario(text, "test.scn", scenario, error)) << error.mText();
    return scenario;
}

// Teams 0 and 1 of the sample mission request two ships each (host identifiers 101 to 104).
const char* const kSampleBattle = "limit 40\n"
                                  "team 0 race 0 human\n"
                                  "team 1 race 1 computer side 4\n"
                                  "at 3 damage 101 by 103 kind 1\n"
                                  "at 4 destroy 0:1\n"
                                  "at 4 destroy 0:1\n"
                                  "at 5 destroy 999\n"
                                  "at 6 relation 0 1\n"
                                  "at 7 answer damage 102 12.5\n"
                                  "at 8 event kEvCode8000 a 4\n"
                                  "at 9 capture 1:1 to 0\n"
                                  "at 10 disengage 1:1\n"
                                  "at 11 capture 1:1 to 0\n"
                                  "at 12 event kEvShipDamaged ship 1:2 a 102 1\n";

// What remains of a battle once its session is gone: the outcome, the transcript as text and a
// copy of its entries. The pointers mFind returns point into fEntries, so they last only as long
// as this object.
struct tPlayed {
    tBattle::eOutcome fOutcome;
    std::string fText;
    std::vector<tEntry> fEntries;
};

// Plays one scenario from load to unload and returns copies of what it left. The same scenario and
// seed must give the same text, which TheSameSeedGivesTheSameTranscript relies on.
tPlayed mPlay(const tScenario& scenario, std::uint32_t seed)
{
    tSession session;
    EXPECT_TRUE(session.mLoad(gPluginPath)) << session.mError();
    tBattle battle(session, scenario, seed, std::nullopt);
    tPlayed played;
    played.fOutcome = battle.mRun();
    // The plug-in is unloaded before the transcript is copied, so whatever is recorded while it
    // goes is included. The results are added after that and therefore stand behind the plug-in's
    // last entries.
    session.mUnload();
    battle.mRecordResults();
    std::ostringstream out;
    session.mTranscript().mWriteText(out);
    played.fText = out.str();
    played.fEntries = session.mTranscript().mEntries();
    return played;
}

// Returns the entries of one kind and name in transcript order. They are pointers into the tPlayed
// passed in, so keep that in a variable: a temporary would be gone before the result is used.
std::vector<const tEntry*> mFind(const tPlayed& played, eEntryKind kind, const std::string& name)
{
    std::vector<const tEntry*> found;
    for (const tEntry& entry : played.fEntries) {
        if (entry.fKind == kind && entry.fName == name) {
            found.push_back(&entry);
        }
    }
    return found;
}

TEST(SampleBattle, ScenarioEventsReachThePluginOnlyWhileSubscribed)
{
    const tPlayed played = mPlay(mScenario(kSampleBattle), 1);
    // The outcome kTimeLimit also covers a battle that stops early because nothing is left to
    // happen. The "end" entry checked further down tells the two apart by its reason and time.
    EXPECT_EQ(played.fOutcome, tBattle::eOutcome::kTimeLimit) << "the sample mission reports no results";

    const auto teams = mFind(played, eEntryKind::kOp, "mAddTeam");
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0]->mNumber("side"), 0) << "no side in the spec: the team's index";
    EXPECT_EQ(teams[1]->mNumber("side"), 4);
    EXPECT_EQ(teams[0]->mNumber("human"), 1);
    EXPECT_EQ(mFind(played, eEntryKind::kOp, "mStartNow").size(), 1u)
        << "started once every ship is confirmed";

    const auto destroyed = mFind(played, eEntryKind::kEvent, "kEvShipDestroyed");
    // The scenario destroys 0:1 twice at second 4. That name stands for the first ship of team 0,
    // host identifier 101; the first line gives the event and the second is only recorded as
    // skipped.
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0]->fMessage.fShip, 101);
    EXPECT_EQ(destroyed[0]->fMessage.fTeam, 0);
    EXPECT_DOUBLE_EQ(destroyed[0]->fTime, 4.0);

    std::vector<std::string> reasons;
    for (const tEntry* skipped : mFind(played, eEntryKind::kOp, "skipped")) {
        reasons.push_back(std::to_string(skipped->mNumber("line")) + " " + skipped->mText("reason"));
    }
    EXPECT_EQ(reasons, (std::vector<std::string>{"4 ship 101 is not subscribed to kEvShipDamaged",
                                                 "6 ship 101 is already destroyed", "7 no ship 999",
                                                 "13 ship 103 is out of the fight"}));
    const auto captured = mFind(played, eEntryKind::kEvent, "kEvShipCaptured");
    ASSERT_EQ(captured.size(), 1u);
    // In a capture the message's team is the old owner and a0 the new one: ship 103 goes from team
    // 1 to team 0. The disengagement one second later is reported for team 0, which shows that the
    // host keeps track of the change.
    EXPECT_EQ(captured[0]->fMessage.fTeam, 1) << "the team that held it";
    EXPECT_EQ(captured[0]->fMessage.fA[0], 0);
    const auto disengaged = mFind(played, eEntryKind::kEvent, "kEvShipDisengaged");
    ASSERT_EQ(disengaged.size(), 1u);
    EXPECT_EQ(disengaged[0]->fMessage.fTeam, 0) << "its owner since the capture";
    EXPECT_EQ(mFind(played, eEntryKind::kOp, "mGetRelation").size(), 1u);
    EXPECT_EQ(mFind(played, eEntryKind::kEvent, "kEvCode8000").size(), 1u);
    const auto damageQueries = mFind(played, eEntryKind::kCmd, "kCmdQueryDamage");
    ASSERT_FALSE(damageQueries.empty());
    EXPECT_EQ(damageQueries[0]->fMessage.mBFloat(0), 0.0f) << "a ship the host created and never damaged";

    // Timers of the sample teams fire on the clock; once the last is spent and the scenario has
    // nothing more, the battle stops before its limit.
    EXPECT_FALSE(mFind(played, eEntryKind::kEvent, "kEvTimer").empty());
    const auto end = mFind(played, eEntryKind::kOp, "end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]->mText("reason"), "nothing is left to happen");
    // The scenario's last line is at second 12 and the limit is 40, so the battle stops as soon as
    // neither timers nor scenario lines remain.
    EXPECT_DOUBLE_EQ(end[0]->fTime, 12.0);
    const auto results = mFind(played, eEntryKind::kResult, "team");
    // A team gets a result entry even if it reported nothing; its "reported" value is then 0.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]->mNumber("team"), 0);
    EXPECT_EQ(results[0]->mNumber("reported"), 0);
}

// The random battle's player chooses the hail option the menu offers his team, once (the entry
// moves the menu on); between allies nothing but scans happens.
TEST(SampleBattle, ThePlayerChoosesOfferedHailsAndAlliesDoNotFight)
{
    const tPlayed played = mPlay(mScenario("limit 300\n"
                                           "team 0 race 0 human\n"
                                           "team 1 race 1 computer\n"
                                           "events random hails\n"
                                           "at 1 event kEvCode8000 a 9 0 0 1 4 b 103 -1 -1 1\n"
                                           "at 2 event kEvCode8000 a 10 0 103 0 0\n"
                                           "at 3 event kEvCode8000 a 8 0 1 2 0 b 0x3f800000 1\n"),
                                 5);
    std::vector<const tEntry*> hails;
    // Goes through each event sent to the plug-in and allows only four codes. A damage, capture or
    // destruction event between the allies would fail here by name.
    for (const tEntry& entry : played.fEntries) {
        if (entry.fKind != eEntryKind::kEvent) {
            continue;
        }
        const std::int32_t code = entry.fMessage.fCode;
        if (code == kEvHailChosen) {
            hails.push_back(&entry);
        }
        EXPECT_TRUE(code == kEvHailChosen || code == kEvCode8000 || code == kEvTimer || code == kEvScan)
            << "allies: " << nCodes::mEventName(code);
    }
    std::size_t scans = 0;
    // A random scan that does not reach the plug-in is still recorded as skipped. Counting these
    // shows that the random events kept coming, so the absence of fighting is not just the absence
    // of events. Each match adds 1.
    for (const tEntry* skipped : mFind(played, eEntryKind::kOp, "skipped")) {
        scans += skipped->mText("what") == "random scan";
    }
    EXPECT_GT(scans, 3u) << "the random events went on";
    ASSERT_EQ(hails.size(), 1u) << "the option is withdrawn once chosen";
    EXPECT_EQ(hails[0]->fMessage.fShip, 101) << "the player's first ship";
    EXPECT_EQ(hails[0]->fMessage.fTeam, 0);
    // The chosen hail carries 4 and 103, the same two values that the scripted event at second 1
    // contains.
    EXPECT_EQ(hails[0]->fMessage.fA[0], 4);
    EXPECT_EQ(hails[0]->fMessage.fA[1], 103);
    EXPECT_EQ(hails[0]->fMessage.fA[3], 0);
    EXPECT_NE(played.fText.find("hail chosen 4"), std::string::npos) << played.fText;
}

TEST(SampleBattle, TheSameSeedGivesTheSameTranscript)
{
    // Random events are added to the scripted ones so that the seed has something to decide. The
    // whole text is compared, so one changed time, ship or order is enough to fail.
    const tScenario scenario = mScenario(std::string(kSampleBattle) + "events random\n");
    const tPlayed first = mPlay(scenario, 9);
    const tPlayed second = mPlay(scenario, 9);
    EXPECT_EQ(first.fText, second.fText);
    EXPECT_NE(first.fText, mPlay(scenario, 10).fText);
}

TEST(SampleBattle, DefaultTeamsComeFromTheSpec)
{
    // The scenario names no teams, so they are built from the plug-in's own specs through
    // mDefaultTeams, and the first playable spec becomes the human team.
    const tPlayed played = mPlay(mScenario("teams default\nlimit 10\n"), 1);
    const auto teams = mFind(played, eEntryKind::kOp, "mAddTeam");
    ASSERT_EQ(teams.size(), 2u) << "the third team spec has count value 0";
    EXPECT_EQ(teams[0]->mNumber("human"), 1);
    EXPECT_EQ(teams[1]->mNumber("human"), 0);
    EXPECT_EQ(mFind(played, eEntryKind::kOp, "mAddShip").size(), 4u) << "three strength entries and one";
    const auto created = mFind(played, eEntryKind::kCreate, "CreateShip");
    ASSERT_GE(created.size(), 4u);
    EXPECT_EQ(created[0]->mText("design"),
              created[0]->mText("name").empty() ? "" : created[0]->mText("design"));
    EXPECT_EQ(created[0]->mNumber("team"), 0);
    // Nothing is left to happen once the timers are spent: the battle stops before its limit.
    EXPECT_EQ(played.fOutcome, tBattle::eOutcome::kTimeLimit);
}

TEST(SampleBattle, ASecondBattleInOneLoadStartsFromARebuiltMission)
{
    // The sample mission's default battle with victory conditions ends with the human team's
    // result; the host then begins another battle in the same load, as the game does.
    const tScenario scenario = mScenario("year 6\nteams default\nevents random\n");
    // One session serves both battles and the plug-in stays loaded between them; only the battle
    // objects are new.
    tSession session;
    ASSERT_TRUE(session.mLoad(gPluginPath)) << session.mError();
    std::int32_t lastFirstBattleShip = 0;
    {
        // The block ends the first battle object before mNewBattle clears the session it works on.
        tBattle first(session, scenario, 3, std::nullopt);
        ASSERT_EQ(first.mRun(), tBattle::eOutcome::kEnded);
        ASSERT_FALSE(session.mShips().mAll().empty());
        // The ships are ordered by host identifier, so the last one has the highest. It is
        // compared with the lowest of the second battle at the end.
        lastFirstBattleShip = session.mShips().mAll().rbegin()->first;
    }
    // The transcript runs on across battles and is not cleared. Entries from this position on
    // belong to the change of missions and the second battle.
    const std::size_t mark = session.mTranscript().mEntries().size();
    session.mNewBattle();
    EXPECT_TRUE(session.mShips().mAll().empty()) << "the last battle's ships are gone";
    EXPECT_TRUE(session.mClock().mArmed().empty()) << "and so are its timers";
    EXPECT_TRUE(session.mOutcomes().empty());
    EXPECT_FALSE(session.mAllReported());
    tBattle second(session, scenario, 4, std::nullopt);
    EXPECT_EQ(second.mRun(), tBattle::eOutcome::kEnded);
    const std::vector<tEntry>& entries = session.mTranscript().mEntries();
    std::size_t firstOp = mark;
    while (firstOp < entries.size() && entries[firstOp].fKind != eEntryKind::kOp) {
        ++firstOp;  // what the old mission sent while it went
    }
    ASSERT_LT(firstOp, entries.size());
    EXPECT_EQ(entries[firstOp].fName, "mCreateScript") << "operation 0 rebuilds the mission first";
    ASSERT_FALSE(session.mShips().mAll().empty());
    // If even the lowest new identifier is above the highest old one, no identifier is used twice
    // in a load, and a ship number in the transcript stands for one ship only.
    EXPECT_GT(session.mShips().mAll().begin()->first, lastFirstBattleShip)
        << "host identifiers go on counting";
    EXPECT_TRUE(session.mUnload());
}

TEST(SampleBattle, ABattleWithoutTeamSpecsForItsTeamsIsRefused)
{
    tSession session;
    ASSERT_TRUE(session.mLoad(gPluginPath)) << session.mError();
    // The sample mission has no spec with index 7. The battle is refused before anything is set
    // up, and the message gives the scenario line and both ways to name a spec.
    const tScenario scenario = mScenario("team 7 race 0 human\n");
    tBattle battle(session, scenario, 1, std::nullopt);
    EXPECT_EQ(battle.mRun(), tBattle::eOutcome::kFailed);
    EXPECT_EQ(battle.mError(),
              "test.scn:1: the mission has no team spec for team 7; name one with 'spec K' or a class "
              "with 'class C'");
    EXPECT_TRUE(session.mTranscript().mFind(eEntryKind::kOp, "mSetup").empty()) << "nothing was set up";
}

// A stream buffer that fails as a full memory would once armed.
class tFailingBuffer : public std::streambuf {
public:
    bool fArmed = false;

protected:
    // Takes single characters, since the buffer has no storage of its own. Returning the character
    // reports success, and the text itself is dropped.
    int overflow(int c) override
    {
        if (fArmed) {
            throw std::bad_alloc();
        }
        return c;
    }
    // Takes whole strings. Reporting the full count means that all was written; both this and
    // overflow have to throw, as a stream may use either.
    std::streamsize xsputn(const char*, std::streamsize count) override
    {
        if (fArmed) {
            throw std::bad_alloc();
        }
        return count;
    }
};

// Recording that fails on the way out (the transcript out of memory) leaves the unload unable to
// throw: the plug-in is unloaded all the same and the failure is kept for the program to report.
TEST(SessionFailure, TheUnloadCannotThrowAndTheFailureIsKept)
{
    // The buffer and the stream are declared before the session, so they are destroyed after it;
    // the session's transcript writes to them until its end.
    tFailingBuffer buffer;
    std::ostream out(&buffer);
    // An output stream normally swallows an exception from its buffer and just sets badbit. With
    // badbit in the exception mask it passes the original bad_alloc on, which is how the failure
    // reaches the session.
    out.exceptions(std::ios::badbit);
    tSession session;
    session.mTranscript().mStreamTo(out, false, 1);
    ASSERT_TRUE(session.mLoad(gPluginPath)) << session.mError();
    EXPECT_STREQ(session.mHostFailure(), "");
    // Armed only after the load, so that the load records its entries normally and the failure
    // falls into the unload alone.
    buffer.fArmed = true;
    EXPECT_NO_THROW(session.mUnload());
    // The failure concerns the recording, not the plug-in: the session still lets go of the
    // plug-in and keeps the message for later.
    EXPECT_FALSE(session.mIsLoaded());
    EXPECT_STREQ(session.mHostFailure(), "the host ran out of memory");
}

#ifndef _WIN32
// Copies of the plug-in cut short anywhere in what the loader maps are refused before it maps
// them (the loader would fault on the missing pages); the whole file still loads.
TEST(PluginFile, AFileCutShortIsRefusedBeforeTheLoaderMapsIt)
{
    std::string bytes;
    {
        std::ifstream in(gPluginPath, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        bytes = text.str();
    }
    // Where the last segment's file part ends.
    ElfW(Ehdr) header;
    // The copy below reads a whole ELF header, so the file has to be longer than one. memcpy is
    // used because the bytes of a string need not be aligned for the structure.
    ASSERT_GT(bytes.size(), sizeof header);
    std::memcpy(&header, bytes.data(), sizeof header);
    // The largest sum of offset and file size over all program headers. Segments of 0x500 bytes at
    // offset 0 and 0x300 bytes at 0x1000, for example, give 0x1300. What lies behind it, such as
    // the section table, is not mapped, so the cuts are measured against this and not against the
    // file size.
    std::size_t end = 0;
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        std::memcpy(&segment, bytes.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
    }
    ASSERT_LE(end, bytes.size());
    // The process number in the name keeps two test runs at the same time out of each other's
    // files.
    const fs::path folder = fs::temp_directory_path() / ("cut-plugins-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // The cuts fall at an empty file, inside the header, right after it, after one program header,
    // within the contents and one byte before the end. The last is the hardest to notice, as all
    // headers are intact and only one mapped byte is gone.
    const std::size_t cuts[] = {0,    10,   sizeof header, header.e_phoff + sizeof(ElfW(Phdr)),
                                1000, 4096, end / 2,       end - 1};
    for (const std::size_t cut : cuts) {
        const fs::path path = folder / ("cut-" + std::to_string(cut) + ".scr");
        // The stream is a temporary, so it is closed, and the file complete, before the session
        // opens it on the lines below.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(cut));
        tSession session;
        EXPECT_FALSE(session.mLoad(path.string())) << cut;
        const std::string& error = session.mError();
        // Either message will do: a file too short to show what it is may be called no plug-in,
        // while one with a readable header is said to be cut short.
        EXPECT_TRUE(error.find("is cut short") != std::string::npos ||
                    error.find("is not a plug-in") != std::string::npos)
            << cut << ": " << error;
    }
    const fs::path whole = folder / "whole.scr";
    std::ofstream(whole, std::ios::binary) << bytes;
    tSession session;
    EXPECT_TRUE(session.mLoad(whole.string())) << session.mError();
    session.mUnload();
    fs::remove_all(folder);
}
#endif

// A plug-in built with AddressSanitizer is refused by a program without the sanitizer's runtime
// (which would kill it as the plug-in loads), and loaded by one that has it.
TEST(PluginFile, APluginBuiltWithAddressSanitizerNeedsAHostThatHasItsRuntime)
{
    const std::vector<std::string> needed = nPluginFile::mNeededLibraries(gPluginPath);
    bool asan = false;
    for (const std::string& library : needed) {
        // rfind with position 0 matches only at the start, so this finds "libasan." with any
        // version behind it but not a name that has it further on.
        asan = asan || library.rfind("libasan.", 0) == 0;
    }
#ifndef _WIN32
    EXPECT_FALSE(needed.empty()) << "a plug-in needs the C library at least";
#endif
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_TRUE(asan) << "the asan build's plug-ins need its runtime";
#endif
    std::string error;
    // The flag says whether the host has the sanitizer's runtime. With it, each plug-in passes;
    // without it, exactly those that do not need the runtime pass. The test therefore holds in
    // ordinary and sanitizer builds alike.
    EXPECT_TRUE(nPluginFile::mCheck(gPluginPath, true, error)) << error;
    EXPECT_EQ(nPluginFile::mCheck(gPluginPath, false, error), !asan);
    if (asan) {
        EXPECT_NE(error.find("is built with AddressSanitizer"), std::string::npos) << error;
    }
    // Without the flag, the check goes by the running program itself, which was built the same way
    // as the plug-in it tests.
    EXPECT_TRUE(nPluginFile::mCheck(gPluginPath, error)) << "this program loads its own build's plug-ins";
}

// ---- Plug-in lookup and the run folder -----------------------------------------------------------

class Folders : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock's tick count makes a new folder for each test, so nothing left by an earlier
        // one is seen.
        fRoot =
            fs::temp_directory_path() /
            ("program-test-" + std::to_string(fs::file_time_type::clock::now().time_since_epoch().count()));
        fs::create_directories(fRoot / "scripts");
    }
    // Removes the whole tree after each test. A test therefore has to leave the folder and restore
    // any permissions it took away, or the removal fails.
    void TearDown() override { fs::remove_all(fRoot); }
    // Writes in binary mode, so line ends are stored exactly as given and byte counts match on
    // each system. An existing file is replaced; the folder has to exist already.
    void mWrite(const fs::path& path, const std::string& text)
    {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    // Reads a whole file in binary mode. A missing file gives an empty string, not an error.
    std::string mRead(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path fRoot;
};

TEST_F(Folders, PluginsByPathByNameAndTheDefault)
{
    const std::string scripts = (fRoot / "scripts").string();
    std::string path;
    std::string error;
    EXPECT_FALSE(nPluginLookup::mFind("", scripts, path, error));
    EXPECT_NE(error.find("no plug-in is built in"), std::string::npos);

    // One byte is enough, as the lookup goes by file names and does not load the plug-in.
    mWrite(fRoot / "scripts" / "SampleMission.scr", "x");
    ASSERT_TRUE(nPluginLookup::mFind("", scripts, path, error)) << error;
    EXPECT_EQ(fs::path(path).filename(), "SampleMission.scr") << "no deliverable built: the sample mission";

    // The list lies beside the scripts folder, not in it. It mixes both line ends and has an empty
    // line, and still gives just two names. Beta comes first but has no file, so the lookup with
    // no name moves on to Alpha.
    mWrite(fRoot / "deliverables.txt", "Beta\r\nAlpha\n\n");
    mWrite(fRoot / "scripts" / "Alpha.scr", "x");
    EXPECT_EQ(nPluginLookup::mDeliverables(scripts), (std::vector<std::string>{"Beta", "Alpha"}));
    ASSERT_TRUE(nPluginLookup::mFind("", scripts, path, error));
    EXPECT_EQ(fs::path(path).filename(), "Alpha.scr") << "the first deliverable that was built";
    ASSERT_TRUE(nPluginLookup::mFind("Alpha.scr", scripts, path, error));
    EXPECT_EQ(fs::path(path), fRoot / "scripts" / "Alpha.scr");
    // A path to an existing file is returned unchanged, while a bare name is looked for in the
    // scripts folder.
    const std::string direct = (fRoot / "scripts" / "SampleMission.scr").string();
    ASSERT_TRUE(nPluginLookup::mFind(direct, scripts, path, error));
    EXPECT_EQ(path, direct);
    EXPECT_FALSE(nPluginLookup::mFind("Gamma", scripts, path, error));
    EXPECT_EQ(error, "no plug-in Gamma in " + scripts + " (deliverables: Beta Alpha)");
    EXPECT_FALSE(nPluginLookup::mFind("../Alpha", scripts, path, error));
    EXPECT_EQ(nPluginLookup::mScriptDir("given"), "given");
}

TEST_F(Folders, APlugInsOwnDefaultBattleBesideItElseTheHostsGeneric)
{
    const fs::path plugin = fRoot / "scripts" / "Alpha.scr";
    tScenario scenario;
    tScenarioError error;
    ASSERT_TRUE(mLoadDefaultBattle(plugin.string(), scenario, error)) << error.mText();
    EXPECT_TRUE(scenario.fDefaultTeams && scenario.fRandomEvents) << "none of its own: the host's";
    EXPECT_FALSE(scenario.fDefaultComputerTeams);
    EXPECT_TRUE(scenario.fFile.empty() && scenario.fFiles.empty() && scenario.fRegistry.empty());

    const fs::path own = fRoot / "scripts" / "Alpha.default.scn";
    // The scenario's name is the plug-in's with its extension replaced: Alpha.scr has
    // Alpha.default.scn beside it.
    EXPECT_EQ(fs::path(mDefaultBattleFile(plugin.string())), own);
    // The fixture is named relative to the scenario, so it is found beside it whatever the current
    // folder is.
    mWrite(own, "teams default all\nfile \"a/b.txt\" from \"fixtures/b.txt\"\n");
    fs::create_directories(fRoot / "scripts" / "fixtures");
    mWrite(fRoot / "scripts" / "fixtures" / "b.txt", "laid");
    ASSERT_TRUE(mLoadDefaultBattle(plugin.string(), scenario, error)) << error.mText();
    EXPECT_TRUE(scenario.fDefaultComputerTeams);
    // The scenario object still held random events from the load before. That they are off now
    // shows that a load replaces the earlier contents and does not add to them.
    EXPECT_FALSE(scenario.fRandomEvents) << "only what it says";
    EXPECT_EQ(fs::path(scenario.fFile), own);
    ASSERT_EQ(scenario.fFiles.size(), 1u);
    EXPECT_EQ(scenario.fFiles[0].fContents, "laid") << "a fixture beside the installed scenario";
    fs::remove(fRoot / "scripts" / "fixtures" / "b.txt");
    // Fixtures are read when the scenario is loaded, so a missing one is reported here and not in
    // the middle of a battle.
    EXPECT_FALSE(mLoadDefaultBattle(plugin.string(), scenario, error)) << "its fixture is gone";

    mWrite(own, "teams default\nbogus\n");
    EXPECT_FALSE(mLoadDefaultBattle(plugin.string(), scenario, error)) << "a broken one is an error, not the host's";
    EXPECT_EQ(error.fLine, 2);
}

TEST_F(Folders, TheRunFolderReportsWhatThePluginWrote)
{
    const fs::path start = fs::current_path();
    std::string error;
    {
        tWorkDirectory scratch;
        // An empty name asks for a temporary folder that becomes the current one; the relative
        // paths below are written into it as a plug-in would write them.
        ASSERT_TRUE(scratch.mEnter("", error)) << error;
        const fs::path folder = fs::current_path();
        EXPECT_NE(folder, start);
        fs::create_directory("logs");
        mWrite("logs/battle log.txt", "line one\n");
        const auto written = scratch.mWrittenFiles();
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0].fName, "logs/battle log.txt");
        // "line one" and its line end make 9 bytes.
        EXPECT_EQ(written[0].fSize, 9u);
        EXPECT_EQ(written[0].fText, "line one\n");
        // Leaving goes back to the folder the run was entered from and then deletes the scratch
        // folder.
        ASSERT_TRUE(scratch.mLeave(error)) << error;
        EXPECT_EQ(fs::current_path(), start);
        EXPECT_FALSE(fs::exists(folder)) << "a scratch folder is removed";
    }
    // A named folder, given relative to the current one: its files are there at the start, the
    // plug-in's new and changed ones reach it at the end, and a file another program writes into it
    // meanwhile is not taken for the plug-in's.
    const fs::path named = fRoot / "run";
    fs::create_directories(named);
    mWrite(named / "old.txt", "kept");
    mWrite(named / "record.txt", "first battle");
    mWrite(named / "gone.txt", "removed by the plug-in");
    // The name "run" is resolved against the current folder at the moment of entry, so the test
    // moves to the folder above it first.
    fs::current_path(fRoot);
    tWorkDirectory kept;
    ASSERT_TRUE(kept.mEnter("run", error)) << error;
    EXPECT_NE(fs::current_path(), named) << "the plug-in runs in a private copy";
    EXPECT_EQ(mRead("record.txt"), "first battle");
    // One byte above the limit for showing contents. The file is still reported and copied back
    // whole; only its text is marked incomplete.
    mWrite("new.txt", std::string(kMaxReportedFileSize + 1, 'x'));
    mWrite("record.txt", "second battle");
    fs::remove("gone.txt");
    mWrite(named / "other program.txt", "not the plug-in's");
    const auto written = kept.mWrittenFiles();
    // Four files were in the copy at the start or written to it since, but only two are listed:
    // old.txt did not change and record.txt did. The deleted gone.txt is not listed either; its
    // removal shows up in the kept folder after leaving.
    ASSERT_EQ(written.size(), 2u) << "a file that was there and did not change is not reported";
    EXPECT_EQ(written[0].fName, "new.txt");
    EXPECT_FALSE(written[0].fComplete) << "too long to show";
    EXPECT_FALSE(written[0].fExisted);
    EXPECT_EQ(written[1].fName, "record.txt");
    EXPECT_TRUE(written[1].fExisted) << "the report says the file was there before";
    // The result is stored and checked only after the current folder is set back. An ASSERT that
    // failed here would return at once and leave later tests in a folder that TearDown deletes.
    const bool left = kept.mLeave(error);
    EXPECT_EQ(fs::current_path(), fRoot);
    fs::current_path(start);
    ASSERT_TRUE(left) << error;
    EXPECT_EQ(mRead(named / "new.txt").size(), kMaxReportedFileSize + 1) << "a named folder keeps its files";
    EXPECT_EQ(mRead(named / "record.txt"), "second battle");
    EXPECT_EQ(mRead(named / "old.txt"), "kept");
    EXPECT_FALSE(fs::exists(named / "gone.txt"));
    EXPECT_TRUE(fs::exists(named / "other program.txt"));

    const fs::path crowded = fRoot / "crowded";
    fs::create_directories(crowded);
    // The loop includes the limit itself and so writes one file more than a kept folder may hold.
    // The entry is then refused with the current folder unchanged.
    for (std::size_t i = 0; i <= kMaxKeptFiles; ++i) {
        mWrite(crowded / ("f" + std::to_string(i)), "");
    }
    tWorkDirectory refused;
    EXPECT_FALSE(refused.mEnter(crowded.string(), error));
    EXPECT_NE(error.find("more than"), std::string::npos) << error;
    EXPECT_EQ(fs::current_path(), start);
}

// A run that failed (the folder abandoned, or destroyed without mLeave) leaves the kept folder
// exactly as it was; a name ending in a separator is no file to lay.
TEST_F(Folders, AFailedRunLeavesTheKeptFolderAsItWas)
{
    const fs::path start = fs::current_path();
    const fs::path named = fRoot / "kept";
    fs::create_directories(named);
    mWrite(named / "record.txt", "earlier record");
    std::string error;
    // The first round gives the run up with mAbandon, the second just lets the object go out of
    // scope. Both enter the same folder, so the first also has to release its hold, or the second
    // would wait for it.
    for (const bool explicitly : {true, false}) {
        tWorkDirectory folder;
        ASSERT_TRUE(folder.mEnter(named.string(), error)) << error;
        const fs::path scratch = fs::current_path();
        mWrite("record.txt", "partial");
        mWrite("new.txt", "new");
        // The record is changed and then deleted in the copy. Neither the new text nor the
        // deletion may reach the kept folder, as only mLeave copies back.
        fs::remove("record.txt");
        EXPECT_FALSE(folder.mLayFile("dir/", "x", error));
        EXPECT_FALSE(folder.mLayFile("dir\\", "x", error));
        if (explicitly) {
            folder.mAbandon();
            EXPECT_EQ(fs::current_path(), start);
            EXPECT_FALSE(fs::exists(scratch));
        } else {
            // Nothing but the destructor ends this round, so the test steps out of the scratch
            // folder itself before the object goes.
            fs::current_path(start);
        }
    }
    EXPECT_EQ(mRead(named / "record.txt"), "earlier record");
    EXPECT_FALSE(fs::exists(named / "new.txt"));
    EXPECT_FALSE(fs::exists(named / "dir"));
}

#ifndef _WIN32
// The copy-back goes through a temporary file renamed over the record: when the copy cannot be
// written (a full disk, here the file size limit), or the folder takes no file, the earlier record
// stays whole, no temporary file is left, and the message names the system's reason.
TEST_F(Folders, ACopyBackThatFailsKeepsTheEarlierRecordWhole)
{
    struct tCase {
        const char* fWhat;
        bool fReadOnlyFolder;  // else the file size limit
        const char* fReason;
    };
    const tCase cases[] = {
        {"file size limit", false, "File too large"},
        {"read-only folder", true, "Permission denied"},
    };
    const fs::path start = fs::current_path();
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.fWhat);
        if (c.fReadOnlyFolder && geteuid() == 0) {
            continue;  // the superuser writes into any folder
        }
        const fs::path named = fRoot / c.fWhat;
        fs::create_directories(named);
        mWrite(named / "record.txt", "earlier record");
        tWorkDirectory folder;
        std::string error;
        ASSERT_TRUE(folder.mEnter(named.string(), error)) << error;
        // 20000 bytes are well above the 4096 allowed below, so the copy breaks off partway; a
        // record written directly over the old one would be lost at that point.
        mWrite("record.txt", std::string(20000, 'r'));
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Going over the file size limit raises SIGXFSZ, which ends the process by default. When
        // it is ignored, the write fails with "File too large" instead, and mLeave can report it.
        void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        if (c.fReadOnlyFolder) {
            // Without write permission no temporary file can be created in the folder, so the copy
            // fails before its first byte.
            fs::permissions(named, fs::perms::owner_read | fs::perms::owner_exec);
        } else {
            // Only the soft limit is lowered. The hard limit stays as it was, so the process may
            // raise its soft limit again afterwards.
            rlimit small = before;
            small.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        const bool kept = folder.mLeave(error);
        // Everything is put back before the first check. The limit holds for the whole process,
        // test output included, and TearDown needs write permission to empty the folder.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
        fs::permissions(named, fs::perms::owner_all);
        EXPECT_FALSE(kept);
        EXPECT_NE(error.find("record.txt: " + std::string(c.fReason)), std::string::npos) << error;
        EXPECT_EQ(mRead(named / "record.txt"), "earlier record");
        // Exactly one entry may be left, the record itself; a second one would be the temporary
        // file.
        EXPECT_EQ(std::distance(fs::directory_iterator(named), fs::directory_iterator()), 1)
            << "no temporary file is left";
        EXPECT_EQ(fs::current_path(), start);
    }
}
#endif

// While one run holds a kept folder, a second run on it waits: it starts from what the first left.
TEST_F(Folders, ASecondRunOnAKeptFolderWaitsForTheFirst)
{
    const fs::path start = fs::current_path();
    const fs::path named = fRoot / "shared";
    std::string error;
    tWorkDirectory first;
    // The folder does not exist beforehand; entering a name is enough to start a run on it.
    ASSERT_TRUE(first.mEnter(named.string(), error)) << error;
    const fs::path firstScratch = fs::current_path();
    // The current folder belongs to the whole process, not to a thread. The test moves away from
    // the first run's scratch folder so that the second run starts from an ordinary one, and uses
    // full paths from here on.
    fs::current_path(start);

    std::atomic<bool> waited{false};
    std::atomic<bool> entered{false};
    std::string seen;
    std::thread second([&] {
        tWorkDirectory folder;
        // The callback has to be set before mEnter, because the wait happens inside that call.
        folder.mOnWait([&](const std::string&) { waited = true; });
        std::string secondError;
        if (!folder.mEnter(named.string(), secondError)) {
            // A failed entry just ends the thread. "entered" then stays false, and the test's own
            // thread reports it after the join.
            return;
        }
        entered = true;
        seen = mRead("battle log.txt");
        mWrite("battle log.txt", seen + "second battle\n");
        folder.mLeave(secondError);
    });
    // Waits at most 500 times 2 milliseconds, about a second, and stops as soon as the second run
    // says it is waiting.
    for (int i = 0; i < 500 && !waited; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(waited) << "the second run was told to wait";
    EXPECT_FALSE(entered) << "and did not enter while the first holds the folder";
    mWrite(firstScratch / "battle log.txt", "first battle\n");
    // The first run is put back into its scratch folder before it leaves, as it would be if it had
    // stayed there. Leaving copies the log back and releases the folder, and only then can the
    // second run enter.
    fs::current_path(firstScratch);
    ASSERT_TRUE(first.mLeave(error)) << error;
    // Both "seen" and the log are read only after the join. "seen" is an ordinary string, so
    // reading it while the thread may still write it would be a data race.
    second.join();
    fs::current_path(start);
    EXPECT_TRUE(entered);
    EXPECT_EQ(seen, "first battle\n");
    EXPECT_EQ(mRead(named / "battle log.txt"), "first battle\nsecond battle\n") << "no run's record is lost";
}

// ---- Transcript ----------------------------------------------------------------------------------

// A patrol order's route is read whole through the message's serializer and shown as its cell
// pairs (zero bytes and negative values included); a narrow field that does not hold exactly a2
// points is shown as text.
TEST(TranscriptRoute, ThePatrolOrdersPairsAreShownWhole)
{
    // Four 16-bit numbers, low byte first: 12 and 9, then 0 + 1 * 256 = 256, then 0xFFFF, which is
    // -1 as a signed number.
    const std::uint8_t route[] = {12, 0, 9, 0, 0, 1, 0xFF, 0xFF};
    struct tCase {
        std::int32_t fPoints;  // a2
        const char* fText;
        const char* fJson;
    };
    // A point takes two numbers of two bytes. Two points need 2 * 4 = 8 bytes, just what the field
    // holds, so they are shown as pairs; three would need 12, so the bytes are shown as text and
    // the line has no route.
    const tCase cases[] = {
        {2, " route=(12,9)(256,-1)", ",\"route\":[[12,9],[256,-1]]}"},
        {3, " narrow=\"\\x0C\\x00\\x09\\x00\\x00\\x01\xFF\xFF\"", "\"}"},
    };
    for (const tCase& c : cases) {
        tShipSystemsInfo message(kCmdShipOrder);
        message.fA[0] = 3;
        message.fA[2] = c.fPoints;
        // The length is passed along because the route contains zero bytes, and text that ends at
        // the first zero would stop after the 12.
        message.mSetNarrowBytes(route, sizeof route);
        tEntry command;
        command.fKind = eEntryKind::kCmd;
        command.fName = "kCmdShipOrder";
        command.fMessage = tMessageFields::mFrom(message);
        EXPECT_EQ(command.fMessage.fNarrow, std::string(reinterpret_cast<const char*>(route), sizeof route));
        const std::string text = tTranscript::mFormat(command);
        // Only the end of the line is compared, since the route or the narrow text comes last and
        // the fields before it have a test of their own.
        EXPECT_EQ(text.substr(text.size() - std::strlen(c.fText)), c.fText) << c.fPoints;
        const std::string json = tTranscript::mFormatJson(command);
        EXPECT_EQ(json.substr(json.size() - std::strlen(c.fJson)), c.fJson) << c.fPoints;
    }
}

TEST(TranscriptJson, StableKeysOneObjectPerLine)
{
    tShipSystemsInfo message(kCmdShipOrder);
    message.fShip = 101;
    message.fTeam = 2;
    message.fColumn = 4;
    message.fRow = -1;
    message.fA[0] = 3;
    // The b values appear twice, as whole numbers and as floats. -2.5 has the bits 0xC0200000,
    // which read as a signed number give -1071644672. For the NaN, JSON has no literal, so "bf"
    // shows null there while the text form prints nan.
    message.mSetBFloat(0, -2.5f);
    message.fB[1] = 0x7FC00000;  // a quiet NaN
    message.fWideText.mAssignText("W\"1");
    message.fNarrowText = "caf\xE9\n";
    tEntry command;
    command.fTime = 12.5;
    command.fKind = eEntryKind::kCmd;
    command.fName = "kCmdShipOrder";
    command.fMessage = tMessageFields::mFrom(message);
    EXPECT_EQ(tTranscript::mFormatJson(command),
              "{\"t\":12.500,\"kind\":\"cmd\",\"code\":\"kCmdShipOrder\",\"ship\":101,\"team\":2,\"col\":4,"
              "\"row\":-1,"
              "\"a\":[3,0,0,0,0],\"b\":[-1071644672,2143289344,0,0,0],\"bf\":[-2.5,null,0,0,0],"
              "\"wide\":\"W\\\"1\",\"narrow\":\"caf\\u00e9\\n\"}");
    EXPECT_EQ(tTranscript::mFormat(command),
              "   12.500 <- cmd kCmdShipOrder ship=101 team=2 col=4 row=-1 a=[3,0,0,0,0] "
              "b=[-1071644672,2143289344,0,0,0] bf=[-2.5,nan,0,0,0] wide=\"W\\\"1\" narrow=\"caf\xE9\\n\"");

    tEntry text;
    text.fKind = eEntryKind::kText;
    text.fName = "ShowText";
    // Fields are written in the order given here. The kind already says that this is text, so JSON
    // leaves out the name "ShowText", whereas an operation further down keeps its name as a key.
    text.fFields = {mNumberField("team", 0), mNumberField("param", 4), mNumberField("ship", 0),
                    mTextField("text", "Hi\x01")};
    EXPECT_EQ(tTranscript::mFormatJson(text),
              "{\"t\":0.000,\"kind\":\"text\",\"team\":0,\"param\":4,\"ship\":0,\"text\":\"Hi\\u0001\"}");
    EXPECT_EQ(tTranscript::mFormat(text),
              "    0.000 <- text ShowText team=0 param=4 ship=0 text=\"Hi\\x01\"");

    tEntry op;
    op.fKind = eEntryKind::kOp;
    op.fName = "mSetup";
    EXPECT_EQ(tTranscript::mFormatJson(op), "{\"t\":0.000,\"kind\":\"op\",\"name\":\"mSetup\"}");
    tEntry event;
    event.fKind = eEntryKind::kEvent;
    event.fName = "kEvTimer";
    // Only the team is set. The ship is still printed as 0, while the zero column, row and number
    // lists are dropped. The arrow points to the plug-in for events and away from it for commands
    // and text.
    event.fMessage.fTeam = 20;
    EXPECT_EQ(tTranscript::mFormat(event), "    0.000 -> event kEvTimer ship=0 team=20")
        << "zero fields are left out";

    tEntry file;
    file.fKind = eEntryKind::kFile;
    file.fName = "written";
    // The literal is split after \x02 because a hex escape takes in all hex digits that follow,
    // and "\x02c" would be one character.
    file.fFields = {mTextField("name", "log.txt"), mNumberField("bytes", 9),
                    mTextField("text", "a\tb\n\x02"
                                       "c\n")};
    EXPECT_EQ(tTranscript::mFormat(file), "    0.000 == file written name=\"log.txt\" bytes=9\n"
                                          "          | a\tb\n"
                                          "          | \\x02c")
        << "a file's contents follow as lines";
    // In JSON "name" is the file's own name; the entry's "written" appears only in the text form.
    // Otherwise the object would have the key twice.
    EXPECT_EQ(tTranscript::mFormatJson(file), "{\"t\":0.000,\"kind\":\"file\",\"name\":\"log.txt\",\"bytes\":"
                                              "9,\"text\":\"a\\u0009b\\n\\u0002c\\n\"}");
}

// The keys of one JSON object line, in order (strings skipped over, nested values not entered).
std::vector<std::string> mTopLevelKeys(const std::string& line)
{
    // A small scan, not a full parser: it counts the nesting depth and remembers whether the next
    // string is a key. For {"t":0,"a":[1,2]} it returns t and a.
    std::vector<std::string> keys;
    int depth = 0;
    bool expectKey = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            std::string text;
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the string.
                text += line[i] == '\\' ? line[++i] : line[i];
            }
            // A string at the top level is a key only right after the opening brace or a comma.
            // Once taken, the flag is cleared, so a string value after the colon is passed over.
            if (depth == 1 && expectKey) {
                keys.push_back(text);
                expectKey = false;
            }
        } else if (c == '{' || c == '[') {
            // Only the outermost brace opens a place for a key; going deeper clears the flag.
            // Commas inside a nested list do not set it either, as they stand at a depth above 1.
            expectKey = ++depth == 1;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectKey = true;
        }
    }
    return keys;
}

TEST(TranscriptText, ATextsNumberStandsBesideItsWording)
{
    tEntry text;
    text.fKind = eEntryKind::kText;
    text.fName = "ShowText";
    text.fFields = {mNumberField("team", 0), mNumberField("param", 4), mNumberField("ship", 0),
                    mNumberField("index", 4), mTextField("text", "Hold")};
    EXPECT_EQ(tTranscript::mFormat(text),
              "    0.000 <- text ShowText team=0 param=4 ship=0 text=#4 \"Hold\"");
    EXPECT_EQ(
        tTranscript::mFormatJson(text),
        "{\"t\":0.000,\"kind\":\"text\",\"team\":0,\"param\":4,\"ship\":0,\"index\":4,\"text\":\"Hold\"}");
    // Field 3 is the index. At -1 the text form drops the number and prints just the wording.
    text.fFields[3].fNumber = -1;
    EXPECT_EQ(tTranscript::mFormat(text), "    0.000 <- text ShowText team=0 param=4 ship=0 text=\"Hold\"")
        << "a text that is none of the table's has no number";
    tEntry error;
    error.fKind = eEntryKind::kError;
    error.fName = "random";
    // A fractional field that is not a number follows the same rule as a message's floats: nan in
    // the text form and null in JSON.
    error.fFields = {mNumberField("line", 5), mFloatField("medals", 2.5),
                     mFloatField("left", std::numeric_limits<double>::quiet_NaN())};
    EXPECT_EQ(tTranscript::mFormat(error), "    0.000 !! error random line=5 medals=2.5 left=nan");
    EXPECT_EQ(tTranscript::mFormatJson(error),
              "{\"t\":0.000,\"kind\":\"error\",\"line\":5,\"medals\":2.5,\"left\":null}");
}

TEST(SummaryTable, EachTeamByWhatItReported)
{
    tRunSummary summary;
    tBattleSummary battle;
    battle.fNumber = 1;
    battle.fEnded = true;
    battle.fTime = 51.0;
    // A team with a result is shown by its level, level value and bonus; a team with only a final
    // report by the separate final figures and no end reason; a team with neither by dashes and
    // "none". The three outcomes below cover one each.
    tTeamOutcome human;
    human.fHasResult = true;
    human.fEndReason = 0x1008;
    human.fLevel = 1;
    human.fLevelValue = 150;
    human.fBonus = 734;
    tTeamOutcome computer;
    computer.fHasFinal = true;
    computer.fFinalLevel = 4;
    computer.fFinalValue = -100;
    computer.fFinalBonus = -5;
    battle.fTeams = {{0, true, human}, {1, false, computer}, {2, false, tTeamOutcome()}};
    summary.fBattles.push_back(battle);
    // push_back has stored a copy, so the same object can be changed into the second battle
    // without touching the first.
    battle.fNumber = 2;
    battle.fEnded = false;
    // Shown only because fEnded is now false; a battle that ended says instead that every human
    // team has its result.
    battle.fEndReason = "time limit";
    battle.fTime = 600.0;
    // Keeps the human team only, so the second table has one row.
    battle.fTeams.resize(1);
    summary.fBattles.push_back(battle);
    summary.fFiles = {{"log.txt", 120}};
    summary.fUnusedAnswers = 2;
    EXPECT_EQ(mSummaryTable(summary),
              "battle 1: ended, every human team has its result at 51.000 s\n"
              "  team  player    end reason  level   value   bonus  reported\n"
              "     0  human         0x1008      1     150     734  result\n"
              "     1  computer           -      4    -100      -5  final\n"
              "     2  computer           -      -       -       -  none\n"
              "battle 2: time limit at 600.000 s\n"
              "  team  player    end reason  level   value   bonus  reported\n"
              "     0  human         0x1008      1     150     734  result\n"
              "files written:\n"
              "  log.txt (120 bytes)\n"
              "warning: 2 scripted answer(s) never used (the transcript's warning lines name them)\n");
}

TEST(TranscriptJson, EveryLineOfAPlayedBattleNamesEachKeyOnce)
{
    // Played with default teams and random events for up to 120 seconds so that many kinds of
    // entries occur, including ones whose fields could clash with the keys each line starts with.
    const tPlayed played = mPlay(mScenario("teams default\nevents random\nlimit 120\n"), 3);
    ASSERT_FALSE(mFind(played, eEntryKind::kOp, "mAddShip").empty());
    for (const tEntry& entry : played.fEntries) {
        const std::string line = tTranscript::mFormatJson(entry);
        // Not const because it is sorted below. The first two keys are checked before that, while
        // they still stand in line order; after sorting, equal keys are neighbours and
        // adjacent_find sees them.
        std::vector<std::string> keys = mTopLevelKeys(line);
        ASSERT_GE(keys.size(), 2u) << line;
        EXPECT_EQ(keys[0], "t");
        EXPECT_EQ(keys[1], "kind");
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end()) << "a key given twice: " << line;
    }
    const auto supplied = mFind(played, eEntryKind::kOp, "mAddShip");
    // Ships of a default team are named after the team and numbered from 1.
    EXPECT_EQ(supplied[0]->mText("shipName"), "Player Team 1");
}

}  // namespace

int main(int argc, char** argv)
{
    // GoogleTest takes its own options out of argc and argv, so whatever remains as the first
    // argument is the plug-in's path. This has to come before argc is looked at.
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        gPluginPath = argv[1];
    }
    return RUN_ALL_TESTS();
}
