// The calling thread's identifier and the machine's processor count.
#pragma once

#include <cstdint>

namespace nPlatform {

// Never 0, and unique on the machine while the thread lives (also across processes).
std::uint32_t mCurrentThreadID();
// The number of processors the system reports (0 when it cannot tell).
std::uint32_t mProcessorCount();

}  // namespace nPlatform
