// The ship-record table on its own: recording and status transitions, the strongest ships, the
// prestige score and medals, and the log file's exact format.
#include "MissionHarness.h"
#include "BattleRecords.h"

#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Network/NetMsgClass.h"
#include "Ship/ShipInfo.h"
#include "Ship/ShipRequest.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace nPicket;

namespace {

using nMissionTest::mLines;

// Damage percentages the stand-in host answers, by host identifier.
std::map<std::int32_t, float> gDamage;
std::int32_t gDamageQueries = 0;

void MISSION_CALLBACK mAnswer(tShipSystemsInfo* message)
{
    if (message->fCode == static_cast<std::int32_t>(kCmdQueryDamage)) {
        ++gDamageQueries;
        auto found = gDamage.find(message->fShip);
        if (found != gDamage.end()) {
            message->mSetBFloat(0, found->second);
        }
    }
}

class BattleRecords : public testing::Test {
protected:
    void SetUp() override
    {
        gDamage.clear();
        gDamageQueries = 0;
        gScriptInterface.mSetSendMsg(&mAnswer);
        fRecords.mReset();
    }
    void TearDown() override { gScriptInterface.mSetSendMsg(nullptr); }

    // A ship of the team with that custom identifier, value and host identifier.
    tShipInfo& mShip(std::int32_t team, std::int32_t customID, std::int32_t value, float damage = 0.0f)
    {
        fShips.emplace_back(new tShipInfo);
        tShipInfo& ship = *fShips.back();
        ship.mInit(team, 0, static_cast<std::int32_t>(fShips.size()), 20, customID, "", 0, 0, -1, -1, 0);
        ship.mSetBPV(value);
        ship.mSetHostID(100 + static_cast<std::int32_t>(fShips.size()));
        gDamage[ship.mGetHostID()] = damage;
        return ship;
    }

    std::vector<std::unique_ptr<tShipInfo>> fShips;
    tBattleRecords fRecords;
};

TEST_F(BattleRecords, RecordingFillsTheSlotFromTheShip)
{
    tShipInfo& ship = mShip(3, 19, 140, 12.5f);
    ship.mSetHullClass(kClassHeavyCruiser);
    fRecords.mRecordShip(&ship, nullptr);
    char address[2 + 2 * sizeof(std::uintptr_t) + 1];
    std::snprintf(address, sizeof address, "0x%08" PRIXPTR, reinterpret_cast<std::uintptr_t>(&ship));
    EXPECT_EQ(fRecords.fship[19], address) << "the address as the log prints it, kept as text";
    EXPECT_EQ(fRecords.fshipID[19], 19);
    EXPECT_EQ(fRecords.fStartOwner[19], 3);
    EXPECT_EQ(fRecords.fEndOwner[19], 3);
    EXPECT_EQ(fRecords.fBPV[19], 140);
    EXPECT_EQ(fRecords.fHullClass[19], kClassHeavyCruiser);
    EXPECT_EQ(fRecords.fStartDamagePercent[19], 12.5f);
    EXPECT_EQ(fRecords.fEndDamagePercent[19], 12.5f);
    EXPECT_EQ(fRecords.fShipStatus[19], kShipCreated);
    EXPECT_FALSE(fRecords.fOriginallyHumanControlled[19]);
    EXPECT_EQ(gDamageQueries, 2);
}

// A ship's slot is its identifier only inside the six slots of the team that created it: a
// seventh ship of a team, or a ship of a later battle whose counter ran on, is not recorded.
TEST_F(BattleRecords, IdentifiersOutsideTheOwnTeamsSlotsHaveNoSlot)
{
    const struct {
        std::int32_t fTeam, fID, fSlot;
    } cases[] = {{0, 0, 0},        {0, 5, 5},        {0, 6, kNoSlot},  {1, 6, 6},       {5, 35, 35},
                 {5, 36, kNoSlot}, {2, -1, kNoSlot}, {7, 42, kNoSlot}, {3, 12, kNoSlot}};
    for (const auto& c : cases) {
        tShipInfo& ship = mShip(c.fTeam, c.fID, 50);
        EXPECT_EQ(tBattleRecords::mSlotOf(&ship), c.fSlot) << c.fTeam << "/" << c.fID;
    }
    tShipInfo& seventh = mShip(0, 6, 50);
    fRecords.mRecordShip(&seventh, nullptr);
    fRecords.mSetMaxMarines(&seventh, 9);
    fRecords.mRecordDestroyed(&seventh);
    EXPECT_EQ(fRecords.fship[6], "0x00000000");
    EXPECT_EQ(fRecords.fMaxMarines[6], 0);
    EXPECT_EQ(fRecords.fShipStatus[6], kUndefined);
    EXPECT_EQ(fRecords.mGetStartMarines(&seventh), 0);
    EXPECT_EQ(tBattleRecords::mSlotOf(nullptr), kNoSlot);
}

TEST_F(BattleRecords, DamageMarksInternalDamageOnlyMoreThanOnePointAboveTheStart)
{
    tShipInfo& ship = mShip(0, 0, 100, 20.0f);
    fRecords.mRecordShip(&ship, nullptr);
    gDamage[ship.mGetHostID()] = 21.0f;
    fRecords.mRecordDamage(&ship);
    EXPECT_EQ(fRecords.fShipStatus[0], kShipCreated);
    EXPECT_EQ(fRecords.fEndDamagePercent[0], 21.0f);
    gDamage[ship.mGetHostID()] = 21.5f;
    fRecords.mRecordDamage(&ship);
    EXPECT_EQ(fRecords.fShipStatus[0], kShipInternalTaken);

    // The comparison is exact: 1.1f lies above 0.1f + 1 (both as stored), although the sum rounded
    // to single precision would equal 1.1f.
    tShipInfo& slight = mShip(0, 1, 100, 0.1f);
    fRecords.mRecordShip(&slight, nullptr);
    gDamage[slight.mGetHostID()] = 1.1f;
    fRecords.mRecordDamage(&slight);
    EXPECT_EQ(fRecords.fShipStatus[1], kShipInternalTaken);

    // Captured or disengaged ships keep their status on damage.
    for (std::int32_t status : {kShipCaptured, kShipDisengaged}) {
        fRecords.fShipStatus[0] = status;
        gDamage[ship.mGetHostID()] = 80.0f;
        fRecords.mRecordDamage(&ship);
        EXPECT_EQ(fRecords.fShipStatus[0], status);
    }
}

TEST_F(BattleRecords, LossesMoveTheStatusAsTheTransitionsAllow)
{
    tShipInfo& ship = mShip(0, 1, 100);
    fRecords.mRecordShip(&ship, nullptr);

    // A capture whose owner is still the start team writes the owner but keeps the status.
    fRecords.mRecordCaptured(&ship);
    EXPECT_EQ(fRecords.fShipStatus[1], kShipCreated);
    EXPECT_EQ(fRecords.fEndOwner[1], 0);

    ship.mSetOwnerTeam(3);
    const std::int32_t queries = gDamageQueries;
    fRecords.mRecordCaptured(&ship);
    EXPECT_EQ(gDamageQueries, queries);  // a capture reads no damage
    EXPECT_EQ(fRecords.fShipStatus[1], kShipCaptured);
    EXPECT_EQ(fRecords.fEndOwner[1], 3);

    fRecords.mRecordDisengaged(&ship);
    EXPECT_EQ(fRecords.fShipStatus[1], kShipCaptured);
    fRecords.mRecordDestroyed(&ship);
    EXPECT_EQ(fRecords.fShipStatus[1], kShipDestroyed);

    tShipInfo& other = mShip(0, 2, 100);
    fRecords.mRecordShip(&other, nullptr);
    fRecords.mRecordDisengaged(&other);
    EXPECT_EQ(fRecords.fShipStatus[2], kShipDisengaged);

    // Recording again starts the slot over but keeps its stores.
    fRecords.mSetStartSpareParts(&other, 7);
    fRecords.mRecordShip(&other, nullptr);
    EXPECT_EQ(fRecords.fShipStatus[2], kShipCreated);
    EXPECT_EQ(fRecords.mGetStartSpareParts(&other), 7);
}

TEST_F(BattleRecords, StrongestShipIsTheHighestValueNotYetLostLowestSlotOnATie)
{
    fRecords.fShipStatus[0] = kShipCreated;
    fRecords.fBPV[0] = 120;
    fRecords.fShipStatus[6] = kShipInternalTaken;
    fRecords.fBPV[6] = 150;
    fRecords.fShipStatus[12] = kShipCreated;
    fRecords.fBPV[12] = 150;
    fRecords.fShipStatus[1] = kShipDestroyed;
    fRecords.fBPV[1] = 900;
    fRecords.fShipStatus[18] = kShipCaptured;
    fRecords.fBPV[18] = 300;
    fRecords.fShipStatus[19] = kShipCreated;
    fRecords.fBPV[19] = 0;  // a value of 0 is never chosen
    fRecords.mFindStrongest();
    EXPECT_EQ(fRecords.mGetPlayerSideStrongest(), 6);
    EXPECT_EQ(fRecords.mGetEnemySideStrongest(), kNoSlot);
    fRecords.fShipStatus[30] = kShipCreated;
    fRecords.fBPV[30] = 10;
    fRecords.mFindStrongest();
    EXPECT_EQ(fRecords.mGetEnemySideStrongest(), 30);
}

// A slot filled with a start team, value, status and human flag, as recording would leave it.
void mFill(tBattleRecords& records, std::int32_t slot, std::int32_t startOwner, std::int32_t value,
           std::int32_t status, bool human = false)
{
    records.fshipID[slot] = slot;
    records.fStartOwner[slot] = startOwner;
    records.fBPV[slot] = value;
    records.fShipStatus[slot] = status;
    records.fOriginallyHumanControlled[slot] = human;
}

TEST_F(BattleRecords, ScoreWeighsLossesByTheSidesTotals)
{
    EXPECT_EQ(fRecords.mScoreTeam(0), 0);  // nothing recorded
    EXPECT_EQ(fRecords.mGetMedals(0), 0);

    mFill(fRecords, 0, 0, 100, kShipDestroyed);
    mFill(fRecords, 18, 3, 120, kShipCaptured, true);
    // Team 0: L = 100/120, G = 1.2; slot 0 costs 83, slot 18 earns 120 * 1.2 * 5 * 1.5 = 1080.
    EXPECT_EQ(fRecords.mScoreTeam(0), 997);
    EXPECT_EQ(fRecords.fBonusPrestige[0], 997);
    EXPECT_EQ(fRecords.mGetMedals(0), kMedalCaptured);
    // Team 3: slot 0 earns 83 and no medal (not human), its own slot 18 costs 120 * 1.2 * 1.5.
    EXPECT_EQ(fRecords.mScoreTeam(3), -133);
    EXPECT_EQ(fRecords.mGetMedals(3), 0);
    // Team 1 shares team 0's side: half the loss of a destroyed ship, 0.75 of a captured one.
    EXPECT_EQ(fRecords.mScoreTeam(1), 1039);  // trunc(-41.67) = -41, then + 1080
    EXPECT_EQ(fRecords.mScoreTeam(6), 0);     // no such team: nothing scored
}

TEST_F(BattleRecords, ScoreUsesFactorsOfOneWhenASideHasNoValue)
{
    mFill(fRecords, 0, 0, 80, kShipDestroyed);
    EXPECT_EQ(fRecords.mScoreTeam(0), -80);
    mFill(fRecords, 1, 0, 40, kShipDisengaged);  // -10
    mFill(fRecords, 2, 0, 50, kShipCreated);     // weighs nothing
    EXPECT_EQ(fRecords.mScoreTeam(0), -90);
}

// Ship values come from the host: side totals beyond the int32 range and running totals beyond it
// are held at the range's ends instead of overflowing.
TEST_F(BattleRecords, ScoreOfHugeShipValuesStaysWithinRange)
{
    const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    mFill(fRecords, 0, 0, kMax, kShipDestroyed);
    mFill(fRecords, 1, 0, kMax, kShipDestroyed);
    // Team 0: L = 2, G = 0.5; its own two losses reach the lowest value, the captured human ship
    // (about 8.05e9) then the highest.
    mFill(fRecords, 18, 3, kMax, kShipCaptured, true);
    EXPECT_EQ(fRecords.mScoreTeam(0), kMax);
    EXPECT_EQ(fRecords.mGetMedals(0), kMedalCaptured);
    mFill(fRecords, 18, 3, kMax, kShipCreated, true);
    EXPECT_EQ(fRecords.mScoreTeam(0), kMin);
}

// Each slot truncates the running total toward zero. Team 3 is scored with L = 0.5 and G = 2 (player
// side 40, enemy side 20); its own ship of value 10 with internal damage (slot 19) costs 0.5, which
// vanishes at 0 and at -3 but turns 5 into 4.
TEST_F(BattleRecords, ScoreTruncatesAfterEverySlot)
{
    struct tFill {
        std::int32_t fSlot, fOwner, fValue, fStatus;
    };
    const struct {
        std::vector<tFill> fFills;
        std::int32_t fExpected;
    } cases[] = {
        {{{0, 0, 40, kShipCreated}, {18, 3, 10, kShipCreated}, {19, 3, 10, kShipInternalTaken}}, 0},
        {{{0, 0, 10, kShipDisengaged},
          {1, 0, 30, kShipCreated},
          {18, 3, 10, kShipCreated},
          {19, 3, 10, kShipInternalTaken}},
         4},
        {{{0, 0, 40, kShipCreated},
          {18, 3, 6, kShipDestroyed},
          {19, 3, 10, kShipInternalTaken},
          {20, 3, 4, kShipCreated}},
         -3},
    };
    for (const auto& c : cases) {
        fRecords.mReset();
        for (const tFill& fill : c.fFills) {
            mFill(fRecords, fill.fSlot, fill.fOwner, fill.fValue, fill.fStatus);
        }
        EXPECT_EQ(fRecords.mScoreTeam(3), c.fExpected);
    }
}

// The medal of a slot is the largest kind inflicted so far on the other side, and only slots that
// were under human control hand it on; a team's medal set can thus hold several bits.
TEST_F(BattleRecords, MedalsComeFromHumanControlledLossesOfTheOtherSide)
{
    mFill(fRecords, 18, 3, 100, kShipInternalTaken, true);
    mFill(fRecords, 19, 3, 100, kShipDestroyed);
    mFill(fRecords, 20, 3, 100, kShipCreated, true);  // weighs nothing but hands on the maximum
    fRecords.mScoreTeam(0);
    EXPECT_EQ(fRecords.mGetMedals(0), kMedalInternal | kMedalDestroyed);
    EXPECT_EQ(fRecords.mGetMedals(1), 0);
    fRecords.mAddMedals(1, kMedalCaptured);
    fRecords.mAddMedals(9, kMedalCaptured);  // no such team: ignored
    EXPECT_EQ(fRecords.mGetMedals(1), kMedalCaptured);
    EXPECT_EQ(fRecords.mGetMedals(9), 0);
}

TEST_F(BattleRecords, LogOfAnEmptyTableHasEveryBlockWithInitialValues)
{
    std::ostringstream out;
    fRecords.mWriteLog(out);
    const std::string text = out.str();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = mLines(text);
    ASSERT_EQ(lines.size(), 1017u);
    const std::vector<std::string> slot36(lines.begin() + 36 * 27, lines.begin() + 37 * 27);
    const std::vector<std::string> expected = {
        "Ship Record:  arraySlot:\t\t\t36",
        "\ttShipInfo* fship:\t\t\t0x00000000",
        "\ttTeamInfo* fteam:\t\t\t0x00000000",
        "\teCustomIDs fshipID:\t\t\t36\tNo ID",
        "\teTeamID fStartOwner:\t\t\t-1\tNo Team",
        "\teTeamID fEndOwner:\t\t\t-1\tNo Team",
        "",
        "\tint32 fBPV:\t\t\t\t0",
        "\teClassTypes fHullClass:\t\t\t-1\tkNoClassType",
        "\tfloat fStartDamagePercent:\t\t0",
        "\tfloat fEndDamagePercent:\t\t0",
        "",
        "\tint32 fMaxSpareParts:\t\t\t0",
        "\tint32 fMaxMarines:\t\t\t0",
        "\tint32 fMaxSmall_Mines:\t\t\t0",
        "",
        "\tint32 fStartSpareParts:\t\t\t0",
        "\tint32 fStartMarines:\t\t\t0",
        "\tint32 fStartSmall_Mines\t\t\t0",
        "",
        "\tint32 fEndSpareParts:\t\t\t0",
        "\tint32 fEndMarines:\t\t\t0",
        "\tint32 fEndSmall_Mines\t\t\t0",
        "",
        "\teShipStatus fShipStatus:\t\t1\tkUndefined",
        "\tbool fOriginallyHumanControlled:\t0\tFalse",
        "",
    };
    EXPECT_EQ(slot36, expected);
    const std::vector<std::string> team5(lines.end() - 3, lines.end());
    EXPECT_EQ(team5,
              (std::vector<std::string>{"Team Record:\tkEnemyAlly2Team", "\tBonus Prestige Awarded:\t\t0",
                                        "\tMedals Awarded:\t\t\t\t0"}));
    EXPECT_EQ(lines[999], "Team Record:\tkPlayerTeam");
}

TEST_F(BattleRecords, LogWritesNamesNumbersAndFloatsOfARecordedSlot)
{
    mFill(fRecords, 35, 5, 250, kShipInternalTaken, true);
    fRecords.fship[35] = "0x0000AB12";
    fRecords.fEndOwner[35] = 2;
    fRecords.fHullClass[35] = kClassStarBase;
    fRecords.fStartDamagePercent[35] = 12.5f;
    fRecords.fEndDamagePercent[35] = 100.0f;
    fRecords.fMaxSmall_Mines[35] = -4;
    fRecords.fBonusPrestige[3] = -133;
    fRecords.fMedals[3] = 288;
    fRecords.fShipStatus[0] = 3;  // not one of the statuses the table stores
    fRecords.fHullClass[0] = 17;
    std::ostringstream out;
    fRecords.mWriteLog(out);
    const std::vector<std::string> lines = mLines(out.str());
    const auto block = [&lines](std::int32_t slot, std::int32_t line) { return lines[slot * 27 + line - 1]; };
    EXPECT_EQ(block(35, 2), "\ttShipInfo* fship:\t\t\t0x0000AB12");
    EXPECT_EQ(block(35, 4), "\teCustomIDs fshipID:\t\t\t35\tkEnemyAlly2Ship6");
    EXPECT_EQ(block(35, 5), "\teTeamID fStartOwner:\t\t\t5\tkEnemyAlly2Team");
    EXPECT_EQ(block(35, 6), "\teTeamID fEndOwner:\t\t\t2\tkPlayerAlly2Team");
    EXPECT_EQ(block(35, 8), "\tint32 fBPV:\t\t\t\t250");
    EXPECT_EQ(block(35, 9), "\teClassTypes fHullClass:\t\t\t16\tkClassStarBase");
    EXPECT_EQ(block(35, 10), "\tfloat fStartDamagePercent:\t\t12.5");
    EXPECT_EQ(block(35, 11), "\tfloat fEndDamagePercent:\t\t100");
    EXPECT_EQ(block(35, 15), "\tint32 fMaxSmall_Mines:\t\t\t-4");
    EXPECT_EQ(block(35, 25), "\teShipStatus fShipStatus:\t\t64\tkShipInternalTaken");
    EXPECT_EQ(block(35, 26), "\tbool fOriginallyHumanControlled:\t1\tTrue");
    EXPECT_EQ(block(0, 9), "\teClassTypes fHullClass:\t\t\t17\tUndefined");
    EXPECT_EQ(block(0, 25), "\teShipStatus fShipStatus:\t\t3\tNo status");
    EXPECT_EQ(lines[999 + 3 * 3 + 1], "\tBonus Prestige Awarded:\t\t-133");
    EXPECT_EQ(lines[999 + 3 * 3 + 2], "\tMedals Awarded:\t\t\t\t288");

    // Float formats: six significant digits, plain notation for exponents -4 to 5.
    const struct {
        float fValue;
        const char* fText;
    } floats[] = {{0.0f, "0"},         {12.5f, "12.5"},
                  {100.0f, "100"},     {33.333333f, "33.3333"},
                  {0.0001f, "0.0001"}, {1234567.0f, "1.23457e+06"}};
    for (const auto& f : floats) {
        fRecords.fEndDamagePercent[1] = f.fValue;
        std::ostringstream one;
        fRecords.mWriteLog(one);
        EXPECT_EQ(mLines(one.str())[27 + 10], std::string("\tfloat fEndDamagePercent:\t\t") + f.fText);
    }
}

TEST_F(BattleRecords, LogFileIsReplacedAndAnUnwritablePathIsNoError)
{
    nMissionTest::mEnterTestScratch();  // the file lands where the test runs
    const char* path = "battle-records-test.txt";
    {
        std::ofstream old(path);
        old << "an older file, longer than nothing\n";
    }
    ASSERT_TRUE(fRecords.mWriteLogFile(path));
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "Ship Record:  arraySlot:\t\t\t0");
    in.close();
    std::remove(path);
    EXPECT_FALSE(fRecords.mWriteLogFile("no-such-folder/PicketMission log.txt"));
    nMissionTest::mLeaveScratch();
}

}  // namespace
