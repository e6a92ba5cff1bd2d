// The adjustment by two sides' values that the foray and convoy victories add to all five level
// values: trunc((other / own - 1) x multiplier), computed in single-precision floating point.
#pragma once

#include <cstdint>

// 0 when the own value is 0 (no division by it); a result beyond the 32-bit range is held at its
// end.
std::int32_t ValueRatioAdjustment(std::int32_t own, std::int32_t other, std::int32_t multiplier);
