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

// A text by its index in the table, and a phrase it says.
struct tTextPhrase {
    int fIndex;
    const char* fPhrase;
};

// The index of the first text that does not say its phrase, or -1 when all do.
inline int mFirstPhraseAmiss(const char* const* texts, std::initializer_list<tTextPhrase> phrases)
{
    for (const tTextPhrase& phrase : phrases)
        if (!mSays(texts[phrase.fIndex], phrase.fPhrase))
            return phrase.fIndex;
    return -1;
}

// A race's ship log as a test expects it: the heading before ", Stardate [STARDATE]" and a phrase
// the log says.
struct tRaceLog {
    const char* fHeading;
    const char* fPhrase;
};

// The index of the first of the eight race logs from texts[first] on that does not open with its
// heading, ", Stardate [STARDATE]" and a line break, or does not say its phrase; -1 when all do.
inline int mFirstLogAmiss(const char* const* texts, int first, const tRaceLog (&logs)[8])
{
    for (int race = 0; race < 8; ++race) {
        const std::string text = texts[first + race];
        if (!mStartsWith(text, std::string(logs[race].fHeading) + ", Stardate [STARDATE]\n") ||
            !mSays(text, logs[race].fPhrase))
            return first + race;
    }
    return -1;
}

// Whether the text holds the word as a word of its own, not as part of a longer one.
inline bool mHasWord(const std::string& text, const std::string& word)
{
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end])))
            return true;
    }
    return false;
}

// The first title of a state, a ruling body or a rank of nobility that the text gives a power and
// that no race of this game bears, or "" when it gives none. The races are named by their names
// or their commands; an empire is the Pardan or the Sorelian one, and a body or ruler the game's
// own medals name (the Senate, the Emperor, the Nest, the King) may stand.
inline std::string mForeignTitle(const std::string& text)
{
    for (const char* title : {"Confederation", "Federation", "Dominion", "Hegemony", "Kingdom", "Alliance"})
        if (text.find(title) != std::string::npos)
            return title;
    for (const char* title : {"Assembly", "Directorate", "Throne", "Council", "Concord", "Hive", "hive",
                              "Clans", "clans", "Elders", "Lord", "Lords"})
        if (mHasWord(text, title))
            return title;
    if (text.find("the Crown") != std::string::npos)
        return "Crown";
    for (std::size_t at = text.find("Empire"); at != std::string::npos; at = text.find("Empire", at + 1)) {
        const std::string before = text.substr(0, at);
        if (!(mEndsWith(before, "Pardan ") || mEndsWith(before, "Sorelian ")))
            return "Empire";
    }
    return "";
}

}  // namespace nTextChecks
