// The wall-clock time, or the time the host pinned through the environment.
#include "platform/CurrentTime.h"

#include "Environment.h"

#include <ctime>
#include <limits>

namespace nPlatform {

namespace {

// A decimal number with an optional sign, nothing else; false for anything else or an overflow.
bool parseSeconds(const std::string& text, std::int64_t& seconds)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        i = 1;
    }
    // An empty text or a lone "-" has no digits and is refused.
    if (i == text.size()) {
        return false;
    }
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        // Tested before the multiplication, so the next line cannot overflow. With value
        // 922337203685477580 the digit 7 still fits and gives the largest 64-bit number, while the
        // digit 8 lowers the limit to 922337203685477579 and is refused.
        if (value > (std::numeric_limits<std::int64_t>::max() - (c - '0')) / 10) {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    seconds = negative ? -value : value;
    return true;
}

}  // namespace

std::int64_t mCurrentTime()
{
    std::string pinned;
    std::int64_t seconds = 0;
    // A pinned text that does not parse counts as no pin, and the real clock is used.
    if (mGetEnvironment(kPinnedTimeVariable, pinned) && parseSeconds(pinned, seconds)) {
        return seconds;
    }
    return static_cast<std::int64_t>(std::time(nullptr));
}

void mPinCurrentTime(std::int64_t seconds)
{
    mSetEnvironment(kPinnedTimeVariable, std::to_string(seconds));
}

void mUnpinCurrentTime()
{
    // An empty value removes the variable, so the next reading comes from the real clock.
    mSetEnvironment(kPinnedTimeVariable, "");
}

tLocalTime mCalendarTime(std::int64_t seconds)
{
    // Days since 1970-01-01 and the time of day, rounding toward the past.
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division truncates toward zero, so a time before 1970 leaves a negative rest. For -1 second,
    // day 0 and rest -1 become day -1 and rest 86399, which is 23:59:59 on 31 December 1969.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // The civil date of a day number (the proleptic Gregorian calendar, eras of 400 years).
    const std::int64_t shifted = days + 719468;
    // Eras begin on 1 March, which puts the leap day at the end of its year. Subtracting 146096
    // first makes the division round down for negative days.
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const std::int64_t dayOfEra = shifted - era * 146097;
    // Takes out the leap days before dividing by 365. Day 0 gives shifted 719468, era 4, day of
    // era 135080 and year of era 369.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYearMarch = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Maps the day of a March-based year to its month, 0 for March. Day 306 gives month 10, which
    // becomes January, and day 1.
    const std::int64_t monthMarch = (5 * dayOfYearMarch + 2) / 153;
    const std::int64_t day = dayOfYearMarch - (153 * monthMarch + 2) / 5 + 1;
    const std::int64_t month = monthMarch < 10 ? monthMarch + 3 : monthMarch - 9;  // 1..12
    // January and February close the year that began the March before, hence the added one: 369 +
    // 1600 + 1 = 1970.
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    static const std::int32_t kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    tLocalTime out{};
    out.fYear = static_cast<std::int32_t>(year - 1900);
    out.fMonth = static_cast<std::int32_t>(month - 1);
    out.fDay = static_cast<std::int32_t>(day);
    out.fDayOfYear =
        kDaysBefore[month - 1] + static_cast<std::int32_t>(day) - 1 + (leap && month > 2 ? 1 : 0);
    out.fHour = static_cast<std::int32_t>(rest / 3600);
    out.fMinute = static_cast<std::int32_t>(rest / 60 % 60);
    out.fSecond = static_cast<std::int32_t>(rest % 60);
    return out;
}

bool mLocalTime(tLocalTime& out)
{
    std::string pinned;
    std::int64_t seconds = 0;
    // A pinned time is broken down without a time zone, so it reads the same on every machine.
    if (mGetEnvironment(kPinnedTimeVariable, pinned) && parseSeconds(pinned, seconds)) {
        out = mCalendarTime(seconds);
        return true;
    }
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
#if defined(_WIN32)
    // The Windows C runtime keeps localtime's result per thread.
    const std::tm* local = std::localtime(&now);
    if (!local) {
        return false;
    }
    fields = *local;
#else
    if (!localtime_r(&now, &fields)) {
        return false;
    }
#endif
    out = {fields.tm_year, fields.tm_mon, fields.tm_mday, fields.tm_yday,
           fields.tm_hour, fields.tm_min, fields.tm_sec};
    return true;
}

}  // namespace nPlatform
