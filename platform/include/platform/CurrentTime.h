// The wall-clock time, as the C library's time() gives it, unless a time is pinned: the headless
// host pins it for the plug-ins it loads (through the environment variable MISSION_PINNED_TIME, a
// decimal number of seconds), so that whatever a plug-in seeds with the time repeats.
#pragma once

#include <cstdint>

namespace nPlatform {

constexpr const char* kPinnedTimeVariable = "MISSION_PINNED_TIME";

// Seconds since 1970-01-01 00:00 UTC, or the pinned time.
std::int64_t mCurrentTime();
// Pins the time for this process and the plug-ins it loads, or lets it run again.
void mPinCurrentTime(std::int64_t seconds);
void mUnpinCurrentTime();

}  // namespace nPlatform
