// tTranscript: copying message fields out of a message and writing entries as readable lines.
#include "Transcript.h"

#include "Codes/Codes.h"
#include "Network/NetMsgClass.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <utility>
#include <vector>

namespace nHost {

namespace {

// Turns plug-in messages and host events into transcript entries and renders them as readable
// lines or as JSON objects, one to an entry. tMessageFields::mFrom copies a message into plain
// fields, with wide text converted to UTF-8 and narrow text read by its stored length.
// tTranscript::mAdd then holds an entry, formats it into a pending block, or drops it, as the mode
// says. Held entries can be searched with mFind and written later; streamed text leaves in blocks,
// and the last partial block needs a call to mFlush.
void mAppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // Two bytes carry 5 and 6 bits. U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, that is C3 A9; the
        // longer forms below add 6 bits with each further byte.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A wide text's 16-bit units as UTF-8: a surrogate pair becomes its one character, and a surrogate
// without its partner U+FFFD, so that whatever units a plug-in sends the result is valid UTF-8.
std::string mWideToUtf8(const tString& text)
{
    constexpr std::uint32_t kReplacement = 0xFFFD;
    std::string out;
    const std::int32_t length = text.mLength();
    for (std::int32_t i = 0; i < length; ++i) {
        const std::uint32_t unit = text.mAt(i);
        // The length test comes first so that the unit after the last is not read. A high
        // surrogate counts as a pair only if a low one follows directly.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && text.mAt(i + 1) >= 0xDC00 &&
            text.mAt(i + 1) <= 0xDFFF) {
            // The increment consumes the low half, so the loop does not meet it again as a lone
            // surrogate. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
            const std::uint32_t low = text.mAt(++i);
            mAppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            mAppendUtf8(out, kReplacement);
        } else {
            mAppendUtf8(out, unit);
        }
    }
    return out;
}

// A text in double quotes; quotes, backslashes, line ends and other control bytes escaped.
std::string mQuoted(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            // Bytes from 0x80 up fall through to the last branch unchanged, which keeps UTF-8 text
            // readable. A tab becomes \x09.
            out += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// "%g", with the exponent written in at least two digits on every C runtime.
std::string mNumberText(double value)
{
    // Handled before printf, because C runtimes differ in how they spell these values. The sign of
    // a NaN is not shown.
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    std::string out = text;
    const std::size_t e = out.find('e');
    if (e != std::string::npos && e + 2 < out.size()) {
        // Strips leading zeros of the exponent until two digits are left: "1e+006" becomes
        // "1e+06", while "1e+100" stays because its first digit is not zero.
        std::size_t digits = e + 2;  // after the sign
        while (out.size() - digits > 2 && out[digits] == '0') {
            out.erase(digits, 1);
        }
    }
    return out;
}

}  // namespace

const char* mKindName(eEntryKind kind)
{
    switch (kind) {
    case eEntryKind::kOp: return "op";
    case eEntryKind::kCmd: return "cmd";
    case eEntryKind::kEvent: return "event";
    case eEntryKind::kText: return "text";
    case eEntryKind::kCreate: return "create";
    case eEntryKind::kRandom: return "random";
    case eEntryKind::kResult: return "result";
    case eEntryKind::kFile: return "file";
    case eEntryKind::kWarning: return "warning";
    case eEntryKind::kError: return "error";
    }
    // Reached only for a value that matches none of the enumerators listed above.
    return "?";
}

namespace {

// The narrow field as the message's own serializer streams it, so that a block of bytes (a route
// of cell pairs) is read whole, zero bytes included: the fields before it are stepped over as the
// message's field table lays them out.
std::string mNarrowBytes(const tShipSystemsInfo& message)
{
    // A length of zero or less counts as zero; a negative one converted to an unsigned size would
    // ask for an enormous buffer.
    const std::size_t wideUnits = message.fWideText.mLength() > 0 ? message.fWideText.mLength() : 0;
    // Room for every fixed field, the wide text and the longest narrow field the form can hold.
    std::vector<std::uint8_t> buffer(256 + 2 * wideUnits + 0xFFFF);
    // The number of bytes written is the limit for the walk below; the rest of the buffer is just
    // spare room.
    const std::int32_t written = const_cast<tShipSystemsInfo&>(message).mWrite(buffer.data());
    std::size_t at = 0;
    auto count16 = [&buffer](std::size_t pos) {
        // Counts are stored low byte first: the bytes 34 12 give 0x1234.
        return static_cast<std::size_t>(buffer[pos] | (buffer[pos + 1] << 8));
    };
    for (const tNetMsgField* field = message.mGetFieldTable(); field->fKind != kFieldEnd; ++field) {
        // Two bytes must remain before a count can be read at this position.
        if (static_cast<std::int32_t>(at + 2) > written) {
            break;
        }
        if (field->fKind == kFieldNarrowText) {
            const std::size_t length = count16(at);
            // A count that reaches past the written bytes is not used; the walk ends and the
            // fallback at the bottom applies.
            if (static_cast<std::int32_t>(at + 2 + length) > written) {
                break;
            }
            return std::string(buffer.begin() + static_cast<std::ptrdiff_t>(at + 2),
                               buffer.begin() + static_cast<std::ptrdiff_t>(at + 2 + length));
        }
        if (field->fKind == kFieldWideText) {
            // A wide text takes its two-byte count plus two bytes a unit, so five units move the
            // position on by 12.
            at += 2 + 2 * count16(at);
        } else if (field->fKind > 0) {
            // A positive kind is itself the width of a fixed field in bytes.
            at += static_cast<std::size_t>(field->fKind);
        } else {
            break;  // a kind the message object does not use
        }
    }
    // Fallback when the walk finds no usable narrow field: the pointer is read as a C string,
    // which stops at the first zero byte. It must not be null, which mFrom checks before calling.
    return message.fNarrowText;
}

// A patrol order (ship order 3) whose narrow field holds exactly its a2 route points, four bytes a
// point: the transcript shows them as (column, row) pairs of 16-bit integers.
bool mIsRouteOrder(const std::string& name, const tMessageFields& m)
{
    // The sign of a2 is tested before its conversion to an unsigned size. With a2 = 3 the field
    // must hold exactly 12 bytes; at 13 it is shown as ordinary narrow text.
    return name == "kCmdShipOrder" && m.fA[0] == 3 && m.fHasNarrow && m.fA[2] > 0 &&
           m.fNarrow.size() == 4 * static_cast<std::size_t>(m.fA[2]);
}

// Reads four bytes a point, low byte first, as signed numbers: 05 00 FF FF gives (5,-1). An
// incomplete group at the end is ignored.
std::vector<std::pair<std::int16_t, std::int16_t>> mRoutePoints(const std::string& bytes)
{
    std::vector<std::pair<std::int16_t, std::int16_t>> points;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        auto value = [&bytes](std::size_t pos) {
            return static_cast<std::int16_t>(static_cast<std::uint16_t>(
                static_cast<unsigned char>(bytes[pos]) | (static_cast<unsigned char>(bytes[pos + 1]) << 8)));
        };
        points.emplace_back(value(i), value(i + 2));
    }
    return points;
}

}  // namespace

// Copies the texts as well as the numbers, so an entry does not depend on the message object
// afterwards.
tMessageFields tMessageFields::mFrom(const tShipSystemsInfo& message)
{
    tMessageFields fields;
    fields.fCode = message.fCode;
    fields.fShip = message.fShip;
    fields.fTeam = message.fTeam;
    fields.fColumn = message.fColumn;
    fields.fRow = message.fRow;
    for (int i = 0; i < 5; ++i) {
        fields.fA[i] = message.fA[i];
        fields.fB[i] = message.fB[i];
    }
    fields.fWide = mWideToUtf8(message.fWideText);
    // Keeps a null narrow text apart from an empty one: the readable form omits the first and
    // shows the second as narrow="", while JSON writes null and "".
    fields.fHasNarrow = message.fNarrowText != nullptr;
    if (message.fNarrowText) {
        fields.fNarrow = mNarrowBytes(message);
    }
    return fields;
}

// Reads the 32 bits of a b value as a float without converting the number: 1065353216 (0x3F800000)
// gives 1.0, not a large float. The copy through memcpy avoids reading an integer through a float
// pointer. The index must be 0 to 4.
float tMessageFields::mBFloat(int i) const
{
    float value;
    std::memcpy(&value, &fB[i], sizeof value);
    return value;
}

// Sets neither the text nor the float mark. The formatters test for text, then for float, and
// otherwise print fNumber, so each maker has to set the mark that fits its value.
tField mNumberField(const char* name, std::int64_t value)
{
    tField field;
    field.fName = name;
    field.fNumber = value;
    return field;
}

tField mFloatField(const char* name, double value)
{
    tField field;
    field.fName = name;
    field.fIsFloat = true;
    field.fFloat = value;
    return field;
}

tField mTextField(const char* name, const char* text)
{
    // A null pointer becomes an empty text here, since a std::string must not be built from null.
    return mTextField(name, std::string(text ? text : ""));
}

tField mTextField(const char* name, const std::string& text)
{
    tField field;
    field.fName = name;
    field.fIsText = true;
    field.fText = text;
    return field;
}

// The first field of that name wins. A missing field gives 0, the same as a stored 0; mHas tells
// the two apart.
std::int64_t tEntry::mNumber(const std::string& name) const
{
    for (const tField& field : fFields) {
        if (field.fName == name) {
            return field.fNumber;
        }
    }
    return 0;
}

// As with mNumber, an absent field and an empty text look alike to the caller.
std::string tEntry::mText(const std::string& name) const
{
    for (const tField& field : fFields) {
        if (field.fName == name) {
            return field.fText;
        }
    }
    return std::string();
}

bool tEntry::mHas(const std::string& name) const
{
    for (const tField& field : fFields) {
        if (field.fName == name) {
            return true;
        }
    }
    return false;
}

// An empty name matches any name of the kind. The pointers lead into fEntries, so they should be
// used before that list changes. Entries that were streamed or dropped are not found, because mAdd
// does not store them.
std::vector<const tEntry*> tTranscript::mFind(eEntryKind kind, const std::string& name) const
{
    std::vector<const tEntry*> found;
    for (const tEntry& entry : fEntries) {
        if (entry.fKind == kind && (name.empty() || entry.fName == name)) {
            found.push_back(&entry);
        }
    }
    return found;
}

namespace {

const char* mDirection(eEntryKind kind)
{
    switch (kind) {
    case eEntryKind::kOp:
    case eEntryKind::kEvent: return "->";
    case eEntryKind::kResult:
    case eEntryKind::kFile:
    case eEntryKind::kWarning: return "==";
    case eEntryKind::kError: return "!!";
    // The remaining kinds, cmd, text, create and random, share this arrow.
    default: return "<-";
    }
}

// Taking the array by reference fixes its size at five, so the loop bound cannot disagree with the
// argument. The result, such as [3,0,2,0,0], is also a valid JSON array.
std::string mList(const std::int32_t (&values)[5])
{
    std::string out = "[";
    for (int i = 0; i < 5; ++i) {
        out += (i ? "," : "") + std::to_string(values[i]);
    }
    return out + "]";
}

// Lets the readable form leave out an array that is all zeros; the JSON form writes both arrays
// regardless.
bool mAnySet(const std::int32_t (&values)[5])
{
    for (std::int32_t value : values) {
        if (value != 0) {
            return true;
        }
    }
    return false;
}

// The length of the valid UTF-8 sequence at text[i] (shortest form, no surrogates, at most
// U+10FFFF); 0 when the byte there starts none.
std::size_t mUtf8Length(const std::string& text, std::size_t i)
{
    const unsigned char first = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t low = 0;  // the least code point of that length, so that no longer form passes
    // C0 and C1 could start only overlong forms, and F5 and above only code points past U+10FFFF,
    // so they are left out of the ranges. ASCII bytes also give 0 here; the caller does not ask
    // about them.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        low = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        low = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        low = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is rejected before its missing bytes are read.
    if (i + length > text.size()) {
        return 0;
    }
    // The shift leaves just the payload bits of the first byte: mask 0x1F for two bytes, 0x0F for
    // three, 0x07 for four. E2 82 AC starts with 2 and builds up to 0x20AC.
    std::uint32_t code = first & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Catches what the first byte cannot show: E0 80 80 decodes to 0, below 0x800, and ED A0 80 to
    // the surrogate D800; both give 0.
    return code >= low && code <= 0x10FFFF && !surrogate ? length : 0;
}

// A JSON string: quotes, backslashes and control bytes escaped. Valid UTF-8 is written as it is;
// each byte that is no part of a valid UTF-8 sequence is written as \u00XX, the byte read as a
// Latin-1 character (the game's texts are single-byte), so that any text gives valid JSON.
std::string mJsonString(const std::string& text)
{
    static const char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    // The loop has no step of its own, because a valid sequence advances by its whole length and
    // anything else by one byte.
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = mUtf8Length(text, i);
            if (length > 0) {
                out.append(text, i, length);
                i += length;
                continue;
            }
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c >= 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    return out + "\"";
}

// JSON has no notation for NaN or infinity, so both become null.
std::string mJsonFloat(float value)
{
    return std::isfinite(value) ? mNumberText(value) : "null";
}

}  // namespace

// Builds one entry's readable form: time, arrow, kind and name, then the message fields for cmd
// and event, then the entry's own fields. Zero positions, all-zero arrays and empty wide texts are
// left out to keep lines short. The result has no line end of its own, and a file entry can span
// several lines.
std::string tTranscript::mFormat(const tEntry& entry)
{
    char time[32];
    // Right-aligned in nine characters so that entries line up: 12.5 becomes three spaces and
    // 12.500.
    std::snprintf(time, sizeof time, "%9.3f", entry.fTime);
    std::string line =
        std::string(time) + " " + mDirection(entry.fKind) + " " + mKindName(entry.fKind) + " " + entry.fName;
    if (entry.fKind == eEntryKind::kCmd || entry.fKind == eEntryKind::kEvent) {
        const tMessageFields& m = entry.fMessage;
        line += " ship=" + std::to_string(m.fShip) + " team=" + std::to_string(m.fTeam);
        if (m.fColumn != 0 || m.fRow != 0) {
            line += " col=" + std::to_string(m.fColumn) + " row=" + std::to_string(m.fRow);
        }
        if (mAnySet(m.fA)) {
            line += " a=" + mList(m.fA);
        }
        if (mAnySet(m.fB)) {
            // The same five values appear twice, as integers and as floats from the same bits,
            // since the format does not know which reading is meant.
            line += " b=" + mList(m.fB) + " bf=[";
            for (int i = 0; i < 5; ++i) {
                line += (i ? "," : "") + mNumberText(m.mBFloat(i));
            }
            line += "]";
        }
        if (!m.fWide.empty()) {
            line += " wide=" + mQuoted(m.fWide);
        }
        // A route replaces the narrow text here, because its bytes would mostly show as escapes.
        if (mIsRouteOrder(entry.fName, m)) {
            line += " route=";
            for (const auto& [column, row] : mRoutePoints(m.fNarrow)) {
                line += "(" + std::to_string(column) + "," + std::to_string(row) + ")";
            }
        } else if (m.fHasNarrow) {
            line += " narrow=" + mQuoted(m.fNarrow);
        }
    }
    const tField* contents = nullptr;
    for (const tField& field : entry.fFields) {
        if (entry.fKind == eEntryKind::kFile && field.fIsText && field.fName == "text") {
            // Put aside until the other fields are on the first line, so that the file's contents
            // come last whatever the field order.
            contents = &field;
            continue;
        }
        // A shown text's number stands beside its wording: text=#4 "Hold the line".
        if (entry.fKind == eEntryKind::kText && field.fName == "index" && !field.fIsText) {
            continue;
        }
        // A negative index fails this test, and the index field itself has been skipped above, so
        // such a text appears without a number as text="...".
        if (entry.fKind == eEntryKind::kText && field.fName == "text" && entry.mHas("index") &&
            entry.mNumber("index") >= 0) {
            line += " text=#" + std::to_string(entry.mNumber("index")) + " " + mQuoted(field.fText);
            continue;
        }
        line += " " + field.fName + "=" +
                (field.fIsText    ? mQuoted(field.fText)
                 : field.fIsFloat ? mNumberText(field.fFloat)
                                  : std::to_string(field.fNumber));
    }
    // A written file's contents follow as indented lines, tabs kept, other control bytes escaped.
    if (contents) {
        std::size_t start = 0;
        const std::string& text = contents->fText;
        // A line end at the very end of the file adds no empty line: "a\nb\n" gives two lines. An
        // empty line in the middle is kept.
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) {
                end = text.size();
            }
            std::string shown;
            for (char c : text.substr(start, end - start)) {
                const unsigned char byte = static_cast<unsigned char>(c);
                if (c != '\t' && (byte < 0x20 || byte == 0x7F)) {
                    static const char kHex[] = "0123456789ABCDEF";
                    shown += "\\x";
                    shown += kHex[byte >> 4];
                    shown += kHex[byte & 15];
                } else {
                    shown += c;
                }
            }
            line += "\n          | " + shown;
            // Steps over the line end; for a last line without one, this passes the size and ends
            // the loop.
            start = end + 1;
        }
    }
    return line;
}

// Affects entries added from now on; those already held stay in fEntries. The stream is kept by
// address, so it must outlive the streaming, including the final mFlush.
void tTranscript::mStreamTo(std::ostream& out, bool json, std::size_t block)
{
    fMode = eMode::kStream;
    fOut = &out;
    fJson = json;
    fBlock = block;
}

void tTranscript::mDrop()
{
    fMode = eMode::kDrop;
    // With no stream set, a later mFlush writes nothing and just reports whether an earlier write
    // failed.
    fOut = nullptr;
}

void tTranscript::mAdd(tEntry entry)
{
    switch (fMode) {
    case eMode::kHold: fEntries.push_back(std::move(entry)); break;
    case eMode::kStream:
        fPending += fJson ? mFormatJson(entry) : mFormat(entry);
        fPending += '\n';
        // The block size is a threshold, not a limit: the text is written once it reaches that
        // size, with whole entries. A size of 0 writes after each entry.
        if (fPending.size() >= fBlock) {
            mFlush();
        }
        break;
    case eMode::kDrop: break;
    }
}

bool tTranscript::mFlush()
{
    if (fOut && !fPending.empty()) {
        // After one failed write nothing more is sent, even if the stream recovers, so the output
        // has no gap in its middle. The pending text is cleared all the same, which keeps it from
        // growing for the rest of the run.
        if (!fWriteFailed) {
            fOut->write(fPending.data(), static_cast<std::streamsize>(fPending.size()));
            fOut->flush();
            fWriteFailed = !*fOut;
        }
        fPending.clear();
    }
    return !fWriteFailed;
}

void tTranscript::mWriteText(std::ostream& out) const
{
    // Covers the held entries only; in streaming mode the text has gone out through mFlush
    // instead.
    for (const tEntry& entry : fEntries) {
        out << mFormat(entry) << '\n';
    }
}

// Builds one entry as a JSON object on a single line. Unlike the readable form, it writes the
// message fields even when they are zero or empty, so a reader finds the same keys on each cmd and
// event entry. The entry's name goes out as "code" for those two kinds and as "name" for an op.
std::string tTranscript::mFormatJson(const tEntry& entry)
{
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", entry.fTime);
    std::string line = std::string("{\"t\":") + time + ",\"kind\":\"" + mKindName(entry.fKind) + "\"";
    if (entry.fKind == eEntryKind::kCmd || entry.fKind == eEntryKind::kEvent) {
        const tMessageFields& m = entry.fMessage;
        line += ",\"code\":" + mJsonString(entry.fName) + ",\"ship\":" + std::to_string(m.fShip) +
                ",\"team\":" + std::to_string(m.fTeam) + ",\"col\":" + std::to_string(m.fColumn) +
                ",\"row\":" + std::to_string(m.fRow) + ",\"a\":" + mList(m.fA) + ",\"b\":" + mList(m.fB) +
                ",\"bf\":[";
        for (int i = 0; i < 5; ++i) {
            line += (i ? "," : "") + mJsonFloat(m.mBFloat(i));
        }
        line += "],\"wide\":" + mJsonString(m.fWide) +
                ",\"narrow\":" + (m.fHasNarrow ? mJsonString(m.fNarrow) : "null");
        // The route is added beside the narrow text, not in place of it, and appears only for
        // patrol orders that pass the size check.
        if (mIsRouteOrder(entry.fName, m)) {
            line += ",\"route\":[";
            const char* separator = "";
            for (const auto& [column, row] : mRoutePoints(m.fNarrow)) {
                line += separator + ("[" + std::to_string(column) + "," + std::to_string(row) + "]");
                separator = ",";
            }
            line += "]";
        }
    } else if (entry.fKind == eEntryKind::kOp) {
        line += ",\"name\":" + mJsonString(entry.fName);
    }
    for (const tField& field : entry.fFields) {
        // Text is tested first, then float, as in mFormat. A float field that is not finite
        // becomes null, like the bf values.
        line += "," + mJsonString(field.fName) + ":" +
                (field.fIsText    ? mJsonString(field.fText)
                 : field.fIsFloat ? (std::isfinite(field.fFloat) ? mNumberText(field.fFloat) : "null")
                                  : std::to_string(field.fNumber));
    }
    return line + "}";
}

void tTranscript::mWriteJson(std::ostream& out) const
{
    // Gives one object a line, not an enclosing array, so the output can be read line by line.
    for (const tEntry& entry : fEntries) {
        out << mFormatJson(entry) << '\n';
    }
}

}  // namespace nHost
