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

// The calendar fields of a time, as the C library's struct tm counts them: year since 1900,
// month 0..11, day of month 1..31, day of the year 0..365, hour, minute, second.
struct tLocalTime {
    std::int32_t fYear;
    std::int32_t fMonth;
    std::int32_t fDay;
    std::int32_t fDayOfYear;
    std::int32_t fHour;
    std::int32_t fMinute;
    std::int32_t fSecond;
};

// The local date and time of mCurrentTime(); false when the C library cannot give one. A pinned
// time has no time zone of its own: it reads as UTC, so that a pinned run dates its records alike
// on every machine.
bool mLocalTime(tLocalTime& out);
// The calendar fields of a number of seconds since 1970 in UTC (any year, before 1970 too).
tLocalTime mCalendarTime(std::int64_t seconds);

}  // namespace nPlatform
