// The budget rule of the story missions' generated ships: the total value of the player team's
// ships, sized by the difficulty level the host gives for the battle.
#pragma once

#include <cstdint>
#include <optional>

class tTeamRoster;

namespace nStory {

// What one difficulty level does to the budget B. Halves and quarters are shifts right by one and
// two bits; kOneAndQuarterReal is B + B x 0.25 in floating point, truncated toward zero.
enum class eBudgetFactor : std::uint8_t {
    kWhole,              // B
    kHalf,               // B >> 1
    kLessHalf,           // B - (B >> 1)
    kLessQuarter,        // B - (B >> 2)
    kOneAndQuarter,      // B + (B >> 2)
    kOneAndHalf,         // B + (B >> 1)
    kOneAndQuarterReal,  // B + B x 0.25
    kQuarter,            // B >> 2
    kTwice,              // B x 2
};

constexpr std::int32_t kMiddleDifficulty = 1;

// The factors of difficulty levels 0, 1 and 2. A level outside 0 to 2 takes the factor of level
// fOutsideLevel: the middle level's, unless the rule gives another (a rule whose "otherwise"
// stands for level 2's factor).
struct tBudgetRule {
    eBudgetFactor fByDifficulty[3];
    std::int32_t fOutsideLevel = kMiddleDifficulty;
};

// The enemy escorts' rule of several missions: half at difficulty 0, B + B x 0.25 at difficulty 2.
constexpr tBudgetRule kEscortBudget = {
    {eBudgetFactor::kHalf, eBudgetFactor::kWhole, eBudgetFactor::kOneAndQuarterReal}};

// B sized by the rule for that difficulty, held to the 32-bit range.
std::int32_t mAdjustBudget(std::int32_t total, std::int32_t difficulty, const tBudgetRule& rule);

// The budget of a generated ship from team 0's total value: none when roster slot 0 is empty (the
// team then requests nothing); else the difficulty is asked of the host once.
std::optional<std::int32_t> mTeam0Budget(const tTeamRoster& roster, const tBudgetRule& rule);

// One of n equal shares of a budget, by integer division; 0 when n is not positive.
std::int32_t mShare(std::int32_t budget, std::int32_t n);

}  // namespace nStory
