// Front01 played twice in one load, the host rebuilding the mission (operation 0) between the two
// battles as the game does: the first battle's lost installation must not decide the second; and a
// team slot the host fills again mid-battle, whose old team goes with its ships and condition.
#include "MissionHarness.h"

#include "Codes/Codes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using nMissionTest::tHandBattle;

// The host identifier of the base team's planet in the battle begun at `mark` (0 when none).
std::int32_t mPlanet(const tHandBattle& battle, std::size_t mark)
{
    for (const nHost::tEntry* entry : battle.mSince(mark)) {
        if (entry->fKind == nHost::eEntryKind::kCreate && entry->mNumber("team") == 6 &&
            entry->mNumber("customID") == 100) {
            return static_cast<std::int32_t>(entry->mNumber("hostID"));
        }
    }
    return 0;
}

// The end reasons (8 won) of the result messages sent since `mark`, by team.
std::vector<std::pair<std::int32_t, std::int32_t>> mResults(const tHandBattle& battle, std::size_t mark)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> results;
    for (const nHost::tEntry* entry : battle.mSince(mark)) {
        if (entry->fKind == nHost::eEntryKind::kCmd && entry->fMessage.fCode == kCmdTeamText &&
            entry->fMessage.fA[0] == 2) {
            results.emplace_back(entry->fMessage.fTeam, entry->fMessage.fA[1]);
        }
    }
    return results;
}

TEST(Front01Battles, ASecondBattleInOneLoadStartsWithTheInstallationStanding)
{
    tHandBattle battle;
    ASSERT_TRUE(battle.mLoad("Front01"));
    const std::vector<nMissionTest::tTeamPlan> teams = {
        {0, 2, true, {{"Monarch Battleship", 12, 260, "Conqueror"}}},
        {1, 1, false, {}},
        {6, 1, false, {}},
    };
    using tResults = std::vector<std::pair<std::int32_t, std::int32_t>>;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("battle " + std::to_string(round));
        const std::size_t mark = battle.mMark();
        if (round == 2) {
            // Operation 0 builds a new spec record in place of the one the battle read.
            battle.fSession.mCreateScript();
            battle.fSpec = battle.fSession.mGetMissionSpec();
            ASSERT_NE(battle.fSpec, nullptr);
        }
        battle.mSetUp(teams);
        battle.fSession.mAdvance(20.0);
        EXPECT_EQ(mResults(battle, mark), tResults{}) << "nobody ends before the planet falls";
        const std::int32_t planet = mPlanet(battle, mark);
        ASSERT_NE(planet, 0);
        battle.fSession.mDestroyShip(planet);
        battle.fSession.mAdvance(5.0);
        EXPECT_EQ(mResults(battle, mark), (tResults{{0, 8}}));
    }
}

// Team 1's slot is filled again after its generated ships, states and victory condition exist: the
// old team goes with all of them. The battle still ends when the planet falls, the default battle
// of a second battle in the same load ends, and nothing reaches what went (this test runs in the
// asan build too).
TEST(Front01Battles, ATeamSlotFilledAgainMidBattleLeavesNothingBehind)
{
    tHandBattle battle;
    ASSERT_TRUE(battle.mLoad("Front01"));
    battle.mSetUp({
        {0, 2, true, {{"Monarch Battleship", 12, 260, "Conqueror"}}},
        {1, 1, false, {}},
        {6, 1, false, {}},
    });
    battle.fSession.mAdvance(12.0);
    const std::size_t mark = battle.mMark();
    ASSERT_FALSE(nMissionTest::mCreatedSince(battle.fSession, 0, 1, "hostID").empty())
        << "team 1 has generated ships to lose";
    nMissionTest::mAddTeam(battle.fSession, 1);
    battle.fSession.mAdvance(5.0);
    EXPECT_EQ(mResults(battle, mark), (std::vector<std::pair<std::int32_t, std::int32_t>>{}));
    const std::int32_t planet = mPlanet(battle, 0);
    ASSERT_NE(planet, 0);
    battle.fSession.mDestroyShip(planet);
    battle.fSession.mAdvance(5.0);
    EXPECT_EQ(mResults(battle, mark), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 8}}));

    EXPECT_EQ(nMissionTest::mPlayDefault(battle.fSession, 2, true), nHost::tBattle::eOutcome::kEnded);
    EXPECT_TRUE(battle.fSession.mUnload());
}

}  // namespace
