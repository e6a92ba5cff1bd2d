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
    if (i == text.size()) {
        return false;
    }
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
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
    mSetEnvironment(kPinnedTimeVariable, "");
}

}  // namespace nPlatform
