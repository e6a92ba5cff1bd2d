// Percentages of integer values as the campaign-map missions and the convoy raid compute them:
// the product in 32-bit integers, scaled by the single-precision constant nearest 0.01 and
// truncated toward zero, so an exact hundredth comes out one lower (100 % of 150 gives 149).
#pragma once

#include <cstdint>

inline std::int32_t CampaignPercent(std::int32_t percent, std::int32_t value)
{
    // Wrap-around of the product is the 32-bit arithmetic the scores were made with.
    const std::int32_t product =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(percent) * static_cast<std::uint32_t>(value));
    const float kHundredth = 0.01f;  // 0.0099999998
    const double scaled = static_cast<double>(product) * static_cast<double>(kHundredth);
    return static_cast<std::int32_t>(scaled);
}
