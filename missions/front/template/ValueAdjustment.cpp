// The level-value adjustment by the ratio of two sides' values.
#include "ValueAdjustment.h"

#include <climits>

std::int32_t ValueRatioAdjustment(std::int32_t own, std::int32_t other, std::int32_t multiplier)
{
    if (own == 0) {
        return 0;
    }
    const float factor = static_cast<float>(other) / static_cast<float>(own) - 1.0f;
    const float adjustment = factor * static_cast<float>(multiplier);
    // A tiny own side against a huge other one gives a factor beyond the 32-bit range: held at its end.
    if (adjustment >= 2147483520.0f) {
        return INT_MAX;
    }
    return adjustment <= -2147483520.0f ? INT_MIN : static_cast<std::int32_t>(adjustment);
}
