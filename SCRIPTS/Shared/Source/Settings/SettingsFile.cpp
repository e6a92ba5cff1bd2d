// Reading one setting: the line after a section header, and the number it holds.
#include "Settings/SettingsFile.h"

#include "platform/WorkingFile.h"

#include <cstring>
#include <limits>

namespace nSettingsFile {

// Finds a section header in a settings text and yields the line below it, or the number that line
// holds. mReadNumber gets the line through mReadLineAfter, which loads the file and hands its
// contents to mLineAfter; that walks the text with mNextLine, and mLeadingNumber parses what was
// found. Failures travel up as false until mReadNumber turns them into the caller's fallback.
const char* const kScriptsIni = "assets\\scripts\\scripts.ini";

namespace {

// Reads the line starting at pos (at most kMaxLineLength characters, without its CR LF) and moves
// pos past its line feed; false at the end of the data.
bool mNextLine(const char* data, std::size_t size, std::size_t& pos, std::string& line)
{
    if (pos >= size) {
        return false;
    }
    const void* found = std::memchr(data + pos, '\n', size - pos);
    const std::size_t end = found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : size;
    std::size_t length = end - pos;
    if (length > 0 && data[pos + length - 1] == '\r') {
        --length;
    }
    // Only the stored text is cut; pos still moves past the whole line, so the tail of a long line
    // is never taken for a line of its own.
    line.assign(data + pos, length < kMaxLineLength ? length : kMaxLineLength);
    // Without a line feed this makes pos size + 1, which the test at the top takes as the end.
    pos = end + 1;
    return true;
}

}  // namespace

bool mLineAfter(const char* data, std::size_t size, const char* header, std::string& line)
{
    line.clear();
    if (data == nullptr || header == nullptr) {
        return false;
    }
    std::size_t pos = 0;
    std::string current;
    while (mNextLine(data, size, pos, current)) {
        if (current == header) {
            return mNextLine(data, size, pos, line);
        }
    }
    return false;
}

bool mReadLineAfter(const char* relativePath, const char* header, std::string& line)
{
    line.clear();
    std::string contents;
    if (!nPlatform::mReadWorkingFile(relativePath, kMaxFileBytes, contents)) {
        return false;
    }
    return mLineAfter(contents.data(), contents.size(), header, line);
}

bool mLeadingNumber(const std::string& line, std::int32_t& value)
{
    const std::size_t equals = line.find('=');
    std::size_t pos = equals == std::string::npos ? 0 : equals + 1;
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
        ++pos;
    }
    const bool negative = pos < line.size() && line[pos] == '-';
    if (pos < line.size() && (line[pos] == '-' || line[pos] == '+')) {
        ++pos;
    }
    std::int64_t number = 0;
    bool digits = false;
    for (; pos < line.size() && line[pos] >= '0' && line[pos] <= '9'; ++pos) {
        digits = true;
        // Digits past the limit are still consumed but no longer added: number is at most
        // 2147483647 before a step, so the 64-bit product cannot overflow.
        if (number <= std::numeric_limits<std::int32_t>::max()) {
            number = number * 10 + (line[pos] - '0');
        }
    }
    if (!digits) {
        return false;
    }
    const std::int32_t magnitude = number > std::numeric_limits<std::int32_t>::max()
                                       ? std::numeric_limits<std::int32_t>::max()
                                       : static_cast<std::int32_t>(number);
    // The magnitude is at most 2147483647, so negating it cannot overflow.
    value = negative ? -magnitude : magnitude;
    return true;
}

std::int32_t mReadNumber(const char* relativePath, const char* header, std::int32_t low, std::int32_t high,
                         std::int32_t fallback)
{
    std::string line;
    std::int32_t value = 0;
    // The order matters: value is compared with the range only after a number was parsed into it.
    if (!mReadLineAfter(relativePath, header, line) || !mLeadingNumber(line, value) || value < low ||
        value > high) {
        return fallback;
    }
    return value;
}

}  // namespace nSettingsFile
