// The story template's pure rules, without a battle: the budget by difficulty level, shares, the
// award bits of the result record, the slot table's lookup (the fixture mission's tables,
// StoryFixture.cpp) and the way from a roster to its mission's tables.
#include "StoryBudget.h"
#include "StoryMission.h"
#include "StoryTables.h"

#include "Interface/MissionData.h"
#include "Team/TeamRoster.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using nStory::eBudgetFactor;
using nStory::tBudgetRule;

// Each row gives a total, a difficulty and the expected budget. The total 301 is odd, so halves
// and quarters leave a fraction and the truncation shows: 301 x 1.5 is 451.5 and must give 451.
TEST(StoryBudget, EachFactorOfEachDifficultyAndTheMiddleRuleOutside)
{
    // Saga01's allies, fighters and starbase, and the enemy team's rule of the further missions.
    const tBudgetRule allies = {{eBudgetFactor::kOneAndHalf, eBudgetFactor::kHalf, eBudgetFactor::kHalf}};
    // One and a quarter of 301 is 376.25, so difficulties 1 and 2 both expect 376.
    const tBudgetRule fighters = {
        {eBudgetFactor::kHalf, eBudgetFactor::kOneAndQuarter, eBudgetFactor::kOneAndQuarter}};
    // The total less its half is not the same as the half: 301 - 150 leaves 151, where kHalf gives
    // 150.
    const tBudgetRule starbase = {
        {eBudgetFactor::kLessHalf, eBudgetFactor::kOneAndQuarter, eBudgetFactor::kOneAndQuarter}};
    // The row with total 7 checks truncation on a small number: 7 x 1.25 is 8.75 and must give 8,
    // not 9.
    const tBudgetRule escorts = {
        {eBudgetFactor::kHalf, eBudgetFactor::kWhole, eBudgetFactor::kOneAndQuarterReal}};
    // The total less its quarter: 301 - 75 gives 226. Difficulty 7 has no factor of its own and
    // takes the middle one, so the total stays 301.
    const tBudgetRule legend = {
        {eBudgetFactor::kLessQuarter, eBudgetFactor::kWhole, eBudgetFactor::kOneAndQuarter}};
    // Saga09's bait and rival.
    const tBudgetRule bait = {{eBudgetFactor::kTwice, eBudgetFactor::kWhole, eBudgetFactor::kHalf}};
    // The trailing 2 names the level whose factor the other difficulties use, so 5 and -1 give the
    // whole 301 as difficulty 2 does. The rules without this value use the middle factor there.
    const tBudgetRule rival = {{eBudgetFactor::kQuarter, eBudgetFactor::kHalf, eBudgetFactor::kWhole}, 2};
    // A rule naming a level outside 0 to 2 for the other difficulties falls back on the middle one.
    const tBudgetRule unsure = {{eBudgetFactor::kQuarter, eBudgetFactor::kHalf, eBudgetFactor::kWhole}, 7};
    // The rows with INT_MAX and INT_MIN hold the result to the 32-bit range: twice INT_MAX stays
    // INT_MAX and twice INT_MIN stays INT_MIN instead of wrapping round.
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
        // EXPECT_EQ lets the loop go on after a mismatch, so the message names the rule, total and
        // difficulty to tell the failing rows apart.
        EXPECT_EQ(nStory::mAdjustBudget(c.fTotal, c.fDifficulty, c.fBudget), c.fExpected)
            << c.fRule << ", total " << c.fTotal << ", difficulty " << c.fDifficulty;
    }
}

// A share is the total divided by the number of parts, truncated. The last check covers a budget
// that has no team 0 to be taken from.
TEST(StoryBudget, SharesAndAMissingTeam0)
{
    EXPECT_EQ(nStory::mShare(451, 2), 225);
    EXPECT_EQ(nStory::mShare(3, 4), 0);
    // Zero or negative parts give a share of 0, so callers need no check of their own before
    // dividing a budget.
    EXPECT_EQ(nStory::mShare(451, 0), 0);
    EXPECT_EQ(nStory::mShare(451, -2), 0);
    // A roster built on a null mission, to which no team is added.
    tTeamRoster empty(nullptr);
    const tBudgetRule whole = {{eBudgetFactor::kWhole, eBudgetFactor::kWhole, eBudgetFactor::kWhole}};
    // The result is empty rather than 0, so a missing team 0 can be told from a budget that comes
    // to nothing.
    EXPECT_FALSE(nStory::mTeam0Budget(empty, whole).has_value());
}

// The award bits are all or nothing: the record's bits when the level, and the bonus where the
// record asks for one, are good enough, otherwise 0.
TEST(StoryTables, AwardBitsByLevelAndBonus)
{
    // Levels 0 and 1 earn the 256, level 2 does not, not even with a bonus of 400. Level -1 earns
    // nothing although it is below the limit.
    const nStory::tResultRecord lastMission = {true, -1, "", 256, 1, false, 2};
    // Only level 0 earns the 1024, and only with a bonus above zero: 200 earns it, 0 and -5 do
    // not.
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

// The slots tried are mostly the ends of the fixture's rows, because both ends of a row belong to
// it: 2 is still in row 0 and 3 already in row 1.
TEST(StoryTables, SlotsFindTheirRowAndOthersNone)
{
    // Pairs of a slot and the index of its row, with -1 for a slot that no row covers, such as 25,
    // just past the last row.
    const std::pair<std::int32_t, std::int32_t> slots[] = {
        {0, 0},  {2, 0},  {3, 1},   {11, 2},  {17, 3},       {18, 4},
        {19, 5}, {24, 5}, {25, -1}, {-1, -1}, {INT_MAX, -1},
    };
    for (const auto& [slot, row] : slots) {
        const nStory::tSlotRow* found = nStory::mFindSlotRow(kStoryTables, slot);
        // Subtracting the table's start from the found pointer gives the row's index; a null
        // result must not enter the subtraction and becomes -1.
        EXPECT_EQ(found ? static_cast<std::int32_t>(found - kStoryTables.fSlots) : -1, row)
            << "slot " << slot;
    }
}

// The template's classes read the tables their roster's mission was handed; a roster of no story
// mission (or none) gives tables without slots, roles or record.
TEST(StoryTables, ARosterLeadsToItsMissionsTables)
{
    // The fixture's tables have no team rows, so the class list holds just a null entry.
    const std::type_info* const classes[] = {nullptr};
    const nStory::tStoryMission mission(classes, kStoryTables);
    // The addresses are compared, not the contents: the roster must lead to the very object the
    // mission was given, not to a copy.
    EXPECT_EQ(&nStory::mTables(mission.mGetRoster()), &kStoryTables);

    // A script that is no story mission; its overrides do the least that lets it be created.
    struct tOtherMission final : tScript {
        std::int32_t mChooseMapVariant(const tMissionSetup&) override { return 1; }
        void mOnShipAdded(tShipInfo*) override {}
        void mFillMissionSpec(tMissionSpec&) override {}
    };
    const tOtherMission other;
    // Both ways of having no story tables: a roster whose mission is of another class, and no
    // roster at all.
    const tTeamRoster* const rosters[] = {other.mGetRoster(), nullptr};
    for (const tTeamRoster* roster : rosters) {
        const nStory::tStoryTables& none = nStory::mTables(roster);
        EXPECT_EQ(none.fSlots, nullptr);
        // Slot 0 has a row in the fixture's tables, so a null here also shows that those are not
        // used as the fallback.
        EXPECT_EQ(nStory::mFindSlotRow(none, 0), nullptr);
        EXPECT_EQ(nStory::mShipRole(none, 0).fHailCount, 0);
        EXPECT_FALSE(none.fRecord.fWritten);
    }
}

}  // namespace
