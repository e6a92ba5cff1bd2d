// The ini-file text reader behind the posix private-profile lookup and registry stand-in.
#include "ProfileText.h"

#include "platform/PrivateProfile.h"

#include <cstdio>

namespace nPlatform {

namespace {

// Reads ini text: it sorts single lines into headings, keys and the rest, compares names, looks up
// a key's value and loads a whole file. mFindProfileValue walks the text through
// mForEachProfileLine, whose visitor gets each line from mReadProfileLine and ends the walk by
// returning false. The views in a tProfileLine point into the caller's text and must not outlive
// it, so the lookup copies the value it finds.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

tProfileLine mReadProfileLine(std::string_view line)
{
    tProfileLine result;
    line = trim(line);
    // Only a semicolon at the start makes a comment; one after a value stays part of the value.
    if (line.empty() || line.front() == ';') {
        return result;
    }
    if (line.front() == '[') {
        const std::size_t close = line.find(']');
        // A heading without its closing bracket stays kOther, so it does not end the current
        // section.
        if (close != std::string_view::npos) {
            result.fKind = tProfileLine::eKind::kSection;
            result.fName = trim(line.substr(1, close - 1));
        }
        return result;
    }
    // The first equals sign splits the line: "a=b=c" has the name "a" and the value "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return result;
    }
    result.fKind = tProfileLine::eKind::kKey;
    result.fName = trim(line.substr(0, equals));
    std::string_view value = trim(line.substr(equals + 1));
    // The size test keeps a lone quote from counting as a pair. Blanks inside the quotes survive,
    // since trimming came before.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    result.fValue = value;
    return result;
}

bool mSameProfileName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool mFindProfileValue(std::string_view text, std::string_view section, std::string_view key,
                       std::string& value)
{
    const std::string_view wantedSection = trim(section);
    const std::string_view wantedKey = trim(key);
    // 0 before the section, 1 inside it, 2 after it (only its first occurrence is searched).
    int where = 0;
    bool found = false;
    mForEachProfileLine(text, [&](const tProfileLine& line) {
        if (line.fKind == tProfileLine::eKind::kSection) {
            if (where == 1) {
                where = 2;
                return false;
            }
            if (mSameProfileName(line.fName, wantedSection)) {
                where = 1;
            }
        } else if (line.fKind == tProfileLine::eKind::kKey && where == 1 &&
                   mSameProfileName(line.fName, wantedKey)) {
            // The first matching key wins. Without a match, value keeps what the caller put there.
            value.assign(line.fValue.data(), line.fValue.size());
            found = true;
            return false;
        }
        return true;
    });
    return found;
}

bool mReadProfileFile(const std::string& path, std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    text.clear();
    char buffer[4096];
    bool ok = true;
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        if (got == 0) {
            // A read of nothing means either the end of the file or an error, and only ferror
            // tells them apart.
            ok = std::ferror(file) == 0;
            break;
        }
        // Checked before appending, so text never grows past the limit. After a failure it may
        // still hold the part already read.
        if (text.size() + got > kMaxProfileFileSize) {
            ok = false;
            break;
        }
        text.append(buffer, got);
    }
    std::fclose(file);
    return ok;
}

}  // namespace nPlatform
