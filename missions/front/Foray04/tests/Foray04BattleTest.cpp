// Foray04 battles driven one host call at a time: a second battle in one load counts its own
// freighters, not the last battle's.
#include "MissionHarness.h"

#include "Team/TeamInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using nMissionTest::mCreatedSince;
using nMissionTest::mEndReasonsSince;
using nMissionTest::tHandBattle;

TEST(Foray04Battles, ASecondBattleInOneLoadCountsOnlyItsOwnFreighters)
{
    tHandBattle battle;
    ASSERT_TRUE(battle.mLoad("Foray04"));
    const std::vector<nMissionTest::tTeamPlan> teams = {
        {0, 1, false, {{"Aegis Heavy Cruiser", 7, 155, "Shepherd"}}},
        {1, 2, true, {{"Monarch Battleship", 12, 260, "Reaver"}}},
        {4, 1, false, {}},
    };
    // The first battle's five freighters are all destroyed, the second's all escape; each battle
    // ends when the escort is destroyed. Freighters lost: 5 and then 0, so the raider wins the first
    // and loses the second (it would win again if the first battle's losses still counted).
    const struct {
        bool fDestroy;
        std::int32_t fEndReason;
    } rounds[] = {{true, kEndWon}, {false, kEndLost}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.fDestroy ? "freighters destroyed" : "freighters escaping");
        const std::size_t mark = battle.mMark();
        if (!round.fDestroy) {
            battle.fSession.mNewBattle();
            battle.fSpec = battle.fSession.mGetMissionSpec();
            ASSERT_NE(battle.fSpec, nullptr);
        }
        // r1 = 50, r2 = 10, r3 = 85: five freighters, no Q-ship.
        battle.mSetUp(teams, {50, 10, 85});
        const std::vector<std::int32_t> freighters = mCreatedSince(battle.fSession, mark, 4, "hostID");
        ASSERT_EQ(freighters.size(), 5u);
        for (std::int32_t freighter : freighters) {
            if (round.fDestroy) {
                battle.fSession.mDestroyShip(freighter);
            } else {
                battle.fSession.mDisengageShip(freighter);
            }
        }
        EXPECT_EQ(mEndReasonsSince(battle.fSession, mark, 1), std::vector<std::int32_t>{})
            << "the escort holds on";
        battle.fSession.mDestroyShip(mCreatedSince(battle.fSession, mark, 0, "hostID").at(0));
        EXPECT_EQ(mEndReasonsSince(battle.fSession, mark, 1), std::vector<std::int32_t>{round.fEndReason});
    }
}

}  // namespace
