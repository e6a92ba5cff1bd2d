// tVictoryState: level values, bonus and the value of a team that left.
#include "Victory/VictoryState.h"

tVictoryState::tVictoryState(std::int32_t level0, std::int32_t level1, std::int32_t level2,
                             std::int32_t level3, std::int32_t level4, std::int32_t leftValue)
    : fLeftValue(leftValue)
{
    // Only level0 decides: a first value of -1 drops the other four too, while a negative level1
    // to level4 after a level0 of 0 or more is stored as given.
    if (level0 >= 0) {
        const std::int32_t values[kLevels] = {level0, level1, level2, level3, level4};
        for (std::int32_t i = 0; i < kLevels; ++i) {
            fLevelValues[i] = values[i];
        }
    }
}

std::int32_t tVictoryState::mGetLevelValue(std::int32_t level) const
{
    // The range test guards the index: level -1 never reaches the array.
    return mIsLevel(level) ? fLevelValues[level] : 0;
}

void tVictoryState::mAddLevelValue(std::int32_t level, std::int32_t amount)
{
    if (mIsLevel(level)) {
        fLevelValues[level] += amount;
    }
}

void tVictoryState::mAddToAllLevels(std::int32_t amount)
{
    // Iterating by reference changes the stored values themselves.
    for (std::int32_t& value : fLevelValues) {
        value += amount;
    }
}
