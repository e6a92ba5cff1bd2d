// The standard pseudo-random generator: state = state * 214013 + 2531011 (mod 2^32), each value
// bits 16 to 30 of the new state.
#include "Script/StandardRandom.h"

namespace nStandardRandom {

namespace {
std::uint32_t gState = 1;
}  // namespace

void mSeed(std::uint32_t seed)
{
    gState = seed;
}

std::int32_t mNext()
{
    gState = gState * 214013u + 2531011u;
    return static_cast<std::int32_t>((gState >> 16) & 0x7FFFu);
}

}  // namespace nStandardRandom
