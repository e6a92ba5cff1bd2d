// The story template's pure rules, without a battle: the budget by difficulty level, shares, the
// award bits of the result record, the slot table's lookup, and the result levels of the missions
// built on it (Saga01's table is the one linked in).
#include "Extra01Rules.h"
#include "Extra02Rules.h"
#include "Extra03Rules.h"
#include "Saga01Rules.h"
#include "Saga02Rules.h"
#include "Saga03Rules.h"
#include "Saga04Rules.h"
#include "Saga05Rules.h"
#include "Saga06Rules.h"
#include "Saga07Rules.h"
#include "Saga09Rules.h"
#include "StoryBudget.h"
#include "StoryTables.h"

#include "Interface/MissionData.h"
#include "Team/TeamRoster.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

// This program has no mission: the interface object builds none.
tScript* CreateMissionScript()
{
    return nullptr;
}

namespace {

using nStory::eBudgetFactor;
using nStory::tBudgetRule;

TEST(StoryBudget, EachFactorOfEachDifficultyAndTheMiddleRuleOutside)
{
    // Saga01's allies, fighters and starbase, and the enemy team's rule of the further missions.
    const tBudgetRule allies = {{eBudgetFactor::kOneAndHalf, eBudgetFactor::kHalf, eBudgetFactor::kHalf}};
    const tBudgetRule fighters = {
        {eBudgetFactor::kHalf, eBudgetFactor::kOneAndQuarter, eBudgetFactor::kOneAndQuarter}};
    const tBudgetRule starbase = {
        {eBudgetFactor::kLessHalf, eBudgetFactor::kOneAndQuarter, eBudgetFactor::kOneAndQuarter}};
    const tBudgetRule escorts = {
        {eBudgetFactor::kHalf, eBudgetFactor::kWhole, eBudgetFactor::kOneAndQuarterReal}};
    const tBudgetRule legend = {
        {eBudgetFactor::kLessQuarter, eBudgetFactor::kWhole, eBudgetFactor::kOneAndQuarter}};
    // Saga09's bait and rival.
    const tBudgetRule bait = {{eBudgetFactor::kTwice, eBudgetFactor::kWhole, eBudgetFactor::kHalf}};
    const tBudgetRule rival = {{eBudgetFactor::kQuarter, eBudgetFactor::kHalf, eBudgetFactor::kWhole}, 2};
    // A rule naming a level outside 0 to 2 for the other difficulties falls back on the middle one.
    const tBudgetRule unsure = {{eBudgetFactor::kQuarter, eBudgetFactor::kHalf, eBudgetFactor::kWhole}, 7};
    const struct {
        const char* fRule;
        const tBudgetRule& fBudget;
        std::int32_t fTotal;
        std::int32_t fDifficulty;
        std::int32_t fExpected;
    } cases[] = {
        {"allies", allies, 301, 0, 451},
        {"allies", allies, 301, 1, 150},
        {"allies", allies, 301, 2, 150},
        {"allies", allies, 301, 3, 150},
        {"allies", allies, 301, -1, 150},
        {"allies", allies, 301, INT_MAX, 150},
        {"fighters", fighters, 301, 0, 150},
        {"fighters", fighters, 301, 1, 376},
        {"fighters", fighters, 301, 2, 376},
        {"starbase", starbase, 301, 0, 151},
        {"starbase", starbase, 301, 2, 376},
        {"escorts", escorts, 301, 0, 150},
        {"escorts", escorts, 301, 1, 301},
        {"escorts", escorts, 301, 2, 376},
        {"escorts", escorts, 7, 2, 8},
        {"legend", legend, 301, 0, 226},
        {"legend", legend, 301, 7, 301},
        {"allies", allies, 0, 0, 0},
        {"allies", allies, INT_MAX, 0, INT_MAX},
        {"escorts", escorts, INT_MAX, 2, INT_MAX},
        {"fighters", fighters, INT_MIN, 1, INT_MIN},
        {"bait", bait, 301, 0, 602},
        {"bait", bait, 301, 2, 150},
        {"bait", bait, 301, 9, 301},
        {"bait", bait, INT_MAX, 0, INT_MAX},
        {"bait", bait, INT_MIN, 0, INT_MIN},
        {"rival", rival, 301, 0, 75},
        {"rival", rival, 301, 1, 150},
        {"rival", rival, 301, 2, 301},
        {"rival", rival, 3, 0, 0},
        {"rival", rival, 301, 5, 301},
        {"rival", rival, 301, -1, 301},
        {"unsure", unsure, 301, 5, 150},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nStory::mAdjustBudget(c.fTotal, c.fDifficulty, c.fBudget), c.fExpected)
            << c.fRule << ", total " << c.fTotal << ", difficulty " << c.fDifficulty;
    }
}

TEST(StoryBudget, SharesAndAMissingTeam0)
{
    EXPECT_EQ(nStory::mShare(451, 2), 225);
    EXPECT_EQ(nStory::mShare(3, 4), 0);
    EXPECT_EQ(nStory::mShare(451, 0), 0);
    EXPECT_EQ(nStory::mShare(451, -2), 0);
    tTeamRoster empty(nullptr);
    const tBudgetRule whole = {{eBudgetFactor::kWhole, eBudgetFactor::kWhole, eBudgetFactor::kWhole}};
    EXPECT_FALSE(nStory::mTeam0Budget(empty, whole).has_value());
}

TEST(StoryTables, AwardBitsByLevelAndBonus)
{
    const nStory::tResultRecord lastMission = {true, -1, "", 256, 1, false, 2};
    const nStory::tResultRecord withBonus = {true, 300, "Saga07", 1024, 0, true, 0};
    const struct {
        const nStory::tResultRecord& fRecord;
        std::int32_t fLevel, fBonus, fBits;
    } cases[] = {
        {lastMission, 0, 0, 256}, {lastMission, 1, 0, 256}, {lastMission, 2, 400, 0},
        {lastMission, 4, 0, 0},   {lastMission, -1, 0, 0},  {withBonus, 0, 200, 1024},
        {withBonus, 0, 0, 0},     {withBonus, 1, 200, 0},   {withBonus, 0, -5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nStory::mAwardBits(c.fRecord, c.fLevel, c.fBonus), c.fBits)
            << "level " << c.fLevel << ", bonus " << c.fBonus;
    }
}

TEST(StoryTables, SlotsFindTheirRowAndOthersNone)
{
    const std::pair<std::int32_t, std::int32_t> slots[] = {
        {0, 0},  {2, 0},  {3, 1},   {11, 2},  {17, 3},       {18, 4},
        {19, 5}, {24, 5}, {25, -1}, {-1, -1}, {INT_MAX, -1},
    };
    for (const auto& [slot, row] : slots) {
        const nStory::tSlotRow* found = nStory::mFindSlotRow(kStoryTables, slot);
        EXPECT_EQ(found ? static_cast<std::int32_t>(found - kStoryTables.fSlots) : -1, row)
            << "slot " << slot;
    }
}

TEST(StoryResults, Saga01LevelsFromTheStarbaseAndTheFighters)
{
    const struct {
        nSaga01::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 0, 0, 6, 1}, 0}, {{0, 2, 2, 7, 1}, 0}, {{0, 0, 0, 5, 1}, 1},
        {{0, 0, 0, 6, 0}, 2}, {{0, 0, 0, 0, 0}, 3}, {{1, 0, 0, 6, 1}, 3},
        {{1, 0, 0, 6, 0}, 3}, {{1, 0, 0, 5, 1}, 4}, {{1, 2, 2, 0, 0}, 4},
    };
    for (const auto& c : cases) {
        const nSaga01::tCounters& k = c.fCounters;
        EXPECT_EQ(nSaga01::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", fighters " << k.fFightersLost << ", starbase " << k.fStarbase;
    }
}

TEST(StoryResults, Extra01LevelsFromTheSupershipAndThePirates)
{
    const struct {
        nExtra01::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 1, 4, 0}, 0}, {{0, 1, 4, 1}, 0}, {{0, 1, 5, 0}, 0}, {{0, 1, 3, 0}, 2},
        {{0, 0, 4, 1}, 2}, {{0, 0, 0, 0}, 2}, {{1, 1, 4, 0}, 4}, {{1, 0, 0, 1}, 4},
    };
    for (const auto& c : cases) {
        const nExtra01::tCounters& k = c.fCounters;
        EXPECT_EQ(nExtra01::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", supership " << k.fSupership << ", pirates " << k.fPiratesLost;
    }
}

TEST(StoryResults, Saga02LevelsFromTheConvoyAndTheEscorts)
{
    // failed, freighters lost, escorts lost, freighter count, escort count, arrived
    const struct {
        nSaga02::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 2, 2, 2, 2, 0}, 0}, {{0, 3, 1, 3, 1, 0}, 0}, {{0, 2, 1, 2, 2, 0}, 1},
        {{0, 1, 2, 2, 2, 1}, 2}, {{0, 0, 2, 2, 2, 2}, 3}, {{0, 0, 0, 1, 1, 0}, 3},
        {{1, 1, 0, 2, 1, 0}, 4}, {{1, 2, 0, 2, 1, 0}, 3}, {{0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        const nSaga02::tCounters& k = c.fCounters;
        EXPECT_EQ(nSaga02::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", freighters " << k.fFreightersLost << "/" << k.fFreighterCount
            << ", escorts " << k.fEscortsLost << "/" << k.fEscortCount;
    }
    EXPECT_EQ(nSaga02::mFreightersLeft({0, 1, 0, 4, 1, 2}), 1);
    EXPECT_EQ(nSaga02::mFreightersLeft({0, 1, 0, 2, 1, 2}), -1);
}

TEST(StoryResults, Saga06LevelsFromTheBaseStationAndItsEscorts)
{
    // failed, base station, escorts lost
    const struct {
        nSaga06::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 1, 3}, 0}, {{0, 1, 2}, 1}, {{0, 0, 3}, 2}, {{0, 0, 0}, 2},
        {{1, 1, 0}, 3}, {{1, 1, 3}, 3}, {{1, 0, 3}, 4}, {{1, 0, 0}, 4},
    };
    for (const auto& c : cases) {
        const nSaga06::tCounters& k = c.fCounters;
        EXPECT_EQ(nSaga06::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", base " << k.fBaseStation << ", escorts " << k.fEscortsLost;
    }
}

TEST(StoryResults, Saga07LevelsFromTheSlaveShipAndItsEscorts)
{
    // failed, escorts lost, slave ship destroyed, captured, disengaged
    const struct {
        nSaga07::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 3, 0, 1, 1}, 0}, {{0, 2, 0, 1, 1}, 1}, {{0, 3, 0, 0, 1}, 2}, {{0, 3, 1, 0, 0}, 2},
        {{0, 0, 0, 1, 0}, 3}, {{0, 1, 1, 0, 0}, 3}, {{1, 3, 0, 1, 0}, 3}, {{1, 0, 0, 1, 1}, 4},
    };
    for (const auto& c : cases) {
        const nSaga07::tCounters& k = c.fCounters;
        EXPECT_EQ(nSaga07::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", escorts " << k.fEscortsLost << ", slave ship "
            << k.fSlaveDestroyed << k.fSlaveCaptured << k.fSlaveDisengaged;
    }
}

TEST(StoryResults, Saga07CountsEachEscortOnceAndTheCapturedSlaveShipIsNoWarship)
{
    nSaga07::tCounters counters;
    EXPECT_TRUE(nSaga07::mCountEscort(counters, 1));
    EXPECT_FALSE(nSaga07::mCountEscort(counters, 1)) << "captured, then destroyed";
    EXPECT_FALSE(nSaga07::mCountEscort(counters, 3)) << "no fourth escort";
    EXPECT_FALSE(nSaga07::mCountEscort(counters, -1));
    EXPECT_TRUE(nSaga07::mCountEscort(counters, 0));
    EXPECT_TRUE(nSaga07::mCountEscort(counters, 2));
    EXPECT_EQ(counters.fEscortsLost, 3);

    // active ships, slave ship captured, disengaged, destroyed: warships gone
    const struct {
        std::int32_t fActive;
        std::int32_t fCaptured, fDisengaged, fDestroyed;
        bool fGone;
    } cases[] = {
        {0, 0, 0, 0, true},  {1, 0, 0, 0, false}, {1, 1, 0, 0, true}, {2, 1, 0, 0, false},
        {1, 1, 1, 0, false}, {1, 1, 0, 1, false}, {0, 1, 1, 0, true},
    };
    for (const auto& c : cases) {
        nSaga07::tCounters k;
        k.fSlaveCaptured = c.fCaptured;
        k.fSlaveDisengaged = c.fDisengaged;
        k.fSlaveDestroyed = c.fDestroyed;
        EXPECT_EQ(nSaga07::mWarshipsGone(k, c.fActive), c.fGone)
            << c.fActive << " active, slave ship " << c.fCaptured << c.fDisengaged << c.fDestroyed;
    }
}

TEST(StoryResults, Saga09LevelsFromTheRivalTheBaitAndTheNotice)
{
    // failed, rival done, bait lost, notified
    const struct {
        nSaga09::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 1, 0, 1}, 0}, {{0, 1, 0, 0}, 1}, {{0, 1, 1, 1}, 3}, {{0, 0, 1, 0}, 3}, {{0, 0, 0, 1}, 3},
        {{1, 1, 0, 0}, 2}, {{1, 1, 1, 1}, 3}, {{1, 0, 0, 1}, 4}, {{1, 0, 1, 0}, 4},
    };
    for (const auto& c : cases) {
        const nSaga09::tCounters& k = c.fCounters;
        EXPECT_EQ(nSaga09::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", rival " << k.fRivalDone << ", bait " << k.fBaitLost
            << ", notified " << k.fNotified;
    }
}

TEST(StoryResults, Extra03LevelsFromThePlayerShipTheGuardAndThePirates)
{
    // player ship lost, pirates lost, spacedock lost, guard ship lost
    const struct {
        nExtra03::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 2, 0, 0}, 0}, {{0, 2, 1, 0}, 0}, {{0, 1, 0, 0}, 1}, {{0, 0, 1, 0}, 1},
        {{0, 2, 0, 1}, 3}, {{0, 0, 0, 1}, 3}, {{1, 2, 0, 0}, 4}, {{1, 0, 0, 1}, 4},
    };
    for (const auto& c : cases) {
        const nExtra03::tCounters& k = c.fCounters;
        EXPECT_EQ(nExtra03::mRateResult(k), c.fLevel)
            << "player ship " << k.fFailed << ", pirates " << k.fEnemyLosses << ", guard " << k.fGuardLost;
    }
    // A pirate counts once however often it is lost; there are two.
    nExtra03::tCounters counters;
    EXPECT_TRUE(nExtra03::mCountPirate(counters, 0));
    EXPECT_FALSE(nExtra03::mCountPirate(counters, 0));
    EXPECT_FALSE(nExtra03::mCountPirate(counters, 2));
    EXPECT_TRUE(nExtra03::mCountPirate(counters, 1));
    EXPECT_EQ(counters.fEnemyLosses, 2);
}

TEST(StoryResults, Saga03LevelsFromTheLegendAndTheChallenge)
{
    // failed, legend, challenge
    const struct {
        nSaga03::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 1, 1}, 0}, {{0, 1, 0}, 1}, {{0, 0, 1}, 2}, {{0, 0, 0}, 2},
        {{1, 0, 1}, 3}, {{1, 1, 1}, 3}, {{1, 0, 0}, 4}, {{1, 1, 0}, 4},
    };
    for (const auto& c : cases) {
        const nSaga03::tCounters& k = c.fCounters;
        EXPECT_EQ(nSaga03::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", legend " << k.fLegend << ", challenge " << k.fChallenge;
    }
}

TEST(StoryResults, Saga05LevelsFromThePrincessAndTheEscorts)
{
    // failed, escorts lost, liner captured, liner disengaged, princess on the liner, disengaged
    // player ships, holder flags
    const struct {
        nSaga05::tCounters fCounters;
        bool fOut, fHeld;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 3, 0, 0, 0, {1, 0, 0}, {1, 0, 0}}, true, true, 0},
        {{0, 1, 0, 0, 0, {1, 0, 0}, {1, 0, 0}}, true, true, 1},
        {{0, 2, 1, 1, 1, {0, 0, 0}, {0, 0, 0}}, true, true, 1},
        {{0, 3, 1, 1, 0, {0, 0, 0}, {0, 0, 0}}, false, false, 2},
        {{0, 3, 0, 0, 0, {0, 0, 0}, {0, 1, 0}}, false, true, 0},
        {{0, 3, 0, 0, 0, {1, 0, 0}, {0, 0, 1}}, false, true, 0},
        {{0, 3, 0, 0, 1, {0, 0, 0}, {0, 0, 0}}, false, false, 2},
        {{0, 2, 0, 0, 0, {0, 0, 0}, {0, 1, 0}}, false, true, 3},
        {{1, 2, 0, 0, 0, {1, 0, 0}, {1, 0, 0}}, true, true, 4},
        {{1, 3, 0, 0, 1, {0, 0, 0}, {0, 0, 0}}, false, false, 3},
    };
    for (std::size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(nSaga05::mPrincessOut(c.fCounters), c.fOut) << "case " << i;
        EXPECT_EQ(nSaga05::mPrincessHeld(c.fCounters), c.fHeld) << "case " << i;
        EXPECT_EQ(nSaga05::mRateResult(c.fCounters), c.fLevel) << "case " << i;
    }
}

TEST(StoryResults, Extra02LevelsFromTheZDBShipsAndTheGangsters)
{
    // failed, gangster, ZDB ships lost, planet
    const struct {
        nExtra02::tCounters fCounters;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 1, 0, 0}, 0}, {{0, 1, 0, 1}, 0}, {{0, 0, 0, 0}, 1}, {{0, 0, 0, 1}, 1}, {{0, 1, 1, 0}, 2},
        {{0, 0, 1, 1}, 2}, {{0, 1, 2, 0}, 3}, {{0, 0, 3, 0}, 3}, {{1, 1, 0, 0}, 4}, {{1, 0, 2, 1}, 4},
    };
    for (const auto& c : cases) {
        const nExtra02::tCounters& k = c.fCounters;
        EXPECT_EQ(nExtra02::mRateResult(k), c.fLevel)
            << "failed " << k.fFailed << ", gangster " << k.fGangster << ", ZDB lost " << k.fZDBLost;
    }
}

TEST(StoryResults, Saga04LevelsFromTheGlimmerwingAndTheGuards)
{
    EXPECT_EQ(nSaga04::mGuardCount(0), 2);
    EXPECT_EQ(nSaga04::mGuardCount(1), 4);
    EXPECT_EQ(nSaga04::mGuardCount(2), 6);
    EXPECT_EQ(nSaga04::mGuardCount(-1), 6);
    EXPECT_EQ(nSaga04::mGuardCount(7), 6);
    // failed, guards lost, brainwashed, Glimmerwing destroyed; with the guard count
    const struct {
        nSaga04::tCounters fCounters;
        std::int32_t fGuards;
        std::int32_t fLevel;
    } cases[] = {
        {{0, 2, 1, 0}, 2, 0}, {{0, 0, 1, 0}, 4, 0}, {{0, 4, 0, 0}, 4, 1}, {{0, 5, 0, 0}, 4, 1},
        {{0, 3, 0, 0}, 4, 2}, {{0, 0, 0, 0}, 2, 2}, {{0, 2, 1, 1}, 2, 2}, {{0, 6, 0, 1}, 6, 2},
        {{1, 2, 0, 1}, 2, 3}, {{1, 0, 0, 1}, 6, 3}, {{1, 2, 1, 0}, 2, 4}, {{1, 0, 0, 0}, 2, 4},
    };
    for (const auto& c : cases) {
        const nSaga04::tCounters& k = c.fCounters;
        EXPECT_EQ(nSaga04::mRateResult(k, c.fGuards), c.fLevel)
            << "failed " << k.fFailed << ", guards " << k.fGuardsLost << "/" << c.fGuards << ", brainwashed "
            << k.fBrainwashed << ", destroyed " << k.fGlimmerwingDestroyed;
    }
}

}  // namespace
