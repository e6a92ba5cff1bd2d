// The ASCII battle-map parser: header, ruler and grid rows of one variant, and the fixed
// character table. The map text is outside data: every access stays inside the table's lines.
#include "Spec/MapVariant.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The characters of an empty cell.
const char* const kEmptyCells = ". ";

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

// The table's lines end at its first null entry or after `limit` lines. The helpers below stop
// there on their own, so that a table is never counted line by line before it is read.
bool hasLine(const char* const* table, std::size_t limit, std::size_t i)
{
    return i < limit && table[i];
}

std::int32_t findHeader(const char* const* table, std::size_t limit, const char* name)
{
    if (!table) {
        return -1;
    }
    const char* wanted = name ? name : "";
    const std::size_t wantedLength = std::strlen(wanted);
    // A name that is part of an earlier variant's header must not select that header, so a
    // header whose text is exactly the name comes first.
    if (wantedLength > 0) {
        for (std::size_t i = 0; hasLine(table, limit, i); ++i) {
            if (isHeader(table[i]) && headerTextEquals(table[i], wanted, wantedLength)) {
                return clampToInt32(i + 1);
            }
        }
    }
    for (std::size_t i = 0; hasLine(table, limit, i); ++i) {
        if (isHeader(table[i]) && std::strstr(table[i], wanted)) {
            return clampToInt32(i + 1);
        }
    }
    return -1;
}

// Every line before `ruler` exists (the header search walked them).
tMapVariant::tSize measure(const char* const* table, std::size_t limit, std::size_t ruler)
{
    tMapVariant::tSize size{0, 0};
    if (!table || !hasLine(table, limit, ruler)) {
        return size;  // the header was the last line: no ruler and no rows
    }
    const char* rest = skipBlanks(table[ruler]);
    if (*rest == '+') {
        // Both '+' included; a lone '+' is no ruler either.
        const std::size_t length = std::strlen(rest);
        size.fWidth = length >= 2 ? clampToInt32(length - 2) : 0;
    }
    std::size_t rows = 0;
    for (std::size_t k = ruler + 1; hasLine(table, limit, k) && *skipBlanks(table[k]) != '+'; ++k) {
        ++rows;
    }
    size.fHeight = clampToInt32(rows);
    return size;
}

// Reads the grid rows from the ruler line on (rulers and borders are skipped), collecting the
// drawn cells in reading order. True when all `height` rows were read; false when the text ended,
// a separator came, or a row was cut short or malformed (the cells read so far are kept).
bool readGrid(const char* const* table, std::size_t limit, std::size_t ruler, std::size_t width,
              std::int32_t height, std::vector<tMapVariant::tDrawnCell>& drawn)
{
    std::int32_t row = 0;
    for (std::size_t k = ruler;; ++k) {
        if (!hasLine(table, limit, k) || table[k][0] == '/') {
            return false;
        }
        const char* line = skipBlanks(table[k]);
        if (*line != '+') {
            const char* bar = std::strchr(line, '|');
            if (!bar) {
                return false;
            }
            const char* cells = bar + 1;
            const std::size_t available = std::strlen(cells);
            const std::size_t inRow = available < width ? available : width;
            // Most cells are empty: each run of them is skipped at once (the run ends at the
            // row's end at the latest, which is no empty cell).
            for (std::size_t j = std::strspn(cells, kEmptyCells); j < inRow;
                 j += 1 + std::strspn(cells + j + 1, kEmptyCells)) {
                drawn.push_back({cells[j], static_cast<std::int32_t>(j), row});
            }
            if (available <= width) {
                return false;  // the row ends early, or lacks its closing bar
            }
            if (cells[width] != '|') {
                return false;
            }
            ++row;
        }
        if (row >= height) {
            return true;
        }
    }
}

}  // namespace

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
    case '?':
    case 'C': return {1, 0};
    case '&':
    case 'c': return {1, 1};
    case ',':
    case 'B': return {2, 0};
    case ':':
    case 'b': return {2, 1};
    case '$':
    case 'e': return {3, 0};
    case '^':
    case 'f': return {4, 0};
    case '~': return {5, 0};
    case '%':
    case 'E': return {6, 0};
    case '@': return {8, 10};
    case '[':
    case 'a': return {9, 0};
    case ']':
    case 'A': return {9, 1};
    case '*': return {9, 2};
    case '>':
    case 'D': return {10, 0};
    case '<':
    case 'd': return {10, 1};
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
    return findHeader(table, lineCount, name);
}

tMapVariant::tSize tMapVariant::mMeasure(const char* const* table, std::size_t lineCount,
                                         std::int32_t rulerIndex)
{
    if (rulerIndex < 0) {
        return {0, 0};
    }
    // The lines before the ruler must exist before measure may read on from it.
    const std::size_t ruler = static_cast<std::size_t>(rulerIndex);
    if (mCountLines(table, ruler < lineCount ? ruler : lineCount) < ruler) {
        return {0, 0};
    }
    return measure(table, lineCount, ruler);
}

void tMapVariant::mParse(const char* name, const char* const* table, tMapCatalogue& catalogue,
                         std::size_t lineCount)
{
    mBuild(name, table, mReadGrid(name, table, lineCount), catalogue);
}

tMapVariant::tGrid tMapVariant::mReadGrid(const char* name, const char* const* table, std::size_t lineCount)
{
    tGrid grid;
    const std::int32_t header = findHeader(table, lineCount, name);
    if (header < 0) {
        return grid;
    }
    const tSize size = measure(table, lineCount, static_cast<std::size_t>(header));
    grid.fWidth = size.fWidth;
    grid.fHeight = size.fHeight;
    if (grid.fWidth <= 0 && grid.fHeight <= 0) {
        return grid;
    }
    if (grid.fHeight <= 0) {
        grid.fComplete = true;  // a ruler without rows: nothing left to read
        return grid;
    }
    grid.fComplete = readGrid(table, lineCount, static_cast<std::size_t>(header),
                              static_cast<std::size_t>(grid.fWidth), grid.fHeight, grid.fCells);
    return grid;
}

void tMapVariant::mBuild(const char* name, const char* const* table, const tGrid& grid,
                         tMapCatalogue& catalogue)
{
    fVariantName = name;
    fMapText = grid.fComplete ? nullptr : table;
    fWidth = grid.fWidth;
    fHeight = grid.fHeight;
    fObjects.clear();

    // The objects are made once their number is known: the record keeps exactly as many, and no
    // object is copied while the vector grows.
    fObjects.reserve(grid.fCells.size());
    // The first cell of each character makes its object (kind, sub-code, value and label looked
    // up once, and added when the catalogue lacks them); every later cell of it copies that one.
    std::size_t firstOf[256];
    std::fill(std::begin(firstOf), std::end(firstOf), kNone);
    for (const tDrawnCell& cell : grid.fCells) {
        const char c = cell.fChar;
        std::size_t& first = firstOf[static_cast<unsigned char>(c)];
        if (first != kNone) {
            fObjects.push_back(fObjects[first]);
            fObjects.back().fColumn = cell.fColumn;
            fObjects.back().fRow = cell.fRow;
            continue;
        }
        tCharKind kind = mCharKind(c);
        nHostLayout::tHostString label;
        if (c >= '0' && c <= '9') {
            kind = {kKindPlacement, kKindPlacement};
            label = catalogue.mLabelOf(c);
        }
        const std::int32_t value = catalogue.fCatalogueValues[c];
        first = fObjects.size();
        fObjects.push_back(
            tMapObject(kind.fKind, cell.fColumn, cell.fRow, true, kind.fSubKind, value, label));
    }
}
