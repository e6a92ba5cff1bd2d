// The convoy raid's rating: the raiders' and the escort's level from the freighters lost, and the
// adjustment of all five level values from the two sides' values.
#include "ConvoyRating.h"
#include "ConvoyWorld.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ConvoyRating, LevelsAndAdjustmentsOfBothSides)
{
    const struct {
        const char* fCase;
        std::int32_t fLost, fCreated, fRaid, fConvoy;
        bool fForced;
        tConvoyRating fRaiders, fEscort;
    } cases[] = {
        // Equal sides: the factor D / A - 1 is 0, so only the levels move.
        {"all five lost", 5, 5, 1000, 1000, false, {0, 0}, {4, 0}},
        {"three of five lost (two escaped)", 3, 5, 1000, 1000, false, {1, 0}, {3, 0}},
        {"two of six lost", 2, 6, 1000, 1000, false, {2, 0}, {2, 0}},
        {"one lost", 1, 6, 1000, 1000, false, {3, 0}, {1, 0}},
        {"none lost", 0, 6, 1000, 1000, false, {4, 0}, {0, 0}},
        {"no freighters at all", 0, 0, 1000, 1000, false, {0, 0}, {4, 0}},
        // A = 2000, D = 1000: (0.5 - 1) x 125 = -62.5, truncated to -62.
        {"stronger raid, all lost", 4, 4, 2000, 1000, false, {0, -62}, {4, 0}},
        {"stronger raid, none lost", 0, 4, 2000, 1000, false, {4, -62}, {0, -62}},
        // An escort facing more than twice its value is adjusted whatever the result:
        // (1000 / 2500 - 1) x 125 = -75.
        {"escort outmatched, three of four lost", 3, 4, 2500, 1000, false, {1, -75}, {3, -75}},
        // A weaker raid: (2000 / 1000 - 1) x 50 = 50; all lost with A < D adds x 125 = 125 for the escort.
        {"weaker raid, all lost", 4, 4, 1000, 2000, false, {0, 50}, {4, 125}},
        {"weaker raid, one of four lost", 1, 4, 1000, 2000, false, {3, 0}, {1, 50}},
        // A team that lost its last ship: level 4 and no adjustment.
        {"forced defeat", 4, 4, 2000, 1000, true, {4, 0}, {4, 0}},
        // A side value of 0 gives no adjustment instead of a division by zero.
        {"no raid value", 4, 4, 0, 1000, false, {0, 0}, {4, 0}},
        {"no raid value, none lost", 0, 4, 0, 1000, false, {4, 0}, {0, 0}},
        // A factor beyond the 32-bit range is held at its end.
        {"huge convoy", 4, 4, 1, INT32_MAX, false, {0, INT32_MAX}, {4, INT32_MAX}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fCase);
        const tConvoyRating raiders = RateRaiders(c.fLost, c.fCreated, c.fRaid, c.fConvoy, c.fForced);
        const tConvoyRating escort = RateEscort(c.fLost, c.fCreated, c.fRaid, c.fConvoy, c.fForced);
        EXPECT_EQ(raiders.fLevel, c.fRaiders.fLevel);
        EXPECT_EQ(raiders.fAdjustment, c.fRaiders.fAdjustment);
        EXPECT_EQ(escort.fLevel, c.fEscort.fLevel);
        EXPECT_EQ(escort.fAdjustment, c.fEscort.fAdjustment);
    }
}

TEST(ConvoyWorld, FreightersLostCountWhatHasNotEscapedWhileARaiderIsAlive)
{
    tWorldConditions world;
    world.mAddAttackTeam();
    for (int i = 0; i < 5; ++i) {
        world.mAddFreighter();
    }
    world.mFreighterEscaped();
    world.mFreighterDestroyed();
    EXPECT_EQ(world.mFreightersLost(), 4) << "five created, one escaped: the three still in play count";
    world.mRemoveAttackTeam();
    EXPECT_EQ(world.mFreightersLost(), 1) << "no raider left: only the destroyed one";

    // A new battle starts its counts anew; the teams created carry on.
    world.mSetHumanRaider();
    world.mSetQShips(2);
    world.mBeginBattle();
    EXPECT_EQ(world.mGetFreightersCreated(), 0);
    EXPECT_EQ(world.mGetFreightersDestroyed(), 0);
    EXPECT_EQ(world.mGetFreightersEscaped(), 0);
    EXPECT_EQ(world.mGetQShipsPlanned(), 0);
    EXPECT_FALSE(world.mIsHumanRaider());
    EXPECT_EQ(world.mGetAttackTeamsAlive(), 0);
    EXPECT_EQ(world.mGetAttackTeamsCreated(), 1);
}

}  // namespace
