// The ini-file text as the private-profile lookup reads it, line by line, for the posix stand-ins
// of the profile lookup and of the registry.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nPlatform {

// One line of an ini text: a section heading, a key with its value, or anything else (blank
// lines, comments, lines without '='). Names and value without their blanks; a value's pair of
// matching quotes is removed.
struct tProfileLine {
    enum class eKind { kSection, kKey, kOther };
    eKind fKind = eKind::kOther;
    std::string_view fName;
    std::string_view fValue;
};

// One line, its line end already cut off.
tProfileLine mReadProfileLine(std::string_view line);
// Calls `visit` with each line of the text in order; LF and CRLF line ends both end a line.
template <class tVisit>
void mForEachProfileLine(std::string_view text, tVisit visit)
{
    std::size_t begin = 0;
    // A UTF-8 byte-order mark is no part of the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        begin = 3;
    }
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!visit(mReadProfileLine(line))) {
            return;
        }
        begin = next;
    }
}

// Names as the lookup compares them: ASCII letters without case.
bool mSameProfileName(std::string_view a, std::string_view b);

// The whole file as text; false when it cannot be read or exceeds the size limit.
constexpr std::size_t kMaxProfileFileSize = 16u << 20;
bool mReadProfileFile(const std::string& path, std::string& text);

}  // namespace nPlatform
