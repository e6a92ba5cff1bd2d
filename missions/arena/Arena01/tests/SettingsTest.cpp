// The settings from the game's ini files: every key with its default and conversion, line ends,
// missing files and directory, and the scenario switches, era and level names.
#include "Arena01Settings.h"
#include "MissionHarness.h"
#include "GameFolder.h"

#include <gtest/gtest.h>

namespace {

using nGameFolder::tGameFolder;

struct tRead {
    float fMultiplier;
    std::int32_t fEra;
    std::int32_t fMask;
    std::int32_t fLevel;
};

// Compares the shared settings object with the expected values. The float is compared exactly,
// which works because the expected 1.1f is the same rounded float and infinity equals itself. The
// checks are not fatal, so one run shows each value that differs.
void expectRead(const tRead& expected)
{
    EXPECT_EQ(gArena01Settings->mGetMultiplier(), expected.fMultiplier);
    EXPECT_EQ(gArena01Settings->mGetEra(), expected.fEra);
    EXPECT_EQ(gArena01Settings->mGetScenarioMask(), expected.fMask);
    EXPECT_EQ(gArena01Settings->mGetLevel(), expected.fLevel);
}

// Each test in a scratch folder of its own: it writes the files it reads.
class Arena01Settings : public nMissionTest::tScratchTest {};

TEST_F(Arena01Settings, KeysWithTheirDefaultsAndConversions)
{
    struct tCase {
        const char* fWhat;
        const char* fScripts;  // null: no file
        const char* fLevels;   // null: no file
        tRead fRead;
    };
    // A missing key and an empty value both give the default: 1.1, 2, 0 and 0. A text without a
    // leading number gives 0 instead, and trailing text is dropped, so "3rd" is 3. The level is
    // cut to a whole number, 2.9 to 2, and whole numbers too large stop at 2147483647. Section and
    // key names match in either case.
    const tCase cases[] = {
        {"every key", "[Arena01]\nmultiplier=1.5\nera=1\nmission=6\n", "[UI]\nUIType=2.9\n", {1.5f, 1, 6, 2}},
        {"CRLF line ends",
         "[Arena01]\r\nmultiplier=1.5\r\nera=1\r\nmission=6\r\n",
         "[UI]\r\nUIType=1\r\n",
         {1.5f, 1, 6, 1}},
        {"no files", nullptr, nullptr, {1.1f, 2, 0, 0}},
        {"empty values", "[Arena01]\nmultiplier=\nera=\nmission=\n", "[UI]\nUIType=\n", {1.1f, 2, 0, 0}},
        {"texts that are no numbers",
         "[Arena01]\nmultiplier=strong\nera=late\nmission=all\n",
         "[UI]\nUIType=admiral\n",
         {0.0f, 0, 0, 0}},
        {"out of the tables", "[Arena01]\nera=7\nmission=1\n", "[UI]\nUIType=-1\n", {1.1f, 7, 1, -1}},
        {"numbers with trailing text",
         "[Arena01]\nmultiplier=2.25x\nera=3rd\nmission=384 \n",
         "[UI]\nUIType=2.9.1\n",
         {2.25f, 3, 384, 2}},
        {"out of range",
         "[Arena01]\nmultiplier=1e60\nera=99999999999\n",
         "[UI]\nUIType=1e30\n",
         {std::numeric_limits<float>::infinity(), 2147483647, 0, 2147483647}},
        {"keys of another section",
         "[Arena05]\nmultiplier=3\n[arena01]\nMISSION=2\n",
         "[ui]\nuitype=1\n",
         {1.1f, 2, 2, 1}},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.fWhat);
        // The constructor empties the folder, so "no files" cannot pick up the files laid by the
        // case before it.
        tGameFolder game("settings-game");
        if (c.fScripts) {
            game.mLay("Assets/Scripts/scripts.ini", c.fScripts);
        }
        if (c.fLevels) {
            game.mLay("zrt.ini", c.fLevels);
        }
        gArena01Settings->mClear();
        // The reload succeeds even when neither file exists: what it needs is the directory value,
        // which the folder object has written.
        EXPECT_TRUE(gArena01Settings->mReload());
        expectRead(c.fRead);
    }
}

TEST_F(Arena01Settings, ValuesAreCutAt63Characters)
{
    tGameFolder game("settings-game");
    // The cut shows in the digits. The mission's first 63 characters are all zeros, so its 64 is
    // lost and 0 remains. The era has 62 zeros, so the 3 is the 63rd character and just the 4 is
    // lost.
    game.mLay("Assets/Scripts/scripts.ini",
              "[Arena01]\nmission=" + std::string(63, '0') + "64\nera=" + std::string(62, '0') + "34\n");
    ASSERT_TRUE(gArena01Settings->mReload());
    EXPECT_EQ(gArena01Settings->mGetScenarioMask(), 0);
    EXPECT_EQ(gArena01Settings->mGetEra(), 3);
}

TEST_F(Arena01Settings, MissingDirectoryReadsNothingAndKeepsWhatWasRead)
{
    gArena01Settings->mClear();
    {
        tGameFolder game("settings-game");
        game.mRemoveValue();
        EXPECT_FALSE(gArena01Settings->mReload());
        expectRead({0.0f, 0, 0, 0});  // as loaded: no enemy fleet, no scenario

        // Writing the value back makes the same folder readable again, so the next failed reload
        // has values other than zero to preserve.
        nPlatform::mWriteMachineString(nGameFolder::kGameKey, "Directory", "settings-game");
        game.mLay("Assets/Scripts/scripts.ini", "[Arena01]\nmultiplier=2\nera=3\nmission=32\n");
        EXPECT_TRUE(gArena01Settings->mReload());
        game.mRemoveValue();
        EXPECT_FALSE(gArena01Settings->mReload());
        // The failed reload left 2, 3 and 32 in place. The level is 0 because no zrt.ini was laid.
        expectRead({2.0f, 3, 32, 0});
    }
    // A directory longer than its buffer is no directory.
    tGameFolder game(std::string(256, 'g'));
    EXPECT_FALSE(gArena01Settings->mReload());
}

TEST_F(Arena01Settings, GameDirectoryEndsWithOneBackslash)
{
    tGameFolder game("settings-game");
    // The stored value is tried without and with its closing backslash; both must give the same
    // path, so that a file name can be appended directly.
    for (const char* value : {"C:\\Games\\Corsan", "C:\\Games\\Corsan\\"}) {
        nPlatform::mWriteMachineString(nGameFolder::kGameKey, "Directory", value);
        std::string path;
        ASSERT_TRUE(tArena01Settings::mGetGameDirectory(path));
        EXPECT_EQ(path, "C:\\Games\\Corsan\\");
    }
}

TEST_F(Arena01Settings, ScenarioSwitchesByMaskBit)
{
    struct tCase {
        const char* fMission;
        std::vector<std::int32_t> fOn;
    };
    // Bit n of the mask switches scenario n: 6 is 2 + 4, so 1 and 2 are on, and 32 is bit 5. Bit 0
    // and bit 9 belong to no scenario, so 1 and 512 switch nothing on, while -2 has each bit but
    // bit 0 set and gives 1 to 8.
    const tCase cases[] = {{"6", {1, 2}},
                           {"1", {}},
                           {"510", {1, 2, 3, 4, 5, 6, 7, 8}},
                           {"512", {}},
                           {"-2", {1, 2, 3, 4, 5, 6, 7, 8}},
                           {"32", {5}}};
    for (const tCase& c : cases) {
        tGameFolder game("settings-game");
        game.mLay("Assets/Scripts/scripts.ini", std::string("[Arena01]\nmission=") + c.fMission + "\n");
        ASSERT_TRUE(gArena01Settings->mReload());
        std::vector<std::int32_t> on;
        // Goes past both ends of 1 to 8, since with -2 the bits 9 and 10 are set too and must
        // still count as off.
        for (std::int32_t n = -1; n <= 10; ++n) {
            if (gArena01Settings->mIsScenarioOn(n)) {
                on.push_back(n);
            }
        }
        EXPECT_EQ(on, c.fOn) << "mission=" << c.fMission;
    }
}

TEST_F(Arena01Settings, EraAndLevelNames)
{
    // The names are shifted by one so that value -1 sits at index 0; the first and last entries
    // are the values just outside the table.
    const char* const eras[] = {"Unknown Value", "Early", "Middle", "Late", "Advanced", "Unknown Value"};
    for (std::int32_t era = -1; era <= 4; ++era) {
        EXPECT_STREQ(EraName(era), eras[era + 1]) << era;
    }
    const char* const levels[] = {"Unknown Value", "Captain", "Commodore", "Admiral", "Unknown Value"};
    for (std::int32_t level = -1; level <= 3; ++level) {
        EXPECT_STREQ(LevelName(level), levels[level + 1]) << level;
    }
    // The settings keep an era such as 7 as it was read, so the name lookup has to cope with it.
    EXPECT_STREQ(EraName(7), "Unknown Value");
}

}  // namespace
