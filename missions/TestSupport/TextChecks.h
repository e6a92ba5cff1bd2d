// Small readers for the text-table tests: lines, placeholders and characters of one text.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace nTextChecks {

// The lines of a text whose every line ends with a line break; a last line without one counts too.
inline std::vector<std::string> mLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Every "[...]" the text holds.
inline std::set<std::string> mPlaceholders(const std::string& text)
{
    std::set<std::string> found;
    for (std::size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
        const std::size_t close = text.find(']', open);
        if (close == std::string::npos)
            break;
        found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

// Printable ASCII, line breaks and, where allowed, tabs only.
inline bool mIsPlainText(const std::string& text, bool tabs = false)
{
    for (char c : text)
        if (!(c == '\n' || (tabs && c == '\t') || (c >= 0x20 && c <= 0x7E)))
            return false;
    return true;
}

// Whether the text says the phrase, read across its line breaks.
inline bool mSays(std::string text, const std::string& phrase)
{
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    return text.find(phrase) != std::string::npos;
}

inline bool mStartsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

inline bool mEndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace nTextChecks
