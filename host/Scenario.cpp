// The scenario parser: one directive a line, words and double-quoted texts, '#' comments. Any byte
// sequence either parses or yields the first error with its line; nothing is guessed.
#include "Scenario.h"

#include "platform/WorkingFile.h"

#include "GameFolder.h"
#include "ShipCatalogue.h"

#include "Codes/Codes.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

namespace nHost {

namespace {

// One piece of a line as mTokenize cuts it. fText holds the text with its escapes already decoded
// and its quotes removed, so fQuoted is the one trace of how it was written. It matters because
// keywords, numbers and ship references must be bare words, while names and contents must be
// quoted.
struct tToken {
    std::string fText;
    bool fQuoted = false;
};

// Thrown inside the parser; mParseScenario turns it into the error record.
struct tParseFailure {
    // Not necessarily the line being read: mFinish reports the line of the ship or of the label
    // use that turned out wrong.
    int fLine;
    std::string fMessage;
};

// A token as an error message shows it: quoted, control and non-ASCII bytes escaped, cut short.
std::string mShow(const std::string& text, bool quoted)
{
    std::string out = quoted ? "\"" : "'";
    // Counts input bytes, not printed characters: a text of exactly 40 bytes is shown whole, and
    // the 41st byte brings the dots. Forty bytes that all need \xNN still print as 160 characters.
    std::size_t shown = 0;
    for (unsigned char c : text) {
        if (++shown > 40) {
            out += "...";
            break;
        }
        // The loop variable is unsigned so that bytes from 0x80 up compare as large values. Byte
        // 0xE9, for example, prints as \xE9: its high half 14 picks 'E' and its low half 9 picks
        // '9'.
        if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\' || c == '\'') {
            static const char kHex[] = "0123456789ABCDEF";
            if (c == '"' || c == '\\' || c == '\'') {
                out += '\\';
                out += static_cast<char>(c);
            } else {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + (quoted ? "\"" : "'");
}

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit. Callers test for a negative
// result before they combine digits.
int mHexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Splits one line (without its line end) into tokens.
std::vector<tToken> mTokenize(const std::string& line, int lineNumber)
{
    std::vector<tToken> tokens;
    std::size_t i = 0;
    const std::size_t n = line.size();
    // Throws on every call, so the code after a call to it does not run and needs no return of its
    // own.
    auto fail = [lineNumber](const std::string& message) { throw tParseFailure{lineNumber, message}; };
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        // Reached between tokens or straight after a word, because the word loop below stops at
        // '#' too. Inside quotes the text loop consumes the character, so there it is ordinary
        // text.
        if (c == '#') {
            break;
        }
        // Bytes from 0x80 up pass this test and start a word. They match no keyword and no label,
        // so the parser refuses them later with the word shown in escaped form.
        if (c < 0x20 || c == 0x7F) {
            fail("expected a word, a quoted text or a comment, found the control byte " +
                 mShow(std::string(1, c), false));
        }
        tToken token;
        if (c == '"') {
            // The token is stored even when nothing stands between the quotes, so "" is a real,
            // empty argument and differs from a missing one.
            token.fQuoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const unsigned char d = static_cast<unsigned char>(line[i]);
                if (d == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                // A tab counts as a control byte here, although it separates tokens outside
                // quotes. Inside a text it has to be written as \t.
                if (d < 0x20 || d == 0x7F) {
                    fail("expected a text character or an escape, found the control byte " +
                         mShow(std::string(1, static_cast<char>(d)), false) + " inside a quoted text");
                }
                if (d != '\\') {
                    token.fText += static_cast<char>(d);
                    ++i;
                    continue;
                }
                // A backslash as the last byte of the line has nothing to escape. Leaving the loop
                // with closed still false reports it as a missing closing quote.
                if (i + 1 >= n) {
                    break;
                }
                const char e = line[i + 1];
                // Steps over the backslash and the letter together, so in the 'x' case i already
                // stands on the first digit.
                i += 2;
                switch (e) {
                case '"': token.fText += '"'; break;
                case '\\': token.fText += '\\'; break;
                case 'n': token.fText += '\n'; break;
                case 't': token.fText += '\t'; break;
                case 'x': {
                    // Both reads are guarded by n, so a line ending in \x or \x4 gives -1 for the
                    // absent digit and fails below. For \x41 the digits are 4 and 1, and 4 * 16 +
                    // 1 = 65 is the byte 'A'.
                    const int high = i < n ? mHexDigit(line[i]) : -1;
                    const int low = i + 1 < n ? mHexDigit(line[i + 1]) : -1;
                    if (high < 0 || low < 0) {
                        fail("expected two hexadecimal digits after \\x in a quoted text");
                    }
                    const char byte = static_cast<char>(high * 16 + low);
                    if (byte == 0) {
                        fail("expected a non-zero byte after \\x (a text cannot hold a zero byte)");
                    }
                    token.fText += byte;
                    i += 2;
                    break;
                }
                default:
                    fail("expected one of the escapes \\\" \\\\ \\n \\t \\xNN, found " +
                         mShow(std::string("\\") + e, false));
                }
            }
            // A quoted text cannot run on to the next line, since the tokenizer sees one line at a
            // time. A line break in a text is written \n.
            if (!closed) {
                fail("expected a closing \" at the end of the quoted text");
            }
        } else {
            // Takes at least one byte, because the tests above have already ruled out each
            // character that ends a word; that is what keeps the outer loop moving. The ending
            // byte is left for the outer loop, which skips it, starts a quoted text or reports a
            // control byte. So name"X" gives two tokens without a blank between them.
            while (i < n) {
                const unsigned char d = static_cast<unsigned char>(line[i]);
                if (d == ' ' || d == '\t' || d == '#' || d == '"' || d < 0x20 || d == 0x7F) {
                    break;
                }
                token.fText += static_cast<char>(d);
                ++i;
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// The first character may be neither a digit nor '-', and ':' is not allowed at all, so a label
// can never be mistaken for a number or a team:n reference. mShip relies on this to tell its three
// forms apart. The c < 0x80 test keeps the result independent of what the locale calls a letter.
bool mIsLabel(const std::string& text)
{
    if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_')) {
        return false;
    }
    for (unsigned char c : text) {
        if (!(c < 0x80 && (std::isalnum(c) || c == '_' || c == '-' || c == '.'))) {
            return false;
        }
    }
    return true;
}

// An integer in decimal or 0x hexadecimal, with an optional minus sign; none when malformed or
// beyond 64 bits.
std::optional<std::int64_t> mInteger(const std::string& text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    int base = 10;
    // Needs a character after the zero, so "0" stays decimal. A leading zero alone does not change
    // the base: "010" is ten. "-0x10" gives -16.
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Catches the empty text, a lone "-" and a bare "0x", none of which has a digit.
    if (i >= text.size()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit =
            base == 16 ? mHexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // The magnitude may not exceed 2^40. Testing after each digit keeps the sum below 2^45
        // even with base 16, so the 64-bit value cannot wrap and the change of sign below cannot
        // overflow. The bound still covers all signed and unsigned 32-bit values that the callers
        // ask for; they apply their own narrower ranges.
        if (value > (std::uint64_t(1) << 40)) {
            return std::nullopt;
        }
    }
    const std::int64_t signedValue = static_cast<std::int64_t>(value);
    return negative ? -signedValue : signedValue;
}

// A decimal number with an optional fraction and minus sign ("12", "-0.5", "2.25").
std::optional<double> mDecimal(const std::string& text)
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    // Digits are needed on both sides of a point, so ".5" and "5." are refused, as are a plus sign
    // and an exponent.
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        std::size_t fraction = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++fraction;
        }
        if (fraction == 0) {
            return std::nullopt;
        }
    }
    // i falls short of the end when something follows the number, as in "12x" or "1e5". The limit
    // of 64 characters keeps the value far inside the range of a double.
    if (digits == 0 || i != text.size() || text.size() > 64) {
        return std::nullopt;
    }
    // By now the text is known to be plain digits with a point, so the other spellings strtod
    // knows, such as inf, nan and hexadecimal, cannot reach it.
    return std::strtod(text.c_str(), nullptr);
}

// Kept as 64-bit values so that a parsed number is compared before it is narrowed.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
// Raw 32-bit fields also take the unsigned spelling of their bits (0x80000000).
constexpr std::int64_t kUInt32Max = std::numeric_limits<std::uint32_t>::max();

// Used as the "expected" part of the error for an unknown directive. A directive added to
// mDirective has to be added here too, or the message will not offer it.
const char* const kDirectives =
    "a directive (seed, map, mode, limit, battles, authority, year, setup-value, setup-pair, races1, "
    "races2, choices, team, ship, teams, events, file, registry, game-folder, answer, at)";
// The same kind of list for the words that mTimed takes after the time of an 'at' line; it has to
// follow the branches there.
const char* const kTimedActions =
    "an event or operation (destroy, capture, disengage, damage, scan, hail, stores, left, authority, "
    "reached, arrived, player-changed, transfer, control, tractor, release, link, event, confirm, start, "
    "relation, answer)";
const char* const kAnswers =
    "an answer (damage, voice, game-info, random, name, cell, distance, counterpart, free-cell, code20, "
    "system, stores, game-request, create)";
const char* const kShipText = "a ship (host identifier, label, or team:n)";

// Reads one scenario. The caller passes each line to mLine in order and then calls mFinish once.
// Each line becomes tokens that the small readers (mAccept, mWord, mNumber, mQuoted, mShip)
// consume from left to right through fPos, while the scenario, the labels and the directives seen
// carry over from line to line. Any fault throws tParseFailure, which ends the parse.
class tParser {
public:
    // The scenario is held by reference, so it must outlive the parser. It is not cleared here: a
    // value already in it counts as given, and a seed set beforehand would make the first seed
    // line a second one.
    tParser(const std::string& fileName, tScenario& scenario) : fScenario(scenario)
    {
        fScenario.fFile = fileName;
    }

    void mLine(int lineNumber, const std::string& line)
    {
        fLineNumber = lineNumber;
        fTokens = mTokenize(line, lineNumber);
        fPos = 0;
        // A blank line or one with just a comment matters only for the line count, which the
        // caller keeps.
        if (fTokens.empty()) {
            return;
        }
        mDirective();
    }

    // Checks that need the whole file: teams of the ships, labels, label references.
    void mFinish()
    {
        // Checked at the end so that ship lines may stand before the team lines they name. A ship
        // line placed ahead of 'teams default' also ends here, because such a scenario has no team
        // lines to match it.
        std::set<std::int32_t> teams;
        for (const tScenarioTeam& team : fScenario.fTeams) {
            teams.insert(team.fIndex);
        }
        for (const tScenarioShip& ship : fScenario.fShips) {
            if (!teams.count(ship.fTeam)) {
                throw tParseFailure{ship.fLine, "expected the team of the ship (" +
                                                    std::to_string(ship.fTeam) + ") to have a team line"};
            }
        }
        for (const auto& [label, line] : fLabelUses) {
            if (!fLabels.count(label)) {
                throw tParseFailure{line, "expected a ship label given by a ship line, found " +
                                              mShow(label, false)};
            }
        }
    }

private:
    // Takes the "found" part from the token at fPos, so the caller must still stand on the
    // offending token. Code that has already consumed the word steps back first: for a line
    // starting with sed, the --fPos in mDirective makes the message end in "found 'sed'".
    [[noreturn]] void mFail(const std::string& expected) const
    {
        std::string found = "end of line";
        if (fPos < fTokens.size()) {
            found = mShow(fTokens[fPos].fText, fTokens[fPos].fQuoted);
        }
        throw tParseFailure{fLineNumber, "expected " + expected + ", found " + found};
    }
    // For faults of the line as a whole, where the token at fPos would mislead. The message
    // carries its own "found" part.
    [[noreturn]] void mFailLine(const std::string& message) const
    {
        throw tParseFailure{fLineNumber, message};
    }

    bool mAtEnd() const { return fPos >= fTokens.size(); }
    // The next token when it is a bare word (null otherwise).
    const std::string* mPeekWord() const
    {
        // Points into fTokens, so it stays valid when fPos moves on, but not past the next mLine.
        // A quoted token gives null, which is why "human" in quotes does not match the keyword.
        return fPos < fTokens.size() && !fTokens[fPos].fQuoted ? &fTokens[fPos].fText : nullptr;
    }
    // Consumes the word when it matches and leaves fPos alone otherwise, so calls can be chained
    // to try one keyword after another.
    bool mAccept(const char* word)
    {
        const std::string* next = mPeekWord();
        if (next && *next == word) {
            ++fPos;
            return true;
        }
        return false;
    }
    void mExpect(const char* word)
    {
        if (!mAccept(word)) {
            mFail(std::string("'") + word + "'");
        }
    }
    // Any bare word will do. A caller that then rejects the word must do --fPos before mFail, or
    // the error would show the token after it.
    std::string mWord(const std::string& what)
    {
        const std::string* next = mPeekWord();
        if (!next) {
            mFail(what);
        }
        ++fPos;
        return *next;
    }
    void mEnd()
    {
        if (!mAtEnd()) {
            mFail("end of line");
        }
    }
    // Tests the form and not a field's range: a number too large for 32 bits but within mInteger's
    // limit still counts, and the reader that follows reports it with its bounds. "1.5" is not a
    // number here.
    bool mNextIsNumber() const
    {
        const std::string* next = mPeekWord();
        return next && mInteger(*next).has_value();
    }

    // A missing token, a malformed number and one out of range give the same message with the
    // bounds in it. Hull 17 on a ship line reads: expected a hull class (0 to 16), found '17'. The
    // token is consumed only on success.
    std::int64_t mNumber(const std::string& what, std::int64_t low, std::int64_t high)
    {
        const std::string* next = mPeekWord();
        const auto value = next ? mInteger(*next) : std::nullopt;
        if (!value || *value < low || *value > high) {
            mFail(what + " (" + std::to_string(low) + " to " + std::to_string(high) + ")");
        }
        ++fPos;
        return *value;
    }
    // The cast loses nothing as long as low and high lie within 32 bits, which callers that pass
    // their own bounds must respect.
    std::int32_t mInt(const std::string& what, std::int64_t low = kInt32Min, std::int64_t high = kInt32Max)
    {
        return static_cast<std::int32_t>(mNumber(what, low, high));
    }
    // 32 raw bits: a signed or an unsigned spelling.
    std::int32_t mBits(const std::string& what)
    {
        // Going through the unsigned type keeps the bit pattern: -1 and 0xFFFFFFFF both give -1,
        // and 0x80000000 gives the lowest 32-bit value.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(mNumber(what, kInt32Min, kUInt32Max)));
    }
    std::int32_t mTeamIndex(const std::string& what) { return mInt(what + " index", 0, kMaxTeams - 1); }
    double mDecimalIn(const std::string& what, double low, double high)
    {
        const std::string* next = mPeekWord();
        const auto value = next ? mDecimal(*next) : std::nullopt;
        // Written as a negated range so that a value that compares false with everything would be
        // refused as well.
        if (!value || !(*value >= low && *value <= high)) {
            // A stream prints large bounds briefly, as 3e+38, where std::to_string would usually
            // write out all the digits.
            std::ostringstream range;
            range << what << " (a decimal number from " << low << " to " << high << ")";
            mFail(range.str());
        }
        ++fPos;
        return *value;
    }
    // The bounds lie just inside the range of a float, about 3.4e38, so the narrowing cannot
    // overflow; it may round.
    float mFloat(const std::string& what) { return static_cast<float>(mDecimalIn(what, -3.0e38, 3.0e38)); }
    std::string mQuoted(const std::string& what)
    {
        // A bare word is refused even where it would read well. An empty quoted text passes, so
        // callers that need content test for it themselves.
        if (fPos >= fTokens.size() || !fTokens[fPos].fQuoted) {
            mFail(what + " in double quotes");
        }
        return fTokens[fPos++].fText;
    }
    std::vector<std::int32_t> mNumberList(const std::string& what, std::int64_t low, std::int64_t high,
                                          std::size_t most)
    {
        // Reads up to the end of the line, so nothing can follow a list. No values at all is a
        // valid result. The count is tested before the next read, so with a limit of 10 the
        // eleventh value is the one the error shows.
        std::vector<std::int32_t> values;
        while (!mAtEnd()) {
            if (values.size() == most) {
                mFail("end of line (at most " + std::to_string(most) + " values)");
            }
            values.push_back(mInt(what, low, high));
        }
        return values;
    }

    tShipRef mShip()
    {
        // Tries the forms in a fixed order: a colon means team:n, then an integer means a host
        // identifier, and what remains must be a label. So 3:2 is team 3 with ordinal 2, and 17 is
        // host identifier 17.
        const std::string* next = mPeekWord();
        if (!next) {
            mFail(kShipText);
        }
        tShipRef ref;
        const std::size_t colon = next->find(':');
        if (colon != std::string::npos) {
            const auto team = mInteger(next->substr(0, colon));
            const auto ordinal = mInteger(next->substr(colon + 1));
            if (!team || !ordinal || *team < 0 || *team >= kMaxTeams || *ordinal < 1 ||
                *ordinal > kInt32Max) {
                mFail(std::string(kShipText) + " with team 0 to 19 and n from 1");
            }
            ref.fKind = tShipRef::eKind::kTeamOrdinal;
            ref.fTeam = static_cast<std::int32_t>(*team);
            ref.fOrdinal = static_cast<std::int32_t>(*ordinal);
        } else if (const auto id = mInteger(*next)) {
            // Zero and negative numbers fail here and are not tried as labels.
            if (*id < 1 || *id > kInt32Max) {
                mFail(std::string(kShipText) + " with a host identifier from 1");
            }
            ref.fKind = tShipRef::eKind::kHostID;
            ref.fHostID = static_cast<std::int32_t>(*id);
        } else if (mIsLabel(*next)) {
            ref.fKind = tShipRef::eKind::kLabel;
            ref.fLabel = *next;
            // The label may belong to a ship line further down, so the use is noted with its line
            // and checked in mFinish.
            fLabelUses.emplace_back(*next, fLineNumber);
        } else {
            mFail(kShipText);
        }
        ++fPos;
        return ref;
    }

    // The optional itself records whether the item was given; this serves whole directives as well
    // as the options of a team, ship or create line. The value is read before the call, so a
    // repeated item with a malformed value is reported for the value.
    template <class T>
    void mOnce(std::optional<T>& field, const char* name, T value)
    {
        if (field) {
            mFailLine(std::string("expected one '") + name + "' line, found a second one");
        }
        field = value;
    }
    // The counterpart of mOnce for directives that do not store their value through it. It is
    // called before the values are read, so here the repetition is reported first.
    void mOnceFlag(const char* name)
    {
        if (!fSeen.insert(name).second) {
            mFailLine(std::string("expected one '") + name + "' line, found a second one");
        }
    }

    // Appends the action before its arguments are read, and the caller fills it in through the
    // returned reference. Use the reference for the current line only, since a later append may
    // move the elements. An action without a time comes from a plain 'answer' line. The limit
    // counts timed and untimed actions together.
    tScenarioAction& mNewAction(std::optional<double> time, eActionKind kind, const std::string& what)
    {
        if (fScenario.fActions.size() >= kMaxScenarioActions) {
            mFailLine("expected at most " + std::to_string(kMaxScenarioActions) + " events and answers");
        }
        tScenarioAction action;
        action.fTime = time;
        action.fLine = fLineNumber;
        action.fKind = kind;
        action.fWhat = what;
        fScenario.fActions.push_back(std::move(action));
        return fScenario.fActions.back();
    }

    // Each branch must consume exactly its own arguments, because the mEnd at the bottom treats
    // whatever is left as an error.
    void mDirective()
    {
        const std::string word = mWord(kDirectives);
        if (word == "seed") {
            mOnce(fScenario.fSeed, "seed", static_cast<std::uint32_t>(mNumber("a seed", 0, kUInt32Max)));
        } else if (word == "map") {
            mOnce(fScenario.fMap, "map", mInt("a map variant (0-based; -1 for none)", -1, kInt32Max));
        } else if (word == "mode") {
            mOnceFlag("mode");
            fScenario.fMode = mInt("a set-up mode");
        } else if (word == "battles") {
            mOnce(fScenario.fBattles, "battles", mInt("a number of battles", 1, kMaxBattles));
        } else if (word == "limit") {
            mOnce(fScenario.fLimit, "limit", mDecimalIn("a time limit in seconds", 0.0, kMaxScenarioTime));
        } else if (word == "authority") {
            mOnceFlag("authority");
            // Only looks at the word, so that mFail can show it; the shared ++fPos after the chain
            // consumes it once one of the four has matched.
            const std::string* next = mPeekWord();
            if (next && *next == "yes") {
                fScenario.fAuthority = eAuthority::kBoth;
            } else if (next && *next == "no") {
                fScenario.fAuthority = eAuthority::kNone;
            } else if (next && *next == "operation") {
                fScenario.fAuthority = eAuthority::kOperation;
            } else if (next && *next == "setup") {
                fScenario.fAuthority = eAuthority::kSetup;
            } else {
                mFail("yes, no, operation or setup");
            }
            ++fPos;
        } else if (word == "year") {
            mOnceFlag("year");
            fScenario.fYear = mInt("a set-up year");
        } else if (word == "setup-value") {
            mOnceFlag("setup-value");
            fScenario.fSetupValue = mInt("a set-up value");
        } else if (word == "setup-pair") {
            mOnceFlag("setup-pair");
            fScenario.fSetupPair[0] = mInt("the first value of the set-up pair");
            fScenario.fSetupPair[1] = mInt("the second value of the set-up pair");
        } else if (word == "races1" || word == "races2") {
            auto& list = word == "races1" ? fScenario.fRaces1 : fScenario.fRaces2;
            // The end marker 26 is not written in the scenario, and the range refuses it. A line
            // without values stores an empty list, which differs from no line at all and still
            // makes a second line an error.
            mOnce(list, word.c_str(), mNumberList("a race (the list ends without 26)", 0, 25, 25));
        } else if (word == "choices") {
            mOnce(fScenario.fChoices, "choices",
                  mNumberList("a choice (0 to 9; 10 ends the list)", 0, 9, 10));
        } else if (word == "team") {
            mTeam();
        } else if (word == "ship") {
            mShipLine();
        } else if (word == "teams") {
            mExpect("default");
            // Covers team lines that came earlier; mTeam makes the opposite check for those that
            // come later. Together they keep the two forms apart in either order.
            if (!fScenario.fTeams.empty()) {
                mFailLine("expected either 'teams default' or team lines, found both");
            }
            mOnceFlag("teams");
            fScenario.fDefaultTeams = true;
            // The optional words have a fixed order, 'all' and then 'human' with its index.
            // Reversed, 'all' would be left over and refused by mEnd.
            fScenario.fDefaultComputerTeams = mAccept("all");
            if (mAccept("human")) {
                fScenario.fDefaultHuman = mTeamIndex("the human team");
            }
        } else if (word == "file") {
            tScenarioFile file;
            file.fLine = fLineNumber;
            file.fName = mQuoted("a file name relative to the working folder");
            // An empty result is taken to mean that the name does not lie in the working folder.
            if (nPlatform::mWorkingPath(file.fName.c_str()).empty()) {
                mFailLine("expected a file name inside the working folder, found \"" + file.fName + "\"");
            }
            if (file.fName.back() == '/' || file.fName.back() == '\\') {
                mFailLine("expected a file name, found the folder name \"" + file.fName + "\"");
            }
            // With 'from' just the fixture's name is stored here. mLoadScenario reads the bytes
            // into fContents after the whole text has parsed; mParseScenario by itself leaves them
            // unread.
            if (mAccept("from")) {
                file.fFixture = mQuoted("a fixture file");
            } else {
                file.fContents = mQuoted("the file's contents");
            }
            fScenario.fFiles.push_back(file);
        } else if (word == "registry") {
            tScenarioRegistryValue value;
            value.fKey = mQuoted("a registry key under HKEY_LOCAL_MACHINE");
            value.fName = mQuoted("the name of the key's value");
            // The bare word none asks for removal, whereas "none" in quotes is an ordinary value
            // text, because mAccept does not match quoted tokens.
            value.fRemove = mAccept("none");
            if (!value.fRemove) {
                value.fValue = mQuoted("the value's text, or none");
            }
            // The escapes \n and \x0D can put line breaks into a quoted text, so all three texts
            // are checked after decoding. The value may be empty; the key and the name may not.
            for (const std::string* text : {&value.fKey, &value.fName, &value.fValue}) {
                if (text->find_first_of("\r\n") != std::string::npos) {
                    mFailLine("expected a registry text of one line");
                }
            }
            if (value.fKey.empty() || value.fName.empty()) {
                mFailLine("expected a registry key and value name, found an empty one");
            }
            fScenario.fRegistry.push_back(value);
        } else if (word == "game-folder") {
            // The game's installation as the host lays it, and the registry value naming it.
            mOnceFlag("game-folder");
            // The entries join those of the 'file' lines at the place where this directive stands.
            // Names are not compared, so a file named twice is listed twice.
            for (const tScenarioFile& file : nGameFolder::mFiles()) {
                fScenario.fFiles.push_back(file);
            }
            fScenario.fRegistry.push_back(nGameFolder::mRegistryValue());
        } else if (word == "events") {
            mExpect("random");
            mOnceFlag("events");
            fScenario.fRandomEvents = true;
            if (mAccept("from")) {
                fScenario.fRandomFrom = mDecimalIn("a time in seconds", 0.0, kMaxScenarioTime);
            }
            while (!mAtEnd()) {
                const std::string what = mWord("controls, hails or end of line");
                // Any word other than controls binds to the hails flag, so the word has to be
                // tested below before the flag means anything. Each of the two may be given once,
                // in either order.
                bool& flag = what == "controls" ? fScenario.fRandomControls : fScenario.fRandomHails;
                if ((what != "controls" && what != "hails") || flag) {
                    --fPos;
                    mFail(flag ? "end of line or a player action not given yet" : "controls, hails or end of line");
                }
                flag = true;
            }
        } else if (word == "answer") {
            mAnswer(std::nullopt);
        } else if (word == "at") {
            const double time = mDecimalIn("a time in seconds", 0.0, kMaxScenarioTime);
            mTimed(time);
        } else {
            --fPos;
            mFail(kDirectives);
        }
        // Shared by all branches, so a stray token after a complete directive is an error and is
        // not ignored.
        mEnd();
    }

    void mTeam()
    {
        if (fScenario.fDefaultTeams) {
            mFailLine("expected either 'teams default' or team lines, found both");
        }
        tScenarioTeam team;
        team.fLine = fLineNumber;
        team.fIndex = mTeamIndex("a team");
        // A search by hand, and not a set, so that the error can name the line of the first entry.
        for (const tScenarioTeam& other : fScenario.fTeams) {
            if (other.fIndex == team.fIndex) {
                mFailLine("expected one line for team " + std::to_string(team.fIndex) +
                          ", found a second (first on line " + std::to_string(other.fLine) + ")");
            }
        }
        // The index, the race and human or computer come in this order. The options after them may
        // come in any order, each at most once.
        mExpect("race");
        team.fRace = mInt("a race", 0, 25);
        if (mAccept("human")) {
            team.fHuman = true;
        } else if (!mAccept("computer")) {
            mFail("human or computer");
        }
        while (!mAtEnd()) {
            if (mAccept("side")) {
                mOnce(team.fSide, "side", mInt("a side"));
            } else if (mAccept("spec")) {
                mOnce(team.fSpec, "spec", mInt("a team spec position", 0, 19));
            } else if (mAccept("class")) {
                mOnce(team.fClassKey, "class", mInt("a class identifier"));
            } else {
                mFail("side, spec, class or end of line");
            }
        }
        fScenario.fTeams.push_back(team);
    }

    void mShipLine()
    {
        if (fScenario.fDefaultTeams) {
            mFailLine("expected team lines for the ships ('teams default' supplies its own ships)");
        }
        if (fScenario.fShips.size() >= kMaxScenarioShips) {
            mFailLine("expected at most " + std::to_string(kMaxScenarioShips) + " ships");
        }
        tScenarioShip ship;
        ship.fLine = fLineNumber;
        ship.fTeam = mTeamIndex("a team");
        mExpect("design");
        ship.fDesign = mQuoted("a design name");
        // Collected in optionals so that repeated options are caught and the code below can tell a
        // value left out from one given as 0.
        std::optional<std::int32_t> hull;
        std::optional<std::int32_t> value;
        std::optional<std::string> name;
        std::optional<std::string> label;
        while (!mAtEnd()) {
            if (mAccept("hull")) {
                mOnce(hull, "hull", mInt("a hull class", 0, 16));
            } else if (mAccept("value")) {
                mOnce(value, "value", mInt("a combat value", 0, kInt32Max));
            } else if (mAccept("name")) {
                mOnce(name, "name", mQuoted("a ship name"));
            } else if (mAccept("as")) {
                const std::string* next = mPeekWord();
                if (!next || !mIsLabel(*next)) {
                    mFail("a label (a letter or '_', then letters, digits, '_', '-' or '.')");
                }
                // Compares with the labels of earlier ship lines. This line's own label is entered
                // only after the options are read, so a second 'as' on the same line is caught by
                // mOnce.
                if (fLabels.count(*next)) {
                    mFailLine("expected a new label, found " + mShow(*next, false) + " (given on line " +
                              std::to_string(fLabels[*next]) + ")");
                }
                mOnce(label, "as", *next);
                ++fPos;
            } else {
                mFail("hull, value, name, as or end of line");
            }
        }
        // The catalogue is consulted only when something is missing, so a design it does not know
        // is accepted if the line gives both hull and value.
        if (!hull || !value) {
            const tShipDesign* known = nullptr;
            // The loop runs to the end, so if two entries had the same name the later one would
            // count.
            for (const tShipDesign& design : nShipCatalogue::mDesigns()) {
                if (design.fName == ship.fDesign) {
                    known = &design;
                }
            }
            if (!known) {
                mFailLine("expected hull and value for the design " + mShow(ship.fDesign, true) +
                          ", which the built-in catalogue does not hold");
            }
            // A number on the line wins over the catalogue. With hull 3 and no value, the hull
            // stays 3 and just the combat value comes from the catalogue.
            hull = hull.value_or(known->fHullClass);
            value = value.value_or(known->fValue);
        }
        ship.fHullClass = *hull;
        ship.fValue = *value;
        ship.fName = name.value_or("");
        if (label) {
            ship.fLabel = *label;
            fLabels[*label] = fLineNumber;
        }
        fScenario.fShips.push_back(std::move(ship));
    }

    // Starts an event action and, if asked, reads its ship, which then is the first argument after
    // the event's word. The remaining arguments are left to the branch in mTimed.
    tScenarioAction& mEvent(double time, const std::string& what, std::int32_t code, bool withShip)
    {
        tScenarioAction& action = mNewAction(time, eActionKind::kEvent, what);
        action.fCode = code;
        if (withShip) {
            action.fShip = mShip();
        }
        return action;
    }

    // The position is optional; without 'cell' the column and row keep the defaults of a new
    // action.
    void mCell(tScenarioAction& action)
    {
        if (mAccept("cell")) {
            action.fColumn = mInt("a column");
            action.fRow = mInt("a row");
        }
    }

    // Handles what follows the time on an 'at' line. Numbers go into the numbered slots of fA. A
    // ship that belongs in a slot goes into fShipArgs as a pair of slot and reference, because its
    // host identifier is not known until the event is sent.
    void mTimed(double time)
    {
        const std::string word = mWord(kTimedActions);
        if (word == "destroy") {
            mEvent(time, word, kEvShipDestroyed, true);
        } else if (word == "capture") {
            tScenarioAction& action = mEvent(time, word, kEvShipCaptured, true);
            mExpect("to");
            action.fA[0] = mTeamIndex("a team");
        } else if (word == "disengage") {
            mEvent(time, word, kEvShipDisengaged, true);
        } else if (word == "damage") {
            tScenarioAction& action = mEvent(time, word, kEvShipDamaged, true);
            if (mAccept("by")) {
                action.fShipArgs.emplace_back(0, mShip());
            }
            if (mAccept("kind")) {
                action.fA[1] = mInt("a damage kind");
            }
        } else if (word == "scan") {
            tScenarioAction& action = mEvent(time, word, kEvScan, true);
            action.fA[0] = mInt("a scan flag");
        } else if (word == "hail") {
            tScenarioAction& action = mEvent(time, word, kEvHailChosen, true);
            mExpect("option");
            action.fA[0] = mInt("an option code");
            if (mAccept("other")) {
                action.fShipArgs.emplace_back(1, mShip());
            }
        } else if (word == "stores") {
            tScenarioAction& action = mEvent(time, word, kEvStoresReport, true);
            action.fA[0] = mInt("a report kind");
            action.fA[1] = mInt("a store kind");
            action.fA[2] = mInt("a third value");
            action.fA[3] = mInt("a count");
            if (!mAtEnd()) {
                action.fA[4] = mInt("a fifth value");
            }
        } else if (word == "left") {
            tScenarioAction& action = mEvent(time, word, kEvTeamLeft, false);
            // The order on the line is the reverse of the slots: 'left 3 7' puts team 3 in slot 1
            // and the optional 7 in slot 0.
            action.fA[1] = mTeamIndex("a team");
            if (!mAtEnd()) {
                action.fA[0] = mInt("a value for a0");
            }
        } else if (word == "authority") {
            mEvent(time, word, kEvAuthorityGranted, false);
        } else if (word == "reached") {
            mCell(mEvent(time, word, kEvShipReachedCell, true));
        } else if (word == "arrived") {
            mCell(mEvent(time, word, kEvShipArrived, true));
        } else if (word == "player-changed") {
            tScenarioAction& action = mEvent(time, word, kEvPlayerShipChanged, true);
            // Without 'to', slot 0 refers to the same ship as the event itself.
            action.fShipArgs.emplace_back(0, mAccept("to") ? mShip() : action.fShip);
        } else if (word == "transfer") {
            tScenarioAction& action = mEvent(time, word, kEvShipTransfer, false);
            action.fA[0] = mInt("a transfer kind");
            // This event has no ship of its own: both ships are slot arguments, 1 and 2, after the
            // kind in slot 0.
            action.fShipArgs.emplace_back(1, mShip());
            action.fShipArgs.emplace_back(2, mShip());
        } else if (word == "control") {
            mEvent(time, word, kEvCode8000, true).fSubscribed = true;
        } else if (word == "tractor" || word == "release" || word == "link") {
            // The three words share one form, a ship and then another ship, and differ only in the
            // event code.
            const std::int32_t code = word == "tractor"   ? kEvTractorLocked
                                      : word == "release" ? kEvTractorReleased
                                                          : kEvCode400;
            tScenarioAction& action = mEvent(time, word, code, true);
            action.fOther = mShip();
        } else if (word == "event") {
            mRawEvent(time);
        } else if (word == "confirm") {
            tScenarioAction& action = mNewAction(time, eActionKind::kConfirm, word);
            action.fNumbers.push_back(mTeamIndex("a team"));
            action.fNumbers.push_back(mInt("a script ship identifier"));
            // Where no class is given, -2 is stored, so that fNumbers has three entries in either
            // case.
            action.fNumbers.push_back(mAccept("class") ? mInt("a class identifier") : -2);
        } else if (word == "start") {
            mNewAction(time, eActionKind::kStart, word);
        } else if (word == "relation") {
            tScenarioAction& action = mNewAction(time, eActionKind::kRelation, word);
            action.fNumbers.push_back(mInt("a team"));
            action.fNumbers.push_back(mInt("another team"));
        } else if (word == "answer") {
            mAnswer(time);
        } else {
            --fPos;
            mFail(kTimedActions);
        }
    }

    // A loose test that looks for the colon alone. A malformed form such as 3:x passes it on
    // purpose of reading on, and mShip then reports what is wrong with it.
    bool mNextIsTeamOrdinal()
    {
        const std::string* next = mPeekWord();
        return next && next->find(':') != std::string::npos && !mNextIsNumber();
    }

    void mRawEvent(double time)
    {
        const std::string* next = mPeekWord();
        std::int32_t code = 0;
        // rfind with position 0 tests for the prefix. A name that yields 0 is treated as unknown,
        // so an event code of 0 can be given as a number but not by name.
        if (next && next->rfind("kEv", 0) == 0) {
            code = nCodes::mEventCode(next->c_str());
            if (code == 0) {
                mFail("an event code's name");
            }
            ++fPos;
        } else if (mNextIsNumber()) {
            code = mBits("an event code");
        } else {
            mFail("an event code (a name such as kEvCode8000, or a number)");
        }
        tScenarioAction& action = mNewAction(time, eActionKind::kEvent, "event");
        action.fCode = code;
        action.fRaw = true;
        std::set<std::string> seen;
        while (!mAtEnd()) {
            const std::string field = mWord("ship, team, cell, a, b, bf, wide, narrow or end of line");
            // 'bf' is entered as 'b' because both fill fB; otherwise the second would silently
            // overwrite the first.
            if (!seen.insert(field == "bf" ? "b" : field).second) {
                --fPos;
                mFail("each field once (b and bf are the same field)");
            }
            if (field == "ship") {
                action.fShip = mShip();
            } else if (field == "team") {
                action.fTeam = mInt("a team");
            } else if (field == "cell") {
                action.fColumn = mInt("a column");
                action.fRow = mInt("a row");
            } else if (field == "a" || field == "b") {
                // An a value written team:n is that ship's host identifier, found when the event
                // is sent (a ship named so in a field of its own, as a hailed ship).
                int count = 0;
                // Takes values until something else follows or five are read; a sixth number is
                // then taken for a field name and refused. For 'a 1 3:2 5', fA[0] is 1, slot 1
                // goes to fShipArgs with ship 3:2, and fA[2] is 5. Labels are not accepted here,
                // since a bare word after the values starts the next field.
                while (count < 5 && (mNextIsNumber() || (field == "a" && mNextIsTeamOrdinal()))) {
                    if (mNextIsNumber()) {
                        (field == "a" ? action.fA : action.fB)[count++] = mBits("a value");
                    } else {
                        // The count moves on for a ship too, which keeps the later numbers in
                        // their own slots.
                        action.fShipArgs.emplace_back(count++, mShip());
                    }
                }
                if (count == 0) {
                    mFail("one to five integers");
                }
            } else if (field == "bf") {
                int count = 0;
                while (count < 5 && mPeekWord() && mDecimal(*mPeekWord())) {
                    const float value = mFloat("a number");
                    // Copies the bits of the float into the 32-bit slot without converting the
                    // number: 1.0 is stored as 0x3F800000, not as 1.
                    std::memcpy(&action.fB[count++], &value, sizeof value);
                }
                if (count == 0) {
                    mFail("one to five decimal numbers");
                }
            } else if (field == "wide") {
                action.fWide = mQuoted("a wide text");
            } else if (field == "narrow") {
                action.fNarrow = mQuoted("a narrow text");
            } else {
                --fPos;
                mFail("ship, team, cell, a, b, bf, wide, narrow or end of line");
            }
        }
    }

    // Serves both 'answer' lines, where the time is empty, and 'at' lines, where it is set. Each
    // branch creates its action first and then reads the arguments in the order they must be
    // written.
    void mAnswer(std::optional<double> time)
    {
        const std::string word = mWord(kAnswers);
        const std::string what = "answer " + word;
        if (word == "damage") {
            tScenarioAction& action = mNewAction(time, eActionKind::kAnswerDamage, what);
            action.fShip = mShip();
            action.fFloat = mFloat("a damage percentage");
        } else if (word == "voice") {
            tScenarioAction& action = mNewAction(time, eActionKind::kAnswerVoice, what);
            if (mAccept("playing")) {
                action.fFlag = true;
            } else if (!mAccept("silent")) {
                mFail("playing or silent");
            }
        } else if (word == "game-info") {
            tScenarioAction& action = mNewAction(time, eActionKind::kAnswerGameInfo, what);
            action.fNumbers.push_back(mInt("a0 of the game information"));
            action.fNumbers.push_back(mInt("the difficulty level"));
        } else if (word == "random") {
            tScenarioAction& action = mNewAction(time, eActionKind::kAnswerRandom, what);
            const std::string* next = mPeekWord();
            // The bounds arrive as one word, because the tokenizer does not split at dots. For
            // 'random 1..6 3 5' the bounds are 1 and 6 and the answers 3 and 5; a 7 would be
            // refused as out of range. Without bounds any 32-bit answer is taken.
            if (next && next->find("..") != std::string::npos) {
                const std::size_t dots = next->find("..");
                const auto lower = mInteger(next->substr(0, dots));
                const auto upper = mInteger(next->substr(dots + 2));
                // Testing the lower bound against the minimum, the upper against the maximum, and
                // one against the other is enough to put both within 32 bits, so the casts below
                // lose nothing.
                if (!lower || !upper || *lower < kInt32Min || *upper > kInt32Max || *lower > *upper) {
                    mFail("the bounds of the calls answered, L..U with L at most U");
                }
                ++fPos;
                action.fBounds =
                    std::make_pair(static_cast<std::int32_t>(*lower), static_cast<std::int32_t>(*upper));
                action.fNumbers = mNumberList("an answer for Random(" + std::to_string(*lower) + ", " +
                                                  std::to_string(*upper) + ")",
                                              *lower, *upper, 10000);
            } else {
                action.fNumbers = mNumberList("an answer", kInt32Min, kInt32Max, 10000);
            }
            // mNumberList accepts an empty list, so the need for at least one answer is enforced
            // here, for both forms.
            if (action.fNumbers.empty()) {
                mFail("one or more answers");
            }
        } else if (word == "name") {
            tScenarioAction& action = mNewAction(time, eActionKind::kAnswerName, what);
            action.fShip = mShip();
            action.fText = mQuoted("a ship name");
        } else if (word == "cell") {
            tScenarioAction& action = mNewAction(time, eActionKind::kAnswerCell, what);
            action.fShip = mShip();
            action.fNumbers.push_back(mInt("a column (0-based)"));
            action.fNumbers.push_back(mInt("a row (0-based)"));
        } else if (word == "distance") {
            tScenarioAction& action = mNewAction(time, eActionKind::kAnswerDistance, what);
            action.fShip = mShip();
            action.fFloat = mFloat("a distance");
            if (mAccept("to")) {
                action.fOther = mShip();
            }
        } else if (word == "counterpart") {
            tScenarioAction& action = mNewAction(time, eActionKind::kAnswerCounterpart, what);
            action.fShip = mShip();
            // With 'none', fOther is left as the new action has it.
            if (!mAccept("none")) {
                action.fOther = mShip();
            }
        } else if (word == "free-cell") {
            tScenarioAction& action = mNewAction(time, eActionKind::kAnswerFreeCell, what);
            action.fNumbers.push_back(mInt("a column (0-based, negative for none)"));
            action.fNumbers.push_back(mInt("a row (0-based, negative for none)"));
        } else if (word == "code20") {
            tScenarioAction& action = mNewAction(time, eActionKind::kAnswerCode20, what);
            action.fNumbers.push_back(mInt("a value"));
        } else if (word == "system") {
            tScenarioAction& action = mNewAction(time, eActionKind::kAnswerSystem, what);
            action.fShip = mShip();
            action.fNumbers.push_back(mInt("an item"));
            action.fNumbers.push_back(mInt("a value"));
        } else if (word == "stores") {
            tScenarioAction& action = mNewAction(time, eActionKind::kAnswerStores, what);
            action.fShip = mShip();
            action.fNumbers.push_back(mInt("a store kind"));
            action.fNumbers.push_back(mInt("a count"));
        } else if (word == "game-request") {
            tScenarioAction& action = mNewAction(time, eActionKind::kAnswerGameRequest, what);
            action.fNumbers.push_back(mBits("a sub-request"));
            action.fNumbers.push_back(mInt("an answer"));
        } else if (word == "create") {
            tScenarioAction& action = mNewAction(time, eActionKind::kAnswerCreate, what);
            tCreateFilter& filter = action.fCreateFor;
            // Filter words may come in any order, each once. The first word that is none of them
            // ends the loop unread and is then taken as 'refuse' or as the hull class.
            while (true) {
                if (mAccept("team")) {
                    mOnce(filter.fTeam, "team", mTeamIndex("a team"));
                } else if (mAccept("script")) {
                    mOnce(filter.fScriptID, "script", mInt("a script ship identifier"));
                } else if (mAccept("design")) {
                    mOnce(filter.fDesign, "design", mQuoted("a design name"));
                } else {
                    break;
                }
            }
            if (mAccept("refuse")) {
                // Two entries, as for a hull and a value. The range of the hull class starts at 0,
                // so -1 in the first entry can only mean a refusal.
                action.fNumbers = {-1, 0};
            } else {
                action.fNumbers.push_back(mInt("a hull class (or refuse)", 0, 16));
                action.fNumbers.push_back(mInt("a combat value", 0, kInt32Max));
                if (!mAtEnd()) {
                    action.fText = mQuoted("a ship name");
                }
            }
        } else {
            --fPos;
            mFail(kAnswers);
        }
    }

    tScenario& fScenario;
    int fLineNumber = 0;
    // Replaced for every line; pointers from mPeekWord point into it.
    std::vector<tToken> fTokens;
    // Index of the next unread token; equal to the number of tokens at the end of the line.
    std::size_t fPos = 0;
    std::map<std::string, int> fLabels;                   // label -> line of its ship
    std::vector<std::pair<std::string, int>> fLabelUses;  // label -> line that names it
    // Names that mOnceFlag has met anywhere in the file.
    std::set<std::string> fSeen;
};

}  // namespace

// Writes a reference the way mShip reads it, such as 3:2 for team 3 and ordinal 2. The exception
// is "none", which is for display: mShip would read it as a label of that name.
std::string tShipRef::mText() const
{
    switch (fKind) {
    case eKind::kHostID: return std::to_string(fHostID);
    case eKind::kLabel: return fLabel;
    case eKind::kTeamOrdinal: return std::to_string(fTeam) + ":" + std::to_string(fOrdinal);
    case eKind::kNone: break;
    }
    return "none";
}

std::string tScenarioError::mText() const
{
    return fFile + ":" + std::to_string(fLine) + ": " + fMessage;
}

bool mParseScenario(const std::string& text, const std::string& fileName, tScenario& scenario,
                    tScenarioError& error)
{
    tParser parser(fileName, scenario);
    error = tScenarioError{fileName, 0, ""};
    try {
        int lineNumber = 0;
        std::size_t start = 0;
        while (start < text.size()) {
            // A last line without '\n' is read as well; end + 1 then lies past the text and stops
            // the loop. A final '\n' does not produce an extra empty line.
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) {
                end = text.size();
            }
            std::string line = text.substr(start, end - start);
            // Makes files with CRLF and LF endings parse alike. Just one '\r' is dropped; another
            // one before it, outside a comment, is refused by mTokenize as a control byte.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            ++lineNumber;
            parser.mLine(lineNumber, line);
            start = end + 1;
        }
        // Inside the try block because it reports its faults by the same exception.
        parser.mFinish();
    } catch (const tParseFailure& failure) {
        error.fLine = failure.fLine;
        error.fMessage = failure.fMessage;
        return false;
    }
    return true;
}

namespace {

// A fixture of a `file` line, named relative to the scenario file's folder: a regular file (a link
// to one counts) of at most kMaxFixtureBytes.
bool mReadFixture(const std::string& scenarioPath, tScenarioFile& file, tScenarioError& error)
{
    // For the scenario runs/a.txt and the fixture data/x.bin this gives runs/data/x.bin. A
    // scenario path without a folder leaves the fixture relative to the current folder.
    const std::filesystem::path path = std::filesystem::path(scenarioPath).parent_path() / file.fFixture;
    // Returns false so that each check can fill the error and leave in one statement. The line
    // reported is that of the 'file' directive.
    auto fail = [&](const std::string& message) {
        error = tScenarioError{scenarioPath, file.fLine, message};
        return false;
    };
    std::error_code code;
    // The form with an error code does not throw on a file system error, so a failure comes back
    // as a status and ends in the checks below.
    const std::filesystem::file_status status = std::filesystem::status(path, code);
    if (!std::filesystem::exists(status)) {
        return fail("expected a readable fixture file, found none at " + path.string());
    }
    // Tested before opening, since opening a pipe, for instance, could wait for a writer.
    if (!std::filesystem::is_regular_file(status)) {
        return fail("expected a regular file as the fixture, found " +
                    std::string(std::filesystem::is_directory(status) ? "a folder" : "another kind of file") +
                    " at " + path.string());
    }
    std::ifstream in(path, std::ios::binary);
    // One byte more than allowed, so that a file over the limit shows itself by filling the
    // buffer, and no more than that is read however large it is.
    std::string contents(kMaxFixtureBytes + 1, '\0');
    in.read(&contents[0], static_cast<std::streamsize>(contents.size()));
    // A file shorter than the buffer sets both the fail and the end-of-file state, which is the
    // normal case. Failure without end of file, as after an open that did not work, is an error.
    if (in.bad() || (!in && !in.eof())) {
        return fail("expected a readable fixture file, found " + path.string() + " unreadable");
    }
    // Cuts off the zero bytes that the read did not replace.
    contents.resize(static_cast<std::size_t>(in.gcount()));
    if (contents.size() > kMaxFixtureBytes) {
        return fail("expected a fixture of at most 1 MiB, found " + path.string() + " larger");
    }
    file.fContents = std::move(contents);
    return true;
}

}  // namespace

// Reads and parses the file, then loads the fixtures, then checks that there is something to play.
// In that order a syntax error anywhere is reported ahead of a missing fixture.
bool mLoadScenario(const std::string& path, tScenario& scenario, tScenarioError& error)
{
    std::error_code code;
    // Asked first because on some systems a folder can be opened as a file and fails only when it
    // is read.
    if (std::filesystem::is_directory(path, code)) {
        error = tScenarioError{path, 0, "expected a scenario file, found a folder"};
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = tScenarioError{path, 0, "expected a readable scenario file"};
        return false;
    }
    std::ostringstream text;
    // For an empty file this sets the fail state of the output stream, as nothing was copied. That
    // is not a read error, so the test below looks at the input stream alone.
    text << in.rdbuf();
    if (in.bad()) {
        error = tScenarioError{path, 0, "expected a readable scenario file (reading it failed)"};
        return false;
    }
    if (!mParseScenario(text.str(), path, scenario, error)) {
        return false;
    }
    for (tScenarioFile& file : scenario.fFiles) {
        // Files with their contents written in the scenario have no fixture name and are left as
        // they are.
        if (!file.fFixture.empty() && !mReadFixture(path, file, error)) {
            return false;
        }
    }
    // Checked here and not in mParseScenario, which accepts a text without any teams.
    if (!scenario.fDefaultTeams && scenario.fTeams.empty()) {
        // Named at the last line, so that an empty file or one of comments shows where it ended.
        const std::string& all = text.str();
        // Counts the line breaks and then adds an unfinished last line: "a\nb" and "a\nb\n" both
        // give 2.
        int lines = static_cast<int>(std::count(all.begin(), all.end(), '\n'));
        if (!all.empty() && all.back() != '\n') {
            ++lines;
        }
        error = tScenarioError{path, lines > 0 ? lines : 1,
                               all.find_first_not_of(" \t\r\n") == std::string::npos
                                   ? "expected a battle to play, found an empty scenario"
                                   : "expected team lines or 'teams default', found none (nothing to play)"};
        return false;
    }
    return true;
}

}  // namespace nHost
