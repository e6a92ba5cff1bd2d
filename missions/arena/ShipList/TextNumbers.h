// Numbers in text as the C library's text-to-number conversions read them: leading white space, an
// optional sign, the digits (for a real also a fraction and an exponent), anything after them
// ignored, 0 when no digits come. Out of range gives the nearest value the type holds (an integer
// saturates, a real becomes infinite); no text is ever undefined behaviour. Both builds read a text
// alike: no locale, and none of the forms one C library knows and another not ("inf", "nan", hex).
#pragma once

#include <cstdint>
#include <string_view>

namespace nTextNumbers {

std::int32_t mToInt32(std::string_view text);
double mToDouble(std::string_view text);
float mToFloat(std::string_view text);
// A real truncated toward zero to an integer, saturating; not-a-number gives 0.
std::int32_t mTruncateToInt32(double value);

}  // namespace nTextNumbers
