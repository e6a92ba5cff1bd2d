// The configuration reader over a table of files (its echo and the values it leaves), the numbers'
// conversions, and the integrity check against the debug record's first number on a pinned date.
#include "MissionConfig.h"

#include "platform/CurrentTime.h"
#include "platform/WorkingFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs the configuration record through text held in memory and through files in a scratch folder,
// and compares what it echoes, stores and accepts. The plain tests build a record from a profile,
// feed it text and look the keys up again through mExpectValues. The KitFolder tests write the
// configuration and debug files, pin the clock, then let the record read and check them. The
// fixture changes the process's current folder and clock, so its tests cannot share a process at
// the same moment. A new record is built for each table row, because values and the failed flag
// stay in a record.
struct tValue {
    const char* fKey;
    // A double holds every int32 exactly, so one column serves both integer and real keys;
    // mExpectValues casts it to the type under which the key is found.
    double fValue;
};

// One file text with its whole expected echo and the values left afterwards. fFile is a
// std::string so that it can carry a NUL byte, and fStartShipsInMotion is compared only for a
// profile that has that key.
struct tReadCase {
    const char* fName;
    std::string fFile;
    const tKitProfile* fProfile;
    const char* fEcho;
    std::vector<tValue> fValues;
    bool fStartShipsInMotion;
};

// Tries each key as an integer first and as a real second, so a key of neither type fails. The
// ASSERT leaves only this helper: the remaining values are skipped, but the calling test goes on.
void mExpectValues(const tMissionConfig& config, const std::vector<tValue>& values, const std::string& what)
{
    for (const tValue& value : values) {
        std::int32_t integer = 0;
        float real = 0.0f;
        if (config.mIntValue(value.fKey, integer)) {
            EXPECT_EQ(integer, static_cast<std::int32_t>(value.fValue)) << what << ": " << value.fKey;
        } else {
            ASSERT_TRUE(config.mRealValue(value.fKey, real)) << what << ": no key " << value.fKey;
            // Narrowing the expected value to float makes an exact comparison possible: 0.1 as a
            // double differs from 0.1f, but its cast does not.
            EXPECT_EQ(real, static_cast<float>(value.fValue)) << what << ": " << value.fKey;
        }
    }
}

// The echo shows the number as converted, before any limit: AIBPVModifier=7 echoes 7 but leaves 2,
// and -3 leaves 0. It also names the table's key rather than the file's spelling, so Velmarix=9
// echoes Velmari, while Velm=9 is too short to match and echoes nothing.
TEST(MissionConfigReader, ReadsATableOfFiles)
{
    // The 255 leading characters fill one line buffer exactly, so QSV=5 starts the next piece and
    // is recognised as a key.
    const std::string longLine = std::string(255, 'x') + "QSV=5\n";
    // Some rows guard the order and limits of matching. CorsanCorsan has to be tried before
    // Corsan, or its line would change Corsan, which must stay 6. Integers too large stop at the
    // int32 limits, reals at the largest float, and nan and 0x10 give 0. In the NUL row the
    // explicit length 19 is needed, since building the string from a plain literal would end it
    // after Prime=4.
    const tReadCase cases[] = {
        {"empty file", "", &kStargateProfile, "", {{"AIBPVModifier", 1}, {"QSV", 3}}, true},
        {"every type, blanks around the value",
         "FreighterSpareLimit = 30\nBaseDestructProb= 0.25\nAIDroneModifier=1.0\nStartShipsInMotion=0\n",
         &kStargateProfile,
         "int32 FreighterSpareLimit 30\nfloat BaseDestructProb 0.25\nfloat AIDroneModifier 1\n"
         "int32 StartShipsInMotion 0\n",
         {{"FreighterSpareLimit", 30}, {"BaseDestructProb", 0.25}, {"AIDroneModifier", 1.0}},
         false},
        {"CRLF lines read as LF lines",
         "VictoryPvPBonus=250\r\nSBDestructProb=0.5\r\n",
         &kStargateProfile,
         "int32 VictoryPvPBonus 250\nfloat SBDestructProb 0.5\n",
         {{"VictoryPvPBonus", 250}, {"SBDestructProb", 0.5}},
         true},
        {"cost modifier above the range",
         "AIBPVModifier=7\n",
         &kStargateProfile,
         "int32 AIBPVModifier 7\n",
         {{"AIBPVModifier", 2}},
         true},
        {"cost modifier below the range",
         "AIBPVModifier=-3\n",
         &kStargateProfile,
         "int32 AIBPVModifier -3\n",
         {{"AIBPVModifier", 0}},
         true},
        {"the longer cartel key first",
         "CorsanCorsan=4\n",
         &kStargateProfile,
         "int32 CorsanCorsan 4\n",
         {{"CorsanCorsan", 4}, {"Corsan", 6}},
         true},
        {"the shorter cartel key",
         "Corsan=4\n",
         &kStargateProfile,
         "int32 Corsan 4\n",
         {{"CorsanCorsan", 1}, {"Corsan", 4}},
         true},
        {"five characters compared",
         "Velmarix=9\nVelm=9\n",
         &kStargateProfile,
         "int32 Velmari 9\n",
         {{"Velmari", 9}},
         true},
        {"no '=' converts the whole line",
         "FreighterSpareLimit\n",
         &kStargateProfile,
         "int32 FreighterSpareLimit 0\n",
         {{"FreighterSpareLimit", 0}},
         true},
        {"a key with no value",
         "QSV=\nLegendaryAICaptain=abc\n",
         &kStargateProfile,
         "int32 QSV 0\nfloat LegendaryAICaptain 0\n",
         {{"QSV", 0}, {"LegendaryAICaptain", 0}},
         true},
        {"a key twice: the later wins",
         "DrawPvPBonus=1\nDrawPvPBonus=2\n",
         &kStargateProfile,
         "int32 DrawPvPBonus 1\nint32 DrawPvPBonus 2\n",
         {{"DrawPvPBonus", 2}},
         true},
        {"one line without a newline",
         "Tellumo=3",
         &kStargateProfile,
         "int32 Tellumo 3\n",
         {{"Tellumo", 3}},
         true},
        {"a flag value other than 0 leaves it on",
         "StartShipsInMotion=2\n",
         &kStargateProfile,
         "int32 StartShipsInMotion 2\n",
         {},
         true},
        {"the training patrol has no ship-motion key",
         "StartShipsInMotion=0\nDisableAIDuringPvP=0\n",
         &kTrainingProfile,
         "int32 DisableAIDuringPvP 0\n",
         {{"DisableAIDuringPvP", 0}, {"BaseDestructProb", 0.5}},
         false},
        {"numbers too large for their type",
         "FrigateSpareLimit=99999999999999\nCarrierSpareLimit=-99999999999\nAIPartsModifier=1e999\n"
         "AIBombsModifier=-4e50\nAIMarinesModifier=nan\nLegendaryAIHelm=0x10\n",
         &kStargateProfile,
         "int32 FrigateSpareLimit 2147483647\nint32 CarrierSpareLimit -2147483648\n"
         "float AIPartsModifier 3.40282e+38\nfloat AIBombsModifier -3.40282e+38\nfloat AIMarinesModifier 0\n"
         "float LegendaryAIHelm 0\n",
         {{"FrigateSpareLimit", 2147483647.0}, {"CarrierSpareLimit", -2147483648.0}},
         true},
        {"a line longer than the buffer goes on as the next line",
         longLine,
         &kStargateProfile,
         "int32 QSV 5\n",
         {{"QSV", 5}},
         true},
        {"the text ends at a NUL byte",
         std::string("Prime=4\0"
                     "9\nNeutral=1\n",
                     19),
         &kStargateProfile,
         "int32 Prime 4\nint32 Neutral 1\n",
         {{"Prime", 4}, {"Neutral", 1}},
         true},
    };
    for (const tReadCase& c : cases) {
        // A fresh record for each row keeps a value set by one file from standing in for a default
        // expected by the next.
        tMissionConfig config(*c.fProfile);
        std::string echo;
        // The size goes along with the pointer, so the reader sees the bytes behind a NUL too;
        // that is how Neutral=1 is still found.
        config.mReadConfigText(c.fFile.data(), c.fFile.size(), echo);
        EXPECT_EQ(echo, c.fEcho) << c.fName;
        mExpectValues(config, c.fValues, c.fName);
        // The training profile has no such key, so the flag column of its row is not compared.
        if (c.fProfile->fHasStartShipsInMotion) {
            EXPECT_EQ(config.mStartShipsInMotion(), c.fStartShipsInMotion) << c.fName;
        }
        EXPECT_FALSE(config.mIsConfigFailed()) << c.fName << ": reading alone never fails the record";
    }
}

TEST(MissionConfigReader, DefaultsOfBothMissions)
{
    const tMissionConfig stargate(kStargateProfile);
    const tMissionConfig training(kTrainingProfile);
    mExpectValues(stargate,
                  {{"BaseDestructProb", 1},
                   {"BatsDestructProb", 1},
                   {"SBDestructProb", 1},
                   {"DisableAIDuringPvP", 0},
                   {"AIDroneModifier", 1},
                   {"OtherSpareLimit", 40},
                   {"Syndicate", 13},
                   {"Other", 7}},
                  "stargate");
    mExpectValues(training,
                  {{"BaseDestructProb", 0.5},
                   {"BatsDestructProb", 0.25},
                   {"SBDestructProb", 0.1},
                   {"DisableAIDuringPvP", 1}},
                  "training");
    EXPECT_TRUE(stargate.mStartShipsInMotion());
    // Indexed by battle level, 0 to 4; a level on either side of that range earns 0 instead of
    // reading past the bonuses.
    const std::int32_t bonuses[] = {500, 400, 300, 200, 100};
    for (std::int32_t level = 0; level < 5; ++level) {
        EXPECT_EQ(stargate.mGetPvPBonus(level), bonuses[level]);
        EXPECT_EQ(training.mGetPvPBonus(level), bonuses[level]);
    }
    EXPECT_EQ(stargate.mGetPvPBonus(5), 0);
    EXPECT_EQ(stargate.mGetPvPBonus(-1), 0);
}

// Leading blanks and tabs are skipped and trailing characters ignored. Text without digits gives
// 0, so "+" and "inf" are not errors, and an exponent mark without digits is dropped: "3e" is 3.
TEST(MissionConfigReader, ConversionsStopAtTheFirstCharacterOutsideTheNumber)
{
    EXPECT_EQ(ConfigInteger("  42abc"), 42);
    EXPECT_EQ(ConfigInteger("\t-7\r"), -7);
    EXPECT_EQ(ConfigInteger("+"), 0);
    EXPECT_EQ(ConfigReal(" 2.5e1x"), 25.0f);
    EXPECT_EQ(ConfigReal(".5"), 0.5f);
    EXPECT_EQ(ConfigReal("3e"), 3.0f);
    EXPECT_EQ(ConfigReal("inf"), 0.0f);
    // Reals are written in the short form with up to six significant digits, which is why the
    // largest float echoes as 3.40282e+38.
    EXPECT_EQ(ConfigRealText(0.1f), "0.1");
    EXPECT_EQ(ConfigRealText(1e-7f), "1e-07");
    // An empty line is kept as an entry, so positions in the result match the lines of the text.
    EXPECT_EQ(ConfigLines("a\n\nb", 4), (std::vector<std::string>{"a", "", "b"}));
    // The temporary string lives until the end of the full expression, so the pointer stays valid
    // during the call.
    EXPECT_EQ(ConfigLines(std::string(255, 'y').append("\n").data(), 256),
              (std::vector<std::string>{std::string(255, 'y'), ""}))
        << "255 characters fill the buffer; the newline is a line of its own";
}

// ---- files ----------------------------------------------------------------------------------------

// A scratch working folder for one test, left again afterwards; the time pinned to 11 January
// 2025 (day 10 of the year).
class KitFolder : public testing::Test {
protected:
    // The old folder is stored before the change so TearDown can return to it. The test's name
    // keeps the folders of different tests apart, and the first removal clears what an interrupted
    // run left behind.
    void SetUp() override
    {
        fOld = std::filesystem::current_path();
        fFolder =
            fOld / ("kit_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(fFolder);
        std::filesystem::create_directories(fFolder / "assets" / "scripts");
        std::filesystem::current_path(fFolder);
        // 1736553600 is midnight UTC on 11 January 2025; the rest makes it 14:03. Days count from
        // 0, so 1 January is day 0 and this is day 10.
        nPlatform::mPinCurrentTime(1736553600 + 3600 * 14 + 60 * 3);
    }
    // Steps out of the scratch folder before deleting it, because Windows does not remove a
    // process's current folder.
    void TearDown() override
    {
        nPlatform::mUnpinCurrentTime();
        std::filesystem::current_path(fOld);
        std::filesystem::remove_all(fFolder);
    }
    // Replaces the whole file, in binary mode so that line ends and other bytes arrive unchanged.
    // A failed open ends only this helper, not the test that called it.
    static void mWrite(const char* path, const std::string& text)
    {
        std::FILE* file = nPlatform::mOpenWorkingFile(path, "wb");
        ASSERT_NE(file, nullptr) << path;
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    // Drops carriage returns, so the expected texts hold whether the record is written with CRLF
    // or LF line ends.
    static std::string mRead(const char* path)
    {
        std::string text;
        nPlatform::mReadWorkingFile(path, 1 << 20, text);
        std::string lf;
        for (const char c : text) {
            if (c != '\r') {
                lf += c;
            }
        }
        return lf;
    }

    std::filesystem::path fOld;
    std::filesystem::path fFolder;
};

// The first read finds no configuration file and the second finds one; the debug record must then
// hold the output of both in order, showing that a read appends and does not overwrite.
TEST_F(KitFolder, TheDebugRecordGrowsByTheEchoOfEachRead)
{
    tMissionConfig config(kStargateProfile);
    config.mReadConfig();
    EXPECT_EQ(mRead(nKitFile::kDebug), "unable to open config file\n");
    std::int32_t modifier = 0;
    ASSERT_TRUE(config.mIntValue("AIBPVModifier", modifier));
    EXPECT_EQ(modifier, 1) << "no file: the defaults stay";

    mWrite(nKitFile::kConfig, "AIBPVModifier=9\nDefeatPvPBonus=7\n");
    config.mReadConfig();
    EXPECT_EQ(mRead(nKitFile::kDebug),
              "unable to open config file\nint32 AIBPVModifier 9\nint32 DefeatPvPBonus 7\n");
    ASSERT_TRUE(config.mIntValue("AIBPVModifier", modifier));
    EXPECT_EQ(modifier, 2);
    // Level 3 takes its bonus from DefeatPvPBonus, which the file just set to 7.
    EXPECT_EQ(config.mGetPvPBonus(3), 7);
}

// The second code is the first plus (day - 1) rem 17: on day 40, 39 rem 17 is 5, so 1040 gives
// 1045. The large sums fit a remainder by 1000003: 2000000 + 10 less 2 x 1000003 is 4. Without a
// date the first code is the sum alone and the second is 0.
TEST(MissionConfigIntegrity, CodesOfASumAndADate)
{
    const struct {
        std::uint32_t fSum;
        bool fDate;
        std::int32_t fDay;
        tIntegrityCodes fCodes;
    } cases[] = {
        {0, true, 0, {0, -1}},  // the first of January adds (0 - 1) rem 17 = -1
        {1000, true, 40, {1040, 1045}},
        {2000000, true, 10, {4, 13}},
        {4294967295u, true, 365, {954778, 954785}},  // 364 rem 17 = 7
        {5, false, 99, {5, 0}},
    };
    for (const auto& c : cases) {
        const tIntegrityCodes codes = IntegrityCodes(c.fSum, c.fDate, c.fDay);
        EXPECT_EQ(codes.fA, c.fCodes.fA) << c.fSum << " day " << c.fDay;
        EXPECT_EQ(codes.fB, c.fCodes.fB) << c.fSum << " day " << c.fDay;
    }
    // The bytes add up as 81 + 83 + 86 + 61 + 53 + 10 = 374.
    EXPECT_EQ(ContentSum("QSV=5\n"), 374u);
    // Bytes count as unsigned: 255 + 1 is 256, where a signed char would give -1 + 1 = 0.
    EXPECT_EQ(ContentSum("\xff\x01"), 256u);
}

TEST_F(KitFolder, TheCheckComparesTheDebugRecordsFirstNumberWithBothCodes)
{
    // "QSV=5\n" sums to 374; on day 10 the codes are 384 and 384 + 9 = 393.
    const struct {
        const char* fName;
        bool fConfig;
        const char* fDebug;  // null: no debug record
        bool fPasses;
    } cases[] = {
        {"the first code", true, "384\nint32 QSV 5\n", true},
        {"the second code after blanks", true, "  \r\n393 and more", true},
        {"a number followed by letters", true, "384abc", true},
        {"another number", true, "385\n", false},
        {"a word first", true, "int32 QSV 5\n", false},
        {"an empty record", true, "", false},
        {"no debug record", true, nullptr, false},
        {"no configuration file", false, "384\n", false},
    };
    for (const auto& c : cases) {
        // The rows share one folder, so both files go first; otherwise a row without a file would
        // find the one from the row before. Removing a missing file merely returns an error, which
        // is ignored here.
        std::remove(nPlatform::mWorkingPath(nKitFile::kDebug).c_str());
        std::remove(nPlatform::mWorkingPath(nKitFile::kConfig).c_str());
        if (c.fConfig) {
            mWrite(nKitFile::kConfig, "QSV=5\n");
        }
        // Null and "" differ: null leaves no debug record at all, while "" writes an empty one.
        if (c.fDebug) {
            mWrite(nKitFile::kDebug, c.fDebug);
        }
        tMissionConfig config(kTrainingProfile);
        EXPECT_EQ(config.mCheckIntegrity(), c.fPasses) << c.fName;
        EXPECT_EQ(config.mIsConfigFailed(), !c.fPasses) << c.fName;
        // The message is added behind the existing number, so the record still begins with 384.
        if (!c.fConfig) {
            EXPECT_EQ(mRead(nKitFile::kDebug), "384\nunable to open config file for CRC check\n") << c.fName;
        }
    }
}

// 1 matches neither code and 393 matches the second. The later success is returned to the caller,
// but the record stays failed, so mIsConfigFailed tells whether any check has failed, not how the
// last one went.
TEST_F(KitFolder, AFailedCheckIsNeverCleared)
{
    mWrite(nKitFile::kConfig, "QSV=5\n");
    mWrite(nKitFile::kDebug, "1\n");
    tMissionConfig config(kStargateProfile);
    EXPECT_FALSE(config.mCheckIntegrity());
    mWrite(nKitFile::kDebug, "393\n");
    EXPECT_TRUE(config.mCheckIntegrity());
    EXPECT_TRUE(config.mIsConfigFailed());
}

TEST_F(KitFolder, TheDefaultFileGivesEveryKeyItsDefaultAndPassesOnTheSeedsDay)
{
    for (const tKitProfile* profile : {&kStargateProfile, &kTrainingProfile}) {
        const std::string text = DefaultConfigText(*profile);
        // Each line is taken by its own key and leaves the value the record starts with.
        tMissionConfig read(*profile);
        std::string echo;
        read.mReadConfigText(text.data(), text.size(), echo);
        const std::vector<std::string> lines = ConfigLines(text.data(), text.size());
        const std::vector<std::string> echoed = ConfigLines(echo.data(), echo.size());
        // Equal counts mean that no line went unrecognised; the ASSERT also keeps the index into
        // echoed within range below.
        ASSERT_EQ(echoed.size(), lines.size()) << profile->fLogLabel;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string key = lines[i].substr(0, lines[i].find('='));
            // "int32 " and "float " are both six characters, so the key starts at 6. Comparing the
            // blank after it as well keeps Corsan from matching an echo of CorsanCorsan.
            EXPECT_EQ(echoed[i].substr(6, key.size() + 1), key + " ") << "line " << i << ": " << lines[i];
        }
        // An untouched record supplies the expected values, so this test needs no change when a
        // default does.
        const tMissionConfig defaults(*profile);
        for (const std::string& line : lines) {
            const std::string key = line.substr(0, line.find('='));
            std::int32_t integer = 0;
            std::int32_t expected = 0;
            float real = 0.0f;
            float expectedReal = 0.0f;
            if (defaults.mIntValue(key.c_str(), expected)) {
                ASSERT_TRUE(read.mIntValue(key.c_str(), integer));
                EXPECT_EQ(integer, expected) << key;
            } else if (defaults.mRealValue(key.c_str(), expectedReal)) {
                ASSERT_TRUE(read.mRealValue(key.c_str(), real));
                EXPECT_EQ(real, expectedReal) << key;
            } else {
                // The carriage return is still there because ConfigLines splits at the newline
                // only, and the default text has CRLF line ends.
                EXPECT_EQ(line, "StartShipsInMotion=1\r") << "the only key outside the table";
                EXPECT_TRUE(profile->fHasStartShipsInMotion);
            }
        }
        EXPECT_EQ(read.mStartShipsInMotion(), defaults.mStartShipsInMotion());

        // With its debug record, the check passes on the day the host's seeds pin (1 January
        // 1970), battle after battle, and fails on another day.
        mWrite(nKitFile::kConfig, text);
        // The clock stands at another date here, 2025 or 4 January 1970, so the number written
        // must not depend on the current time for the checks below to pass.
        mWrite(nKitFile::kDebug, DefaultDebugText(text));
        // The seconds run from the start to the last second of day 0. Each mReadConfig adds its
        // echo to the same debug record, yet the first number stays in front and the next round
        // passes too.
        for (const std::int64_t seconds : {1, 20, 86399}) {
            nPlatform::mPinCurrentTime(seconds);
            tMissionConfig config(*profile);
            config.mReadConfig();
            EXPECT_TRUE(config.mCheckIntegrity()) << profile->fLogLabel << " at " << seconds << " s";
        }
        // This is day 3, when the codes are the sum's remainder plus 3 and plus 5; on day 0 they
        // were plus 0 and minus 1, so the old number matches neither.
        nPlatform::mPinCurrentTime(86400 * 3);
        tMissionConfig later(*profile);
        EXPECT_FALSE(later.mCheckIntegrity());
    }
}

}  // namespace
