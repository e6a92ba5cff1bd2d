// The lifecycle every deliverable goes through as the game takes it: loaded, described (the
// mission-spec record and the map text), its default battle (its own <Name>.default.scn beside the
// plug-in, with the files and registry values it lays) under a seed played to its end, a second
// battle in the same load on the rebuilt mission, unloaded. Under seed 1 the first battle plays the
// mission's rules: a ship of a computer team is lost (a mission of one team spec, which has no
// computer team, excepted).
// mission_plugin gives every deliverable this check as the test lifecycle.<Name>:
//   mission_lifecycle <plug-in file> [first seed] [second seed]
#include "MissionHarness.h"

#include "GameFolder.h"
#include "WorkDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

std::string gPlugin;
std::uint32_t gSeeds[2] = {1, 7};

// Map text lines read at most (the text ends with a null line).
constexpr int kMaxMapTextLines = 100000;
// The seed under which the first battle must lose a computer team's ship.
constexpr std::uint32_t kLossSeed = 1;

// The computer teams of the battle just played, and whether one of them lost a ship: destroyed,
// disengaged or taken by another team.
struct tComputerLosses {
    std::size_t fTeams = 0;
    std::size_t fLost = 0;
};

tComputerLosses mComputerLosses(nHost::tSession& session, const nHost::tBattle& battle)
{
    std::set<std::int32_t> computers;
    for (const nHost::tBattle::tTeamSummary& team : battle.mTeams()) {
        if (!team.fHuman) {
            computers.insert(team.fTeam);
        }
    }
    tComputerLosses losses;
    losses.fTeams = computers.size();
    for (const auto& [hostID, ship] : session.mShips().mAll()) {
        if (computers.count(ship.fTeam) && (ship.fDestroyed || ship.fDisengaged || ship.fOwner != ship.fTeam)) {
            ++losses.fLost;
        }
    }
    return losses;
}

TEST(Lifecycle, LoadDescribeTwoBattlesInOneLoadUnload)
{
    ASSERT_FALSE(gPlugin.empty()) << "usage: mission_lifecycle <plug-in file> [first seed] [second seed]";
    nHost::tScenario scenario;
    nHost::tScenarioError scenarioError;
    ASSERT_TRUE(nHost::mLoadDefaultBattle(gPlugin, scenario, scenarioError)) << scenarioError.mText();

    nHost::tWorkDirectory folder;
    nHost::tRegistryPatch registry;
    std::string error;
    ASSERT_TRUE(folder.mEnter("", error)) << error;
    ASSERT_TRUE(nHost::mLayScenario(scenario, folder, registry, error)) << error;
    nHost::tSession session;
    ASSERT_TRUE(session.mLoad(gPlugin)) << session.mError();

    // Described: one record, kept until the mission is rebuilt, with teams and maps.
    tMissionSpec* spec = session.mMissionSpec();
    ASSERT_NE(spec, nullptr) << "no mission-spec record for interface version 22";
    EXPECT_EQ(session.mMissionSpec(), spec);
    EXPECT_GT(spec->fTeamSpecCount, 0);
    EXPECT_FALSE(spec->fMapVariants.empty());
    session.mRewindMapText();
    int lines = 0;
    while (session.mNextMapTextLine() && lines <= kMaxMapTextLines) {
        ++lines;
    }
    EXPECT_GT(lines, 0) << "no map text";
    EXPECT_LE(lines, kMaxMapTextLines) << "the map text does not end";
    const bool alone = spec->fTeamSpecCount == 1;

    // Two default battles in one load, each to every human team's result.
    for (int number = 1; number <= 2; ++number) {
        const std::uint32_t seed = gSeeds[number - 1];
        nHost::tBattle battle(session, scenario, seed, std::nullopt, number);
        EXPECT_EQ(battle.mRun(), nHost::tBattle::eOutcome::kEnded)
            << "battle " << number << ", seed " << seed << ": " << battle.mError() << battle.mEndReason();
        if (number == 1 && seed == kLossSeed) {
            const tComputerLosses losses = mComputerLosses(session, battle);
            EXPECT_TRUE(alone || losses.fLost > 0)
                << "seed " << seed << ": none of the " << losses.fTeams << " computer teams lost a ship";
        }
    }
    EXPECT_TRUE(session.mUnload());
    EXPECT_TRUE(folder.mLeave(error)) << error;
}

}  // namespace

int main(int argc, char** argv)
{
    nMissionTest::mPluginFolder();
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        gPlugin = std::filesystem::absolute(argv[1]).string();
    }
    for (int i = 0; i < 2 && i + 2 < argc; ++i) {
        gSeeds[i] = static_cast<std::uint32_t>(std::strtoul(argv[i + 2], nullptr, 10));
    }
    return RUN_ALL_TESTS();
}
