// The fleet builder's report as a battle leaves it, read where it lands: the working folder here,
// "C:\Fleet Builder Report.txt" on Windows.
#include "GameFolder.h"
#include "MissionHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(Arena01Report, TheLastBuilderRunsLinesWhereTheReportLands)
{
    // A game folder beside the scratch folder, named by its full path.
    const std::string game =
        (std::filesystem::path(nMissionTest::mPluginFolder()) / "arena01-report-game").string();
    nGameFolder::tGameFolder folder("arena01-report-game");
    folder.mLayFixtureLists();
    folder.mLay("Assets/Scripts/scripts.ini", "[Arena01]\r\nmultiplier=1.0\r\nera=1\r\nmission=2\r\n");
    nPlatform::mWriteMachineString(nGameFolder::kGameKey, "Directory", game);

    // One enemy block: its run is the last, with the era and race lines.
    const nHost::tScenario scenario = nMissionTest::mScenario("limit 5\n"
                                                              "team 0 race 0 human\n"
                                                              "team 6 race 2 computer\n"
                                                              "team 10 race 0 computer\n"
                                                              "team 11 race 23 computer\n"
                                                              "ship 0 design \"Aegis Heavy Cruiser\"\n"
                                                              "answer random 0..16 3\n");
#ifdef _WIN32
    const std::string report = "C:\\Fleet Builder Report.txt";
    std::filesystem::remove(report);
    nMissionTest::mPlay("Arena01", scenario, 1, "arena01-report");
    const std::string text = nMissionTest::mReadText(report);
#else
    const std::string text =
        nMissionTest::mPlay("Arena01", scenario, 1, "arena01-report", "Fleet Builder Report.txt").fReport;
#endif
    EXPECT_EQ(text, "MISSION SELECTED\nRandom Skirmish\n\nERA SELECTED: Middle\nEnemy Race: 3\n");
}

}  // namespace
