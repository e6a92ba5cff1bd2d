// Patrol battles through the headless host: a side destroyed and the reports of every team, a
// capture between human teams with its medal, a team that leaves, damage cues and banter, the
// orders after a loss, a team slot the host fills again mid-battle, and a second battle in the
// same load.
#include "MissionHarness.h"

#include "Interface/MissionData.h"

#include "Codes/Codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nHost::eEntryKind;
using nHost::tEntry;
using nMissionTest::tHandBattle;
using nMissionTest::tShipPlan;
using nMissionTest::tTeamPlan;

const tShipPlan kCruiser{"Heavy Cruiser", 8, 100, "Vigilant"};
const tShipPlan kDestroyer{"Destroyer", 5, 80, "Wary"};
const tShipPlan kAnyShip{"any", 4, 50, ""};

class PicketBattle : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fBattle.mLoad("Picket01_XR")) << fBattle.fSession.mError(); }

    // The commands of that code since the mark.
    std::vector<const tEntry*> mCommands(std::size_t mark, std::int32_t code) const
    {
        std::vector<const tEntry*> found;
        for (const tEntry* entry : fBattle.mSince(mark)) {
            if (entry->fKind == eEntryKind::kCmd && entry->fMessage.fCode == code) {
                found.push_back(entry);
            }
        }
        return found;
    }
    // The standing texts (kCmdTeamText a0 = 1) sent to a team since the mark.
    std::vector<std::string> mTeamTexts(std::size_t mark, std::int32_t team) const
    {
        std::vector<std::string> texts;
        for (const tEntry* entry : mCommands(mark, kCmdTeamText)) {
            if (entry->fMessage.fTeam == team && entry->fMessage.fA[0] == 1) {
                texts.push_back(entry->fMessage.fWide);
            }
        }
        return texts;
    }
    // The texts shown (ShowText) since the mark, as (team, text, parameter).
    struct tShown {
        std::int64_t fTeam;
        std::string fText;
        std::int64_t fParam;
        bool operator==(const tShown& o) const
        {
            return fTeam == o.fTeam && fText == o.fText && fParam == o.fParam;
        }
    };
    std::vector<tShown> mShown(std::size_t mark) const
    {
        std::vector<tShown> shown;
        for (const tEntry* entry : fBattle.mSince(mark)) {
            if (entry->fKind == eEntryKind::kText) {
                shown.push_back({entry->mNumber("team"), entry->mText("text"), entry->mNumber("param")});
            }
        }
        return shown;
    }
    static std::string mText(std::int32_t index) { return kMissionTexts[index]; }

    tHandBattle fBattle;
};

std::vector<std::string> mBlock(const std::vector<std::string>& lines, std::int32_t slot)
{
    return std::vector<std::string>(lines.begin() + slot * 27, lines.begin() + slot * 27 + 27);
}

// At unload the plug-in writes the log of the last battle: the recorded ships, the loss, and the
// hull classes of the records the teams took.
TEST_F(PicketBattle, LossIsInTheLogWrittenAtUnload)
{
    fBattle.mSetUp({{0, 0, true, {{"Heavy Cruiser", 8, 100, "Vigilant"}, {"Destroyer", 5, 80, "Wary"}}},
                    {3, 1, false, {{"any", 4, 50, ""}, {"any", 4, 50, ""}}},
                    {4, 1, false, {}}},
                   {100, 100});
    fBattle.fSession.mResponder().mSetDamage(fBattle.mHostID(18), 64.0f);
    EXPECT_EQ(fBattle.mShipEvent(kEvShipDestroyed, 18), 1);
    ASSERT_TRUE(fBattle.fSession.mUnload());

    const std::vector<std::string> lines = nMissionTest::mReadLines("PicketMission log.txt");
    ASSERT_EQ(lines.size(), 1017u);
    const std::vector<std::string> player = mBlock(lines, 0);
    EXPECT_NE(player[1], "\ttShipInfo* fship:\t\t\t0x00000000");
    EXPECT_EQ(player[3], "\teCustomIDs fshipID:\t\t\t0\tkPlayerShip1");
    EXPECT_EQ(player[4], "\teTeamID fStartOwner:\t\t\t0\tkPlayerTeam");
    EXPECT_EQ(player[7], "\tint32 fBPV:\t\t\t\t100");
    EXPECT_EQ(player[8], "\teClassTypes fHullClass:\t\t\t8\tkClassNewHeavyCruiser");
    EXPECT_EQ(player[24], "\teShipStatus fShipStatus:\t\t2\tkShipCreated");
    EXPECT_EQ(player[25], "\tbool fOriginallyHumanControlled:\t1\tTrue");
    EXPECT_EQ(mBlock(lines, 1)[8], "\teClassTypes fHullClass:\t\t\t5\tkClassWarDestroyer");
    // Slot 2 was never filled.
    EXPECT_EQ(mBlock(lines, 2)[24], "\teShipStatus fShipStatus:\t\t1\tkUndefined");
    const std::vector<std::string> enemy = mBlock(lines, 18);
    EXPECT_EQ(enemy[3], "\teCustomIDs fshipID:\t\t\t18\tkEnemyShip1");
    // The start record takes the class the host gave the ship (the top of its window 7 to 9).
    EXPECT_EQ(enemy[8], "\teClassTypes fHullClass:\t\t\t9\tkClassHeavyBattlecruiser");
    EXPECT_EQ(enemy[10], "\tfloat fEndDamagePercent:\t\t64");
    EXPECT_EQ(enemy[24], "\teShipStatus fShipStatus:\t\t32\tkShipDestroyed");
    EXPECT_EQ(enemy[25], "\tbool fOriginallyHumanControlled:\t0\tFalse");
    EXPECT_EQ(mBlock(lines, 19)[24], "\teShipStatus fShipStatus:\t\t2\tkShipCreated");
}

// Player team 0 (race 3) against the enemy team 3: values 180 against 360, so each enemy loss
// earns team 0 twice its value and costs team 3 as much.
TEST_F(PicketBattle, EnemySideDestroyedEndsEveryTeamWithItsReport)
{
    fBattle.mSetUp({{0, 3, true, {kCruiser, kDestroyer}}, {3, 7, false, {kAnyShip, kAnyShip}}}, {100, 100});
    const std::size_t start = fBattle.mMark();
    fBattle.fSession.mAdvance(6.0);
    // The opening line of team 0's race at 5 s.
    EXPECT_EQ(mShown(start), (std::vector<tShown>{{0, mText(65), 4}}));

    EXPECT_EQ(fBattle.mShipEvent(kEvShipDestroyed, 18), 1);
    fBattle.fSession.mAdvance(6.0);
    EXPECT_TRUE(fBattle.fSession.mOutcomes().empty());  // one enemy ship is left
    const std::size_t lastLoss = fBattle.mMark();
    EXPECT_EQ(fBattle.mShipEvent(kEvShipDestroyed, 19), 1);
    fBattle.fSession.mAdvance(3.0);
    // The side check finds the enemy side empty: each state queries its team's stores.
    EXPECT_FALSE(mCommands(lastLoss, kCmdShipStores).empty());
    EXPECT_TRUE(fBattle.fSession.mOutcomes().empty());
    fBattle.fSession.mAdvance(3.0);

    const auto& outcomes = fBattle.fSession.mOutcomes();
    ASSERT_TRUE(outcomes.count(0));
    const nHost::tTeamOutcome& player = outcomes.at(0);
    EXPECT_TRUE(player.fHasResult);
    EXPECT_EQ(player.fEndReason, 8);
    EXPECT_EQ(player.fLevel, 1);
    EXPECT_EQ(player.fLevelValue, 300);
    EXPECT_EQ(player.fBonus, 720);
    EXPECT_TRUE(player.fHasFinal);
    EXPECT_EQ(player.fFinalLevel, 1);
    EXPECT_EQ(player.fFinalValue, 300);
    ASSERT_TRUE(outcomes.count(3));
    const nHost::tTeamOutcome& enemy = outcomes.at(3);
    EXPECT_FALSE(enemy.fHasResult);  // a computer team gets the final message only
    EXPECT_TRUE(enemy.fHasFinal);
    EXPECT_EQ(enemy.fFinalLevel, 3);
    EXPECT_EQ(enemy.fFinalValue, -150);

    // Debrief of team 0: no medal, the level-1 header and the Pardan race line.
    EXPECT_EQ(mTeamTexts(lastLoss, 0), (std::vector<std::string>{mText(108), mText(154), mText(158)}));
    EXPECT_TRUE(mTeamTexts(lastLoss, 3).empty());
    // The final messages carry reward 0, medals 0 and the bonus.
    std::int32_t finals = 0;
    for (const tEntry* entry : mCommands(lastLoss, kCmdGameRequest)) {
        if (entry->fMessage.fA[0] != 4) {
            continue;
        }
        ++finals;
        const bool isPlayer = entry->fMessage.fTeam == 0;
        EXPECT_EQ(entry->fMessage.fA[3], isPlayer ? 720 : -720);
        EXPECT_EQ(entry->fMessage.fA[4], 0);
        EXPECT_EQ(entry->fMessage.mBFloat(0), 0.0f);
    }
    EXPECT_EQ(finals, 2);
    EXPECT_EQ(mCommands(start, kCmdAllReported).size(), 1u);
}

// At the start the six teams stand "AI" to their own side and "WD" to the other; operation 12
// answers the relation numbers.
TEST_F(PicketBattle, StartLoadsTheRelationsOfBothSides)
{
    std::vector<tTeamPlan> teams;
    for (std::int32_t t = 0; t < 6; ++t) {
        teams.push_back({t, t, t == 0, {t == 0 ? kCruiser : kAnyShip}});
    }
    const std::size_t mark = fBattle.mMark();
    fBattle.mSetUp(teams, {100, 100, 100, 100, 100});
    EXPECT_EQ(mCommands(mark, kCmdSetRelation).size(), 36u);
    for (std::int32_t a = 0; a < 6; ++a) {
        for (std::int32_t b = 0; b < 6; ++b) {
            const std::int32_t expected = a == b ? 1 : (a < 3) == (b < 3) ? 2 : 6;
            EXPECT_EQ(fBattle.fSession.mRelation(a, b), expected) << a << " to " << b;
        }
    }
}

// Picket08_XR pays 400 for a victory, 500 to team 2.
TEST(PicketVariantBattle, VictoryIsWorthTheDeliverablesPrestige)
{
    tHandBattle battle;
    ASSERT_TRUE(battle.mLoad("Picket08_XR"));
    battle.mSetUp({{0, 0, true, {kCruiser}}, {2, 0, false, {kAnyShip}}, {3, 1, false, {kAnyShip}}},
                  {100, 100});
    battle.mShipEvent(kEvShipDestroyed, 18);
    battle.fSession.mAdvance(6.0);
    const auto& outcomes = battle.fSession.mOutcomes();
    ASSERT_TRUE(outcomes.count(0) && outcomes.count(2) && outcomes.count(3));
    EXPECT_EQ(outcomes.at(0).fLevelValue, 400);
    EXPECT_EQ(outcomes.at(2).fFinalValue, 500);
    EXPECT_EQ(outcomes.at(3).fFinalValue, -150);
}

// The last ships of both sides lost at once: the player side loses.
TEST_F(PicketBattle, BothSidesEmptyMeansThePlayerSideLoses)
{
    fBattle.mSetUp({{0, 0, true, {kCruiser}}, {3, 1, false, {kAnyShip}}}, {100});
    fBattle.mShipEvent(kEvShipDestroyed, 0);
    fBattle.mShipEvent(kEvShipDestroyed, 18);
    fBattle.fSession.mAdvance(6.0);
    const auto& outcomes = fBattle.fSession.mOutcomes();
    ASSERT_TRUE(outcomes.count(0) && outcomes.count(3));
    EXPECT_EQ(outcomes.at(0).fEndReason, 4096);
    EXPECT_EQ(outcomes.at(0).fLevel, 3);
    EXPECT_EQ(outcomes.at(3).fFinalLevel, 1);
}

// Stores reports reach the base state of every team: each records the maximum and asks for the
// count; the computer teams 1 to 5 give a computer-owned ship four times its spare parts and its
// full small mines, never marines. The first non-zero count fills the start column.
TEST_F(PicketBattle, StoresReportsFillTheRecordsAndStockComputerShips)
{
    fBattle.mSetUp({{0, 0, true, {kCruiser}}, {3, 1, false, {kAnyShip}}, {4, 2, false, {kAnyShip}}},
                   {100, 100});
    struct tStores {
        std::int32_t fA0, fA1, fA2, fA3, fA4;
        bool operator==(const tStores& o) const
        {
            return fA0 == o.fA0 && fA1 == o.fA1 && fA2 == o.fA2 && fA3 == o.fA3 && fA4 == o.fA4;
        }
    };
    const auto stores = [this](std::size_t mark) {
        std::vector<tStores> sent;
        for (const tEntry* entry : mCommands(mark, kCmdShipStores)) {
            const auto& a = entry->fMessage.fA;
            sent.push_back(
                {a[0], a[1], a[2], a[0] == 1 && a[1] == 3 ? 0 : a[3], a[0] == 1 && a[1] == 3 ? 0 : a[4]});
        }
        return sent;
    };
    const tStores query{1, 3, 2, 0, 0};
    std::size_t mark = fBattle.mMark();
    fBattle.mShipEvent(kEvStoresReport, 18, 2, 2, 9, 5);  // spare parts: maximum 5
    EXPECT_EQ(stores(mark), (std::vector<tStores>{query, query, {1, 2, 2, 9, 20}, query, {1, 2, 2, 9, 20}}));
    mark = fBattle.mMark();
    fBattle.mShipEvent(kEvStoresReport, 18, 2, 3, 9, 4);  // marines: no stock
    EXPECT_EQ(stores(mark).size(), 3u);
    mark = fBattle.mMark();
    fBattle.mShipEvent(kEvStoresReport, 18, 2, 4, 9, 10);  // small mines: the maximum itself
    EXPECT_EQ(stores(mark)[2], (tStores{1, 2, 4, 9, 10}));
    mark = fBattle.mMark();
    fBattle.mShipEvent(kEvStoresReport, 0, 2, 2, 9, 5);  // a human-owned ship gets no stock
    EXPECT_EQ(stores(mark).size(), 3u);
    mark = fBattle.mMark();
    fBattle.mShipEvent(kEvStoresReport, 18, 0, 2, 0, 0);  // a count of 0 is no start yet
    fBattle.mShipEvent(kEvStoresReport, 18, 0, 2, 0, 4);
    EXPECT_EQ(fBattle.mShipEvent(kEvStoresReport, 18, 1, 2, 0, 7), 1);  // another report kind
    EXPECT_EQ(fBattle.mShipEvent(kEvStoresReport, 18, 3, 2, 0, 7),
              1);  // changes nothing but stays subscribed
    EXPECT_TRUE(stores(mark).empty());
    ASSERT_TRUE(fBattle.fSession.mUnload());
    const std::vector<std::string> enemy = mBlock(nMissionTest::mReadLines("PicketMission log.txt"), 18);
    EXPECT_EQ(enemy[12], "\tint32 fMaxSpareParts:\t\t\t5");
    EXPECT_EQ(enemy[13], "\tint32 fMaxMarines:\t\t\t4");
    EXPECT_EQ(enemy[14], "\tint32 fMaxSmall_Mines:\t\t\t10");
    EXPECT_EQ(enemy[16], "\tint32 fStartSpareParts:\t\t\t4");  // the first of the three states
    EXPECT_EQ(enemy[20], "\tint32 fEndSpareParts:\t\t\t4");    // the two after it
}

// Owner teams from the host that name no patrol team index nothing: a ship captured by "team 25"
// counts for neither side, its stores reports stock nothing, and the log names no team.
TEST_F(PicketBattle, OwnersOutsideTheSixTeamsAreSkipped)
{
    fBattle.mSetUp({{0, 0, true, {kCruiser}}, {3, 1, false, {kAnyShip}}}, {100});
    EXPECT_EQ(fBattle.mShipEvent(kEvShipCaptured, 18, 25), 1);
    const std::size_t mark = fBattle.mMark();
    fBattle.mShipEvent(kEvStoresReport, 18, 2, 2, 0, 5);
    for (const tEntry* entry : mCommands(mark, kCmdShipStores)) {
        EXPECT_EQ(entry->fMessage.fA[1], 3) << "only count queries";
    }
    fBattle.fSession.mAdvance(6.0);
    ASSERT_TRUE(fBattle.fSession.mOutcomes().count(0));
    EXPECT_EQ(fBattle.fSession.mOutcomes().at(0).fEndReason, 8);  // the enemy side is empty
    ASSERT_TRUE(fBattle.fSession.mUnload());
    const std::vector<std::string> enemy = mBlock(nMissionTest::mReadLines("PicketMission log.txt"), 18);
    EXPECT_EQ(enemy[5], "\teTeamID fEndOwner:\t\t\t25\tNo Team");
    EXPECT_EQ(enemy[24], "\teShipStatus fShipStatus:\t\t8\tkShipCaptured");
}

// A human team's ship captured by the other side's human team: the capture earns five times its
// weight and the class-4 medal (256).
TEST_F(PicketBattle, CaptureOfAHumanShipEarnsTheCaptureMedal)
{
    fBattle.mSetUp({{0, 0, true, {kCruiser}}, {3, 1, true, {kCruiser}}});
    const std::size_t start = fBattle.mMark();
    EXPECT_EQ(fBattle.mShipEvent(kEvShipCaptured, 18, 0), 1);
    fBattle.fSession.mAdvance(6.0);
    const auto& outcomes = fBattle.fSession.mOutcomes();
    ASSERT_TRUE(outcomes.count(0) && outcomes.count(3));
    EXPECT_EQ(outcomes.at(0).fEndReason, 8);
    EXPECT_EQ(outcomes.at(0).fBonus, 750);  // 100 x 1 x 5 x 1.5
    EXPECT_EQ(outcomes.at(3).fEndReason, 4096);
    EXPECT_EQ(outcomes.at(3).fBonus, -150);  // its own capture: 100 x 1.5
    // Team 0 (race 0) gets the Velmari class-4 medal line; team 3 (race 1) none.
    EXPECT_EQ(mTeamTexts(start, 0), (std::vector<std::string>{mText(116), mText(154), mText(155)}));
    EXPECT_EQ(mTeamTexts(start, 3), (std::vector<std::string>{mText(108), mText(172), mText(174)}));
    for (const tEntry* entry : mCommands(start, kCmdGameRequest)) {
        if (entry->fMessage.fA[0] == 4) {
            EXPECT_EQ(entry->fMessage.mBFloat(0), entry->fMessage.fTeam == 0 ? 256.0f : 0.0f);
        }
    }
    EXPECT_EQ(mCommands(start, kCmdAllReported).size(), 1u);
}

// A human team that leaves empties its side: the side check follows as after a loss, so the other
// human team wins and the battle ends.
TEST_F(PicketBattle, TeamThatLeavesEndsTheBattleForTheOthers)
{
    fBattle.mSetUp({{0, 2, true, {kCruiser}}, {3, 1, true, {kCruiser}}});
    const std::size_t start = fBattle.mMark();
    tShipSystemsInfo left = nHost::mMakeEvent(kEvTeamLeft);
    left.fA[1] = 0;
    fBattle.fSession.mSendEvent(left);
    // The team that left: level -1, the no-medal line and "Disconnect.".
    EXPECT_EQ(mTeamTexts(start, 0), (std::vector<std::string>{mText(108), mText(190)}));
    ASSERT_TRUE(fBattle.fSession.mOutcomes().count(0));
    EXPECT_EQ(fBattle.fSession.mOutcomes().at(0).fLevel, -1);
    EXPECT_TRUE(mCommands(start, kCmdAllReported).empty());

    fBattle.fSession.mAdvance(6.0);
    ASSERT_TRUE(fBattle.fSession.mOutcomes().count(3));
    EXPECT_EQ(fBattle.fSession.mOutcomes().at(3).fEndReason, 8);
    EXPECT_EQ(fBattle.fSession.mOutcomes().at(3).fLevel, 1);
    EXPECT_EQ(mCommands(start, kCmdAllReported).size(), 1u);
}

// Damage of more than 10 % by a known attacker (race 7) plays the first cue, and above 30 % the
// second; the one banter roll of the class comes up 1, so the three lines follow 0, 10 and 16 s later.
TEST_F(PicketBattle, DamageCuesAndBanterFollowTheScriptedRandomAnswers)
{
    fBattle.mSetUp({{0, 0, true, {kCruiser}}, {3, 7, false, {kAnyShip}}}, {100});
    fBattle.fSession.mAdvance(6.0);
    const std::size_t mark = fBattle.mMark();
    fBattle.fSession.mResponder().mSetDamage(fBattle.mHostID(0), 10.9f);
    fBattle.mShipEvent(kEvShipDamaged, 0, fBattle.mHostID(18), 0);
    EXPECT_TRUE(mShown(mark).empty());  // 10 is not above 10: no cue, no roll
    EXPECT_TRUE(mCommands(mark, kCmdVoice).empty());

    for (std::int32_t answer : {1, 11, 1}) {
        fBattle.fSession.mResponder().mQueueRandom(answer);
    }
    fBattle.fSession.mResponder().mSetDamage(fBattle.mHostID(0), 35.0f);
    const std::size_t damaged = fBattle.mMark();
    fBattle.mShipEvent(kEvShipDamaged, 0, fBattle.mHostID(18), 1);
    std::vector<std::int32_t> clips;
    for (const tEntry* entry : mCommands(damaged, kCmdVoice)) {
        if (entry->fMessage.fA[1] == 1) {
            clips.push_back(entry->fMessage.fA[0]);
            EXPECT_EQ(entry->fMessage.fA[2], 1);
        }
    }
    EXPECT_EQ(clips, (std::vector<std::int32_t>{1700, 1780}));  // groups 1 and 11, race 7
    EXPECT_EQ(mShown(damaged), (std::vector<tShown>{{0, mText(191), 1}}));
    fBattle.fSession.mAdvance(10.0);
    EXPECT_EQ(mShown(damaged), (std::vector<tShown>{{0, mText(191), 1}, {0, mText(192), 1}}));
    fBattle.fSession.mAdvance(6.0);
    EXPECT_EQ(mShown(damaged).size(), 3u);
    EXPECT_EQ(mShown(damaged).back(), (tShown{0, mText(193), 1}));

    // The cues and the roll come once per class and load.
    fBattle.fSession.mResponder().mSetDamage(fBattle.mHostID(0), 60.0f);
    const std::size_t later = fBattle.mMark();
    fBattle.mShipEvent(kEvShipDamaged, 0, fBattle.mHostID(18), 2);
    for (const tEntry* entry : mCommands(later, kCmdVoice)) {
        EXPECT_EQ(entry->fMessage.fA[1], 2) << "only the question whether a clip plays";
    }
    EXPECT_EQ(fBattle.fSession.mResponder().mQueuedRandomCount(), 0u);
}

// A race outside 0 to 7 has no texts of its own: the team's default opening line, no race line
// (the header again); an attacker of race 8 to 15 plays a clip of the second block.
TEST_F(PicketBattle, RacesWithoutTextsOfTheirOwnGetTheDefaults)
{
    fBattle.mSetUp({{0, 12, false, {}}, {3, 11, true, {kCruiser}}});
    std::size_t mark = fBattle.mMark();
    fBattle.fSession.mAdvance(6.0);
    EXPECT_EQ(mShown(mark), (std::vector<tShown>{{3, mText(57), 4}}));
    // Team 3's ship damaged by a ship of race 11 (its own: a computer team 0 has no ships).
    fBattle.fSession.mResponder().mQueueRandom(2);
    fBattle.fSession.mResponder().mQueueRandom(5);  // the banter roll: nothing
    fBattle.fSession.mResponder().mSetDamage(fBattle.mHostID(18), 20.0f);
    mark = fBattle.mMark();
    fBattle.mShipEvent(kEvShipDamaged, 18, fBattle.mHostID(18), 0);
    std::vector<std::int32_t> clips;
    for (const tEntry* entry : mCommands(mark, kCmdVoice)) {
        if (entry->fMessage.fA[1] == 1) {
            clips.push_back(entry->fMessage.fA[0]);
        }
    }
    // Race 11 (the ship's own team) is kind 11: clip 2470 + 8 x (group 2 - 1) + 3.
    EXPECT_EQ(clips, (std::vector<std::int32_t>{2481}));
    EXPECT_TRUE(mShown(mark).empty());
    mark = fBattle.mMark();
    fBattle.mShipEvent(kEvShipDestroyed, 18);
    fBattle.fSession.mAdvance(6.0);
    // Both sides are empty (team 0 never had a ship): the player side loses, team 3 wins.
    EXPECT_EQ(mTeamTexts(mark, 3), (std::vector<std::string>{mText(108), mText(154), mText(154)}));
}

TEST_F(PicketBattle, BoardingReportsComeAgainOnlyAfterTenSeconds)
{
    fBattle.mSetUp({{0, 0, true, {kCruiser}}, {3, 7, false, {kAnyShip}}}, {100});
    fBattle.fSession.mAdvance(6.0);  // past the opening line
    const std::size_t mark = fBattle.mMark();
    fBattle.mShipEvent(kEvShipDamaged, 0, fBattle.mHostID(18), 3);
    fBattle.mShipEvent(kEvShipDamaged, 0, fBattle.mHostID(18), 3);
    fBattle.mShipEvent(kEvShipDamaged, 0, 0, 4);
    tShipSystemsInfo scan = nHost::mMakeShipEvent(kEvScan, fBattle.mHostID(0), 0);
    scan.fA[0] = 0;
    fBattle.fSession.mSendShipEvent(scan);  // flag 0: nothing shown
    scan.fA[0] = 1;
    fBattle.fSession.mSendShipEvent(scan);
    EXPECT_EQ(mShown(mark),
              (std::vector<tShown>{{0, mText(209), 1}, {0, mText(210), 1}, {0, mText(211), 2}}));
    fBattle.fSession.mAdvance(10.0);
    fBattle.mShipEvent(kEvShipDamaged, 0, fBattle.mHostID(18), 3);
    EXPECT_EQ(mShown(mark).size(), 4u);
}

// After a loss every computer ship attacks the other side's strongest ship; the own side's
// strongest gets order 7 against it, the others escort it.
TEST_F(PicketBattle, ComputerShipsGetOrdersAfterEveryLoss)
{
    fBattle.mSetUp({{0, 0, true, {kCruiser, kDestroyer}},
                    {1, 1, false, {kAnyShip}},
                    {3, 2, false, {kAnyShip, kAnyShip}}},
                   {100, 100, 100});
    const std::int32_t ally = fBattle.mHostID(6);     // value 180: the player side's strongest
    const std::int32_t enemy1 = fBattle.mHostID(18);  // value 180: the enemy side's strongest
    const std::int32_t enemy2 = fBattle.mHostID(19);
    const std::size_t mark = fBattle.mMark();
    fBattle.mShipEvent(kEvShipDestroyed, 1);
    struct tOrder {
        std::int32_t fShip, fOrder, fValue, fTarget;
        bool operator==(const tOrder& o) const
        {
            return fShip == o.fShip && fOrder == o.fOrder && fValue == o.fValue && fTarget == o.fTarget;
        }
    };
    std::vector<tOrder> orders;
    for (const tEntry* entry : mCommands(mark, kCmdShipOrder)) {
        const auto& m = entry->fMessage;
        orders.push_back({m.fShip, m.fA[0], m.fA[0] == 1 ? 0 : m.fA[1], m.fA[0] == 1 ? 0 : m.fA[2]});
    }
    const std::vector<tOrder> oneRound = {
        {ally, 1, 0, 0},       {ally, 0, 10, enemy1}, {ally, 7, 10, enemy1},
        {enemy1, 1, 0, 0},     {enemy2, 1, 0, 0},     {enemy1, 0, 10, ally},
        {enemy1, 7, 10, ally}, {enemy2, 0, 10, ally}, {enemy2, 6, 10, enemy1},
    };
    // The victory state of each of the three teams sends the same round.
    ASSERT_EQ(orders.size(), 3 * oneRound.size());
    for (std::size_t round = 0; round < 3; ++round) {
        EXPECT_EQ(std::vector<tOrder>(orders.begin() + round * oneRound.size(),
                                      orders.begin() + (round + 1) * oneRound.size()),
                  oneRound)
            << "round " << round;
    }
}

// The host builds the mission again in the same load: the second battle starts afresh (identifiers,
// records and the score), ends with every report, and the log at unload holds it alone and says
// which battle it covers.
TEST_F(PicketBattle, SecondBattleOfTheLoadEndsSoundly)
{
    fBattle.mSetUp({{0, 0, true, {kCruiser}}, {3, 1, false, {kAnyShip}}}, {100});
    fBattle.mShipEvent(kEvShipDestroyed, 18);
    fBattle.fSession.mAdvance(6.0);
    ASSERT_TRUE(fBattle.fSession.mOutcomes().count(0));

    fBattle.fSession.mCreateScript();
    fBattle.fSpec = fBattle.fSession.mGetMissionSpec();
    ASSERT_NE(fBattle.fSpec, nullptr);
    const std::size_t second = fBattle.mMark();
    fBattle.mSetUp({{0, 0, true, {kDestroyer}}, {3, 1, false, {kAnyShip}}}, {100});
    // Team 0's ship is its first of this battle (identifier 0) and the enemy's mirrors it (18).
    std::vector<std::int64_t> ids;
    for (const tEntry* entry : fBattle.mSince(second)) {
        if (entry->fKind == eEntryKind::kCreate) {
            ids.push_back(entry->mNumber("customID"));
        }
    }
    EXPECT_EQ(ids, (std::vector<std::int64_t>{0, 18}));
    tShipSystemsInfo destroyed = nHost::mMakeShipEvent(kEvShipDestroyed, 0, 3);
    for (const tEntry* entry : fBattle.mSince(second)) {
        if (entry->fKind == eEntryKind::kCreate && entry->mNumber("customID") == 18) {
            destroyed.fShip = static_cast<std::int32_t>(entry->mNumber("hostID"));
        }
    }
    EXPECT_EQ(fBattle.fSession.mSendShipEvent(destroyed), 1);
    fBattle.fSession.mAdvance(6.0);
    std::int32_t reports = 0;
    std::int32_t allReported = 0;
    for (const tEntry* entry : fBattle.mSince(second)) {
        if (entry->fKind != eEntryKind::kCmd) {
            continue;
        }
        if (entry->fMessage.fCode == kCmdTeamText && entry->fMessage.fA[0] == 2) {
            ++reports;
            EXPECT_EQ(entry->fMessage.fTeam, 0);
            EXPECT_EQ(entry->fMessage.fA[1], 8);
            EXPECT_EQ(entry->fMessage.fA[3], 300);
            EXPECT_GT(entry->fMessage.fA[4], 0) << "the score is added in every battle";
        }
        allReported += entry->fMessage.fCode == kCmdAllReported;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(allReported, 1);
    ASSERT_TRUE(fBattle.fSession.mUnload());
    const std::vector<std::string> lines = nMissionTest::mReadLines("PicketMission log.txt");
    ASSERT_EQ(lines.size(), 2u + 1017u);
    EXPECT_EQ(lines[0], "Battle 2 of this load");
    EXPECT_EQ(lines[1], "");
    // Slot 0 holds the second battle's ship, and nothing of the first battle's is left.
    EXPECT_EQ(lines[2 + 0 * 27 + 7], "	int32 fBPV:				80");
    EXPECT_EQ(lines[2 + 1 * 27 + 7], "	int32 fBPV:				0");
    EXPECT_EQ(lines[2 + 18 * 27 + 24],
              "	eShipStatus fShipStatus:		32	kShipDestroyed");
}

TEST_F(PicketBattle, ATeamSlotFilledAgainMidBattleLeavesNothingBehindForTheNextBattle)
{
    // Team 3's slot is filled again after its mirror ship and victory condition exist: the old team
    // goes with both. The player's loss then still ends the battle; a second battle in the same
    // load and the log at unload must not reach what went (this test runs in the asan build too).
    fBattle.mSetUp({{0, 0, true, {kCruiser}}, {3, 1, false, {kAnyShip}}}, {100});
    const std::int32_t mirror = fBattle.mHostID(18);
    ASSERT_NE(mirror, 0);
    nMissionTest::mAddTeam(fBattle.fSession, 3);
    const std::size_t mark = fBattle.mMark();
    fBattle.mShipEvent(kEvShipDestroyed, 0);
    fBattle.fSession.mAdvance(6.0);
    EXPECT_FALSE(nMissionTest::mDamageQueriedSince(fBattle.fSession, mark, mirror))
        << "the old team's ship is gone";
    EXPECT_EQ(nMissionTest::mEndReasonsSince(fBattle.fSession, mark, 0), std::vector<std::int32_t>{0x1000});

    EXPECT_EQ(nMissionTest::mPlayDefault(fBattle.fSession, 2, true), nHost::tBattle::eOutcome::kEnded);
    ASSERT_TRUE(fBattle.fSession.mUnload());
    const std::vector<std::string> lines = nMissionTest::mReadLines("PicketMission log.txt");
    ASSERT_EQ(lines.size(), 2u + 1017u);
    EXPECT_EQ(lines[0], "Battle 2 of this load");
}

}  // namespace
