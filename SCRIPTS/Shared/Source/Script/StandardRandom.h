// The standard pseudo-random generator the missions draw from: the sequence of the C runtime's
// rand() on the game's platform (a linear congruential generator, values 0 to 32767), kept here so
// that both builds draw the same numbers from the same seed. Interface operation 1 seeds it with
// the current time, which the headless host can pin.
#pragma once

#include <cstdint>

namespace nStandardRandom {

constexpr std::int32_t kMax = 32767;

// Starts the sequence again from `seed`; before any seed the sequence is that of seed 1.
void mSeed(std::uint32_t seed);
// The next value, 0 to kMax.
std::int32_t mNext();

}  // namespace nStandardRandom
