// The battle log's lines, the log as two battles append to it, and the recording of a team's
// result against a host callback that keeps every message. A small mission of this file supplies
// the data the framework reads.
#include "MissionConfig.h"

#include "ClassRegistry/ClassAllocator.h"
#include "ClassRegistry/DynamicAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/ScriptInterface.h"
#include "Interface/TeamRecord.h"
#include "Network/NetMsgClass.h"
#include "Script/Script.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryCondition.h"
#include "platform/CurrentTime.h"
#include "platform/WorkingFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// The first test checks the log's text functions alone. The others record results through
// tMissionConfig against the global gScriptInterface, which the fixture fills anew with a mission,
// three teams and two victory conditions. A recording leaves its marks in the roster's teams, in
// gSent, in gDebriefs and gFinalReports, and in the files of the scratch folder, and the tests
// compare those. The three traces are globals shared by the tests, so SetUp clears them as its
// last step.
const char* const kMissionTexts[] = {"Kit", ""};
const std::int32_t kMissionTextCount = 2;
const std::int32_t kMapVariantCount = 0;
const char* const kMapVariantNames[] = {""};
const char* const kMapTextLines[] = {"Kit", "///", nullptr};

namespace {

class tKitMission : public tScript {
public:
    std::int32_t mChooseMapVariant(const tMissionSetup&) override { return 1; }
    void mOnShipAdded(tShipInfo*) override {}
    void mFillMissionSpec(tMissionSpec&) override {}
};

}  // namespace

// Stands outside the unnamed namespaces so that it keeps external linkage and other files can link
// to it, while the class it creates stays local to this file.
tScript* CreateMissionScript()
{
    return new tKitMission;
}

namespace {

// A team whose hooks leave a trace: the result record's value and reward, the debriefed level.
std::vector<std::int32_t> gDebriefs;
// Counts runs of the hook apart from messages sent: a team recorded again after its report raises
// this to 2 while gSent stays empty.
std::int32_t gFinalReports = 0;
class tKitTeam : public tTeamInfo {
public:
    // 77 differs on purpose from the condition's 360. The result text carries 360 and the final
    // result 77, which shows that the final message takes its value from the record after this
    // hook has run.
    void mOnFinalReport(tVictoryCondition*) override
    {
        ++gFinalReports;
        mGetResultRecord()->fLevelValue = 77;
        mGetResultRecord()->fReward = 5;
    }
    void mOnDebrief(std::int32_t level) override { gDebriefs.push_back(level); }
};
// SetUp finds the class id by typeid and puts it in each team record; without the registration the
// roster's teams would not be tKitTeam and the hooks would leave no trace.
REGISTER_CLASS_ALLOCATOR(tKitTeam);

// A condition that rates every team at one level, with fixed values and bonus.
class tFixedVictory : public tVictoryCondition {
public:
    explicit tFixedVictory(tTeamInfo* team) : tVictoryCondition(team) {}
    // The argument is ignored, so the level depends on fLevel alone: codes 8 and 4096 give the
    // same level unless a test changes the field.
    std::int32_t mGetResult(std::int32_t) override { return fLevel; }
    // A question about another level gets -1 and would show in the points: the log's 420 is 360 +
    // 60, a wrong level would give 59.
    std::int32_t mGetLevelValue(std::int32_t level) override { return level == fLevel ? 360 : -1; }
    std::int32_t mGetBonus() override { return 60; }
    std::int32_t fLevel = 1;
};

std::vector<tShipSystemsInfo> gSent;
void MISSION_CALLBACK mRecordMessage(tShipSystemsInfo* message)
{
    // Stores a copy, so the tests do not depend on the sender's message outliving the call.
    gSent.push_back(*message);
}

TEST(BattleLogLines, HeaderCompletionAndResultLines)
{
    // Hour 0 becomes 12, but 23 below stays 23. The header ends in a space without a newline, so
    // the completion time continues the same line.
    EXPECT_EQ(LogHeaderText({true, 1, 1, 2025, 0, 7}, "Training (17)", true),
              "\n1/1/25 at 12:07,Training (17): (Hosting) ");
    EXPECT_EQ(LogHeaderText({true, 12, 31, 2009, 23, 5}, "Starbase assault (7)", false),
              "\n12/31/09 at 23:05,Starbase assault (7): (you are client) ");
    EXPECT_EQ(LogHeaderText({false, 0, 0, 2000, 0, 0}, "Training (17)", true),
              "\n0/0/00 at 0:00,Training (17): (Hosting) ")
        << "without a time every field is 0";
    EXPECT_EQ(LogCompletionText({true, 3, 4, 2025, 0, 9}), "mission completed at: 12:09\n");

    // The codes sit on the borders: up to 255, negative ones included, is won, 256 to 0x7ffff is
    // lost, and 0x80000 upwards is a draw. Race -1 gets the same abbreviation as race 8.
    const struct {
        std::int32_t fRace;
        std::int32_t fCode;
        bool fHuman;
        const char* fLine;
    } cases[] = {
        {0, 8, true, "   Side (Vel, human) 420pp, drafting player won\n"},
        {7, 255, true, "   Side (Vld, human) 420pp, drafting player won\n"},
        {17, -1, false, "   Side (Mons, ai) 420pp, drafting player won\n"},
        {23, 256, true, "   Side (Neu, human) 420pp, drafting player lost\n"},
        {8, 4096, true, "   Side (Csn, human) 420pp, drafting player lost\n"},
        {-1, 0x7ffff, true, "   Side (Csn, human) 420pp, drafting player lost\n"},
        {5, 0x80000, true, "   Side (Ths, human) 420pp, mission was a draw or disconnect\n"},
        {6, 0x7fffffff, true, "   Side (QSV, human) 420pp, mission was a draw or disconnect\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LogResultText("Side", c.fRace, 420, c.fCode, c.fHuman), c.fLine);
    }
}

// A scratch working folder, the time pinned to 11 January 2025 14:03, and a roster of teams 0
// (human, race 3), 1 (computer) and 4 (human, race 12) of class tKitTeam, 0 and 4 with a condition.
class KitRecording : public testing::Test {
protected:
    void SetUp() override
    {
        fOld = std::filesystem::current_path();
        // One folder per test name, so tests of this fixture running in parallel processes do not
        // write into each other's log.
        fFolder =
            fOld / ("kitlog_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The log is appended to, so a file left by an interrupted run would add its lines to the
        // expected text.
        std::filesystem::remove_all(fFolder);
        std::filesystem::create_directories(fFolder);
        std::filesystem::current_path(fFolder);
        // 1736553600 is midnight UTC of that day; 14 hours and 3 minutes are added to it.
        nPlatform::mPinCurrentTime(1736553600 + 3600 * 14 + 60 * 3);
        gScriptInterface.mSetSendMsg(&mRecordMessage);
        gScriptInterface.mCreateScript();
        // Indexed by team number; the zeros at 2 and 3 are fillers for teams that are not added.
        const std::int32_t races[] = {3, 1, 0, 0, 12};
        for (std::int32_t team : {0, 1, 4}) {
            tTeamRecord record;
            record.fTeamIndex = team;
            record.fRace = races[team];
            record.fHuman = team != 1;
            record.fClassID = tDynamicAllocator::mInstance()->mFindClassID(typeid(tKitTeam));
            record.fSide = team == 0 ? 0 : 1;
            gScriptInterface.mAddTeam(&record);
        }
        fRoster = gScriptInterface.mGetRoster();
        // A fatal failure here skips the test body, which would use the null roster; TearDown
        // still runs.
        ASSERT_NE(fRoster, nullptr);
        // Team 1 stays without a condition for the case that sends nothing. fVictories follows
        // this order: index 0 is team 0, index 1 is team 4.
        for (std::int32_t team : {0, 4}) {
            auto* victory = new tFixedVictory(fRoster->mGetTeam(team));
            fVictories.push_back(victory);
            fRoster->mGetTeam(team)->mSetVictory(victory);
        }
        gSent.clear();
        gDebriefs.clear();
        gFinalReports = 0;
    }
    void TearDown() override
    {
        // The interface outlives the test, and the test without authority relies on finding it
        // false.
        gScriptInterface.mSetAuthority(false);
        gScriptInterface.mSetSendMsg(nullptr);
        nPlatform::mUnpinCurrentTime();
        // Leave the folder before deleting it, since Windows refuses to remove a current
        // directory.
        std::filesystem::current_path(fOld);
        std::filesystem::remove_all(fFolder);
    }
    static std::string mRead(const char* path)
    {
        std::string text;
        nPlatform::mReadWorkingFile(path, 1 << 20, text);
        std::string lf;
        for (const char c : text) {
            // Dropping carriage returns lets one expected text match files with either line
            // ending.
            if (c != '\r') {
                lf += c;
            }
        }
        return lf;
    }
    // The pointers lead into gSent and are valid only until the next message or clear. Team texts
    // count only when they carry a result.
    std::vector<const tShipSystemsInfo*> mSentOf(std::int32_t code) const
    {
        std::vector<const tShipSystemsInfo*> sent;
        for (const tShipSystemsInfo& message : gSent) {
            if (message.fCode == code && !(code == kCmdTeamText && message.fA[0] != kTeamTextResult)) {
                sent.push_back(&message);
            }
        }
        return sent;
    }

    std::filesystem::path fOld;
    std::filesystem::path fFolder;
    tTeamRoster* fRoster = nullptr;
    std::vector<tFixedVictory*> fVictories;
};

TEST_F(KitRecording, TwoBattlesAppendInOrderAndTheCompletionTimeComesOnce)
{
    gScriptInterface.mSetAuthority(true);
    tMissionConfig config(kStargateProfile);
    ASSERT_TRUE(config.mWriteLogHeader("Starbase assault (7)"));
    config.mRecordTeamResult(0, 8);
    config.mRecordTeamResult(1, 8);  // a computer team: no line
    // Level 3 changes neither points nor wording: the value follows fLevel, and "won" comes from
    // code 8.
    fVictories[1]->fLevel = 3;
    config.mRecordTeamResult(4, 8);
    gScriptInterface.mSetAuthority(false);
    // The same record writes the second header, so its completion flag is still set and no second
    // completion time appears.
    ASSERT_TRUE(config.mWriteLogHeader("Starbase assault (7)"));
    // Team 5 is not in the roster; race and points are written as passed, and only the label comes
    // from the index.
    ASSERT_TRUE(config.mWriteLogResult(5, 2, 10, 4096, true));
    EXPECT_EQ(mRead(nKitFile::kBattleLog),
              "\n1/11/25 at 14:03,Starbase assault (7): (Hosting) mission completed at: 14:03\n"
              "   *Attacker (Pdn, human) 420pp, drafting player won\n"
              "   Defender (Csn, human) 420pp, drafting player won\n"
              "\n1/11/25 at 14:03,Starbase assault (7): (you are client) "
              "   Defender (Srl, human) 10pp, drafting player lost\n");
}

TEST_F(KitRecording, ARecordingReportsOnceWithAuthorityAndGivesTheTrainingPatrolADraw)
{
    gScriptInterface.mSetAuthority(true);
    tMissionConfig config(kTrainingProfile);
    config.mRecordTeamResult(0, 8);
    const tTeamInfo* team = fRoster->mGetTeam(0);
    EXPECT_EQ(team->mGetResult(), kKitDraw) << "every code becomes a draw in the training patrol";
    EXPECT_EQ(fRoster->mGetResultEntry(0), kKitDraw);
    EXPECT_EQ(team->mGetLevel(), 1);
    EXPECT_TRUE(team->mIsReported());
    ASSERT_EQ(mSentOf(kCmdTeamText).size(), 1u);
    const tShipSystemsInfo& result = *mSentOf(kCmdTeamText)[0];
    EXPECT_EQ(result.fTeam, 0);
    EXPECT_EQ(result.fA[1], kKitDraw);
    EXPECT_EQ(result.fA[2], 1);
    EXPECT_EQ(result.fA[3], 360);
    EXPECT_EQ(result.fA[4], 60);
    ASSERT_EQ(mSentOf(kCmdGameRequest).size(), 1u);
    const tShipSystemsInfo& finalMessage = *mSentOf(kCmdGameRequest)[0];
    EXPECT_EQ(finalMessage.fA[0], kGameRequestFinalResult);
    EXPECT_EQ(finalMessage.fA[1], 1);
    EXPECT_EQ(finalMessage.fA[2], 77) << "the value the final-report hook wrote into the record";
    EXPECT_EQ(finalMessage.fA[3], 60);
    EXPECT_EQ(finalMessage.fA[4], 5);
    EXPECT_EQ(finalMessage.mGetBFloat(3), 1.0f);
    EXPECT_EQ(gDebriefs, std::vector<std::int32_t>{1});
    // No header was written, so the recording itself creates the log. Its points are the
    // condition's 360 + 60, not the hook's 77.
    EXPECT_EQ(
        mRead(nKitFile::kBattleLog),
        "mission completed at: 14:03\n   *Player (Pdn, human) 420pp, mission was a draw or disconnect\n");

    // Recorded again once reported: the result and level change, the hook runs, nothing is sent.
    gSent.clear();
    fVictories[0]->fLevel = 4;
    config.mRecordTeamResult(0, 4096);
    EXPECT_EQ(team->mGetLevel(), 4);
    EXPECT_EQ(gFinalReports, 2);
    EXPECT_TRUE(mSentOf(kCmdTeamText).empty());
    EXPECT_TRUE(mSentOf(kCmdGameRequest).empty());

    // Teams that do not exist, or without a condition, send nothing either.
    config.mRecordTeamResult(2, 8);
    config.mRecordTeamResult(-1, 8);
    config.mRecordTeamResult(99, 8);
    config.mRecordTeamResult(1, 8);
    // Without a condition the result is still stored, as a draw; only the messages are left out.
    EXPECT_EQ(fRoster->mGetTeam(1)->mGetResult(), kKitDraw);
    EXPECT_TRUE(mSentOf(kCmdGameRequest).empty());
}

TEST_F(KitRecording, WithoutAuthorityATeamIsReportedAgainAtEachRecording)
{
    tMissionConfig config(kStargateProfile);
    config.mRecordTeamResult(4, 4096);
    config.mRecordTeamResult(4, 8);
    EXPECT_FALSE(fRoster->mGetTeam(4)->mIsReported());
    EXPECT_EQ(mSentOf(kCmdTeamText).size(), 2u);
    const auto finals = mSentOf(kCmdGameRequest);
    ASSERT_EQ(finals.size(), 2u);
    // This field tells the host about authority: 1.0 in the test above, 0.0 here.
    EXPECT_EQ(finals[1]->mGetBFloat(3), 0.0f);
    EXPECT_EQ(mSentOf(kCmdAllReported).size(), 0u) << "team 0 is human and still without a result";
    config.mRecordTeamResult(0, 8);
    // Computer team 1 has no result either, yet the message goes out, so only human teams are
    // waited for.
    EXPECT_EQ(mSentOf(kCmdAllReported).size(), 1u);
}

TEST_F(KitRecording, ALogThatCannotBeOpenedLeavesAnErrorLineAndTheReportStillGoesOut)
{
    // A folder of the log's name makes opening it for writing fail on every platform.
    std::filesystem::create_directory(
        nPlatform::mWorkingPath(nKitFile::kBattleLog));  // a folder in its place
    gScriptInterface.mSetAuthority(true);
    tMissionConfig config(kStargateProfile);
    EXPECT_FALSE(config.mWriteLogHeader("Starbase assault (7)"));
    config.mRecordTeamResult(0, 8);
    // The flag stays clear after a failed write, so the completion time is not taken as logged.
    EXPECT_FALSE(config.mIsCompletionLogged());
    // The whole debug record is this one line, so the failed header above reports only through its
    // return value.
    EXPECT_EQ(mRead(nKitFile::kDebug), "ERROR: unable to open BattleLog.txt during results logging\n");
    EXPECT_EQ(mSentOf(kCmdTeamText).size(), 1u);
    EXPECT_TRUE(fRoster->mGetTeam(0)->mIsReported());
}

}  // namespace
