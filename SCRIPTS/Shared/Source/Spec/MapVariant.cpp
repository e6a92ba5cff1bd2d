// The ASCII battle-map parser: header, ruler and grid rows of one variant, and the fixed
// character table. The map text is outside data: every access stays inside the table's lines.
#include "Spec/MapVariant.h"

#include <cstring>
#include <limits>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

const char* skipBlanks(const char* text)
{
    while (isBlank(*text)) {
        ++text;
    }
    return text;
}

bool isHeader(const char* line)
{
    return line[0] == '/' && line[1] == '/';
}

// The header's own text: what follows "//", without surrounding blanks or a line-end mark.
bool headerTextEquals(const char* line, const char* name, std::size_t nameLength)
{
    const char* text = skipBlanks(line + 2);
    std::size_t length = std::strlen(text);
    while (length > 0 && (isBlank(text[length - 1]) || text[length - 1] == '\r')) {
        --length;
    }
    return length == nameLength && std::memcmp(text, name, nameLength) == 0;
}

std::int32_t clampToInt32(std::size_t value)
{
    const std::size_t most = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(value < most ? value : most);
}

} // namespace

tMapVariant::tMapVariant(const char* name, const char* const* table, tMapCatalogue& catalogue,
                         std::size_t lineCount)
    : fWidth(0), fHeight(0), fMapText(nullptr)
{
    mParse(name, table, catalogue, lineCount);
}

tMapVariant::tCharKind tMapVariant::mCharKind(char c)
{
    if (c >= 'G' && c <= 'Z') {
        return {kKindStartSlot, c - 71};
    }
    if (c >= 'g' && c <= 'z') {
        return {kKindPartnerSlot, c - 71};
    }
    if (c >= '0' && c <= '9') {
        return {8, c - '0'};
    }
    switch (c) {
    case '!': return {7, 0};
    case ')': return {7, 1};
    case '(': return {7, 2};
    case '?': case 'C': return {1, 0};
    case '&': case 'c': return {1, 1};
    case ',': case 'B': return {2, 0};
    case ':': case 'b': return {2, 1};
    case '$': case 'e': return {3, 0};
    case '^': case 'f': return {4, 0};
    case '~': return {5, 0};
    case '%': case 'E': return {6, 0};
    case '@': return {8, 10};
    case '[': case 'a': return {9, 0};
    case ']': case 'A': return {9, 1};
    case '*': return {9, 2};
    case '>': case 'D': return {10, 0};
    case '<': case 'd': return {10, 1};
    case '#': return {11, 0};
    case '{': return {21, 0};
    default: return {kKindUnknown, -1};
    }
}

std::size_t tMapVariant::mCountLines(const char* const* table, std::size_t limit)
{
    std::size_t count = 0;
    if (table) {
        while (count < limit && table[count]) {
            ++count;
        }
    }
    return count;
}

std::int32_t tMapVariant::mFindHeader(const char* const* table, std::size_t lineCount, const char* name)
{
    const std::size_t count = mCountLines(table, lineCount);
    const char* wanted = name ? name : "";
    const std::size_t wantedLength = std::strlen(wanted);
    // A name that is part of an earlier variant's header must not select that header, so a
    // header whose text is exactly the name comes first.
    if (wantedLength > 0) {
        for (std::size_t i = 0; i < count; ++i) {
            if (isHeader(table[i]) && headerTextEquals(table[i], wanted, wantedLength)) {
                return clampToInt32(i + 1);
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (isHeader(table[i]) && std::strstr(table[i], wanted)) {
            return clampToInt32(i + 1);
        }
    }
    return -1;
}

tMapVariant::tSize tMapVariant::mMeasure(const char* const* table, std::size_t lineCount,
                                         std::int32_t rulerIndex)
{
    const std::size_t count = mCountLines(table, lineCount);
    tSize size{0, 0};
    if (rulerIndex < 0 || static_cast<std::size_t>(rulerIndex) >= count) {
        return size;   // the header was the last line: no ruler and no rows
    }
    const std::size_t ruler = static_cast<std::size_t>(rulerIndex);
    const char* rest = skipBlanks(table[ruler]);
    if (*rest == '+') {
        // Both '+' included; a lone '+' is no ruler either.
        const std::size_t length = std::strlen(rest);
        size.fWidth = length >= 2 ? clampToInt32(length - 2) : 0;
    }
    std::size_t rows = 0;
    for (std::size_t k = ruler + 1; k < count && *skipBlanks(table[k]) != '+'; ++k) {
        ++rows;
    }
    size.fHeight = clampToInt32(rows);
    return size;
}

void tMapVariant::mParse(const char* name, const char* const* table, tMapCatalogue& catalogue,
                         std::size_t lineCount)
{
    fVariantName = name;
    fMapText = table;
    fWidth = 0;
    fHeight = 0;
    fObjects.clear();

    const std::size_t count = mCountLines(table, lineCount);
    const std::int32_t header = mFindHeader(table, count, name);
    if (header < 0) {
        return;
    }
    const tSize size = mMeasure(table, count, header);
    fWidth = size.fWidth;
    fHeight = size.fHeight;
    if (fWidth <= 0 && fHeight <= 0) {
        return;
    }
    if (fHeight <= 0) {
        fMapText = nullptr;
        return;
    }

    const std::size_t width = static_cast<std::size_t>(fWidth);
    std::int32_t row = 0;
    // The ruler line itself is looked at first; it is skipped like every '+' line.
    for (std::size_t k = static_cast<std::size_t>(header);; ++k) {
        if (k >= count || table[k][0] == '/') {
            return;
        }
        const char* line = skipBlanks(table[k]);
        if (*line != '+') {
            const char* bar = std::strchr(line, '|');
            if (!bar) {
                return;
            }
            const char* cells = bar + 1;
            const std::size_t available = std::strlen(cells);
            for (std::size_t j = 0; j < width; ++j) {
                if (j >= available) {
                    return;   // the row ends early: its objects so far remain
                }
                const char c = cells[j];
                if (c == '.' || c == ' ') {
                    continue;
                }
                tCharKind kind = mCharKind(c);
                nHostLayout::tHostString label;
                if (c >= '0' && c <= '9') {
                    kind = {kKindPlacement, kKindPlacement};
                    label = catalogue.mLabelOf(c);
                }
                const std::int32_t value = catalogue.fCatalogueValues[c];
                fObjects.push_back(tMapObject(kind.fKind, static_cast<std::int32_t>(j), row, true,
                                              kind.fSubKind, value, label));
            }
            if (width >= available || cells[width] != '|') {
                return;
            }
            ++row;
        }
        if (row >= fHeight) {
            fMapText = nullptr;
            return;
        }
    }
}
