// The pieces of the arena missions' records on their own: start slots by side, the guarded losses
// and alive flags, the start-position draw without a host, and the debrief texts by level.
#include "ArenaRecords.h"

#include "Script/Script.h"

#include <gtest/gtest.h>

#include <vector>

// The framework reads a mission factory; these tests build no mission.
tScript* CreateMissionScript()
{
    return nullptr;
}

namespace {

TEST(ArenaRecords, StartSlotsByTheRequestingTeamsSide)
{
    const struct {
        std::vector<std::int32_t> fSides;
        std::vector<std::int32_t> fSlots;
    } cases[] = {
        {{1, 1, 1, 1}, {3, 4, 5, 5}},  // the fourth ship of side B starts like the third
        {{0, 5, 0, 5}, {0, 15, 1, 16}},
        {{-1, 6, 99}, {18, 18, 18}},  // no side of the six
    };
    for (const auto& c : cases) {
        nArena::tSideSlots slots;
        std::vector<std::int32_t> given;
        for (std::int32_t side : c.fSides) {
            given.push_back(slots.mNextStartSlot(side));
        }
        EXPECT_EQ(given, c.fSlots);
    }
}

TEST(ArenaRecords, LossesAndAliveFlagsAreGuarded)
{
    nArena::tSideLedger ledger;
    for (std::int32_t team : {-1, 6, 19}) {
        ledger.mAddLoss(team);
        ledger.mSetAlive(team, true);
        EXPECT_EQ(ledger.mGetLosses(team), 0) << team;
        EXPECT_FALSE(ledger.mIsAlive(team)) << team;
    }
    EXPECT_TRUE(ledger.mIsAlive(5)) << "every team 0..5 is in the battle at load";
    ledger.mAddLoss(5);
    ledger.mAddLoss(5);
    ledger.mSetAlive(5, false);
    EXPECT_EQ(ledger.mGetLosses(5), 2);
    EXPECT_FALSE(ledger.mIsAlive(5));
}

TEST(ArenaRecords, WithoutAHostTheFirstFreePositionsAreTakenThenAllAreFreedAgain)
{
    nArena::tStartDraw draw;
    std::vector<std::int32_t> taken;
    for (int k = 0; k < 8; ++k) {
        taken.push_back(draw.mTakeStartPosition(nullptr));
    }
    EXPECT_EQ(taken, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 0, 1}));
}

TEST(ArenaRecords, DebriefTextsByLevel)
{
    const nArena::tDebriefTexts timed = {6, 11, 7, 8, 9};
    const struct {
        std::int32_t fLevel;
        std::int32_t fFreeForAll;
        std::int32_t fTimed;
    } cases[] = {{0, 6, 6}, {1, 6, 6}, {2, 9, 11}, {3, 7, 7}, {4, 7, 7}, {-1, 8, 8}, {5, -1, 9}, {-2, -1, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(nArena::mDebriefText(nArena::kFreeForAllDebrief, c.fLevel), c.fFreeForAll) << c.fLevel;
        EXPECT_EQ(nArena::mDebriefText(timed, c.fLevel), c.fTimed) << c.fLevel;
    }
}

}  // namespace
