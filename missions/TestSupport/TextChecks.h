// Small readers for the text-table tests: lines, placeholders, characters and titles of one text.
#pragma once

#include <initializer_list>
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

// The first title of a state that the text gives a power and that no race of this game bears, or ""
// when it gives none. The races are named by their names; an empire is the Pardan or the Sorelian one.
inline std::string mForeignTitle(const std::string& text)
{
    for (const char* title : {"Confederation", "Federation", "Dominion", "Hegemony", "Kingdom", "Alliance"})
        if (text.find(title) != std::string::npos)
            return title;
    for (std::size_t at = text.find("Empire"); at != std::string::npos; at = text.find("Empire", at + 1)) {
        const std::string before = text.substr(0, at);
        if (!(mEndsWith(before, "Pardan ") || mEndsWith(before, "Sorelian ")))
            return "Empire";
    }
    return "";
}

}  // namespace nTextChecks
