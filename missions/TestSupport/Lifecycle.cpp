// The lifecycle every deliverable goes through as the game takes it: loaded, described (the
// mission-spec record and the map text), the default random battle under a seed played to its
// end, a second battle in the same load on the rebuilt mission, unloaded. mission_plugin gives
// every deliverable this check as the test lifecycle.<Name>:
//   mission_lifecycle <plug-in file> [first seed] [second seed]
#include "MissionHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string gPlugin;
std::uint32_t gSeeds[2] = {1, 7};

// Map text lines read at most (the text ends with a null line).
constexpr int kMaxMapTextLines = 100000;

TEST(Lifecycle, LoadDescribeTwoBattlesInOneLoadUnload)
{
    ASSERT_FALSE(gPlugin.empty()) << "usage: mission_lifecycle <plug-in file> [first seed] [second seed]";
    const std::string name = std::filesystem::path(gPlugin).stem().string();
    nMissionTest::mEnterScratch("lifecycle-" + name);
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

    // Two default battles in one load, each to every human team's result.
    for (int battle = 0; battle < 2; ++battle) {
        EXPECT_EQ(nMissionTest::mPlayDefault(session, gSeeds[battle], battle > 0),
                  nHost::tBattle::eOutcome::kEnded)
            << "battle " << battle + 1 << ", seed " << gSeeds[battle];
    }
    EXPECT_TRUE(session.mUnload());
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
