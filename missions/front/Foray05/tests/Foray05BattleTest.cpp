// Foray05 battles driven one host call at a time: custom ids keep their roles however many ships
// the host hands a team, and a second battle in one load starts with the shipyard standing.
#include "MissionHarness.h"

#include "Codes/Codes.h"
#include "Team/TeamInfo.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using nMissionTest::mCreatedSince;
using nMissionTest::tHandBattle;
using tResults = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The (team, end reason) of every result message since `mark`.
tResults mResults(const tHandBattle& battle, std::size_t mark)
{
    tResults results;
    for (const nHost::tEntry* entry : battle.mSince(mark)) {
        if (entry->fKind == nHost::eEntryKind::kCmd && entry->fMessage.fCode == kCmdTeamText &&
            entry->fMessage.fA[0] == kTeamTextResult) {
            results.emplace_back(entry->fMessage.fTeam, entry->fMessage.fA[1]);
        }
    }
    return results;
}

const nMissionTest::tShipPlan kCruiser = {"Aegis Heavy Cruiser", 7, 155, ""};

TEST(Foray05Battles, ShipsBeyondTheThirdKeepTheirTeamsRoleAndNeverCountAsDocks)
{
    tHandBattle battle;
    ASSERT_TRUE(battle.mLoad("Foray05"));
    const std::size_t mark = battle.mMark();
    battle.mSetUp({
        {0, 1, true, {kCruiser, kCruiser, kCruiser, kCruiser, kCruiser}},
        {3, 2, true, {kCruiser, kCruiser, kCruiser, kCruiser}},
        {6, 2, false, {}},
    });
    EXPECT_EQ(mCreatedSince(battle.fSession, mark, 0, "customID"),
              (std::vector<std::int32_t>{1004, 1005, 1006, 1006, 1006}));
    EXPECT_EQ(mCreatedSince(battle.fSession, mark, 3, "customID"),
              (std::vector<std::int32_t>{1000, 1001, 1002, 1002}));
    EXPECT_EQ(mCreatedSince(battle.fSession, mark, 6, "customID"),
              (std::vector<std::int32_t>{1003, 1003, 1003}));

    // Team 3's fourth ship and the attack team's fifth are lost: no dock is lost, so three docks
    // still stand between the attackers and their win.
    const std::vector<std::int32_t> defenders = mCreatedSince(battle.fSession, mark, 3, "hostID");
    const std::vector<std::int32_t> attackers = mCreatedSince(battle.fSession, mark, 0, "hostID");
    const std::vector<std::int32_t> docks = mCreatedSince(battle.fSession, mark, 6, "hostID");
    ASSERT_EQ(defenders.size(), 4u);
    ASSERT_EQ(docks.size(), 3u);
    const std::size_t events = battle.mMark();
    battle.fSession.mDestroyShip(defenders[3]);
    battle.fSession.mDestroyShip(attackers[4]);
    battle.fSession.mDestroyShip(docks[0]);
    battle.fSession.mDestroyShip(docks[1]);
    EXPECT_EQ(mResults(battle, events), tResults{}) << "two docks lost: the shipyard stands";
    battle.fSession.mDestroyShip(docks[2]);
    EXPECT_EQ(mResults(battle, events), (tResults{{0, kEndWon}, {3, kEndLost}}));
}

TEST(Foray05Battles, ASecondBattleInOneLoadStartsWithTheShipyardStanding)
{
    tHandBattle battle;
    ASSERT_TRUE(battle.mLoad("Foray05"));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("battle " + std::to_string(round));
        const std::size_t mark = battle.mMark();
        if (round == 2) {
            battle.fSession.mNewBattle();
            battle.fSpec = battle.fSession.mGetMissionSpec();
            ASSERT_NE(battle.fSpec, nullptr);
        }
        battle.mSetUp({{0, 1, true, {kCruiser}}, {3, 2, true, {kCruiser}}, {6, 2, false, {}}});
        battle.fSession.mAdvance(10.0);
        EXPECT_EQ(mResults(battle, mark), tResults{}) << "nobody ends before the docks fall";
        for (std::int32_t dock : mCreatedSince(battle.fSession, mark, 6, "hostID")) {
            battle.fSession.mDestroyShip(dock);
        }
        EXPECT_EQ(mResults(battle, mark), (tResults{{0, kEndWon}, {3, kEndLost}}));
    }
}

}  // namespace
