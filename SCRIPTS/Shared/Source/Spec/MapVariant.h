// One battle-map variant parsed from the mission's ASCII map text: grid size and the objects drawn
// in it. The host reads it in place inside the mission-spec record, so its layout is fixed.
#pragma once

#include "HostLayout/HostLayout.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MapObject.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class tMapVariant {
public:
    // Kind codes of the fixed character table that the parser itself relies on.
    static constexpr std::int32_t kKindUnknown = 0;       // any character the table lacks
    static constexpr std::int32_t kKindStartSlot = 17;    // 'G' to 'Z'
    static constexpr std::int32_t kKindPartnerSlot = 18;  // 'g' to 'z'
    static constexpr std::int32_t kKindPlacement = 20;    // a digit: kind and sub-code of its object

    // Passed as a line count: the table ends at its first null entry only.
    static constexpr std::size_t kWholeTable = static_cast<std::size_t>(-1);

    struct tCharKind {
        std::int32_t fKind;
        std::int32_t fSubKind;
    };
    struct tSize {
        std::int32_t fWidth;
        std::int32_t fHeight;
    };

    // One drawn cell of a grid: its character and place.
    struct tDrawnCell {
        char fChar;
        std::int32_t fColumn;
        std::int32_t fRow;
    };
    // What a variant's text gives before the catalogue is asked: the grid's size, its drawn cells
    // in reading order, and whether every row was read. The map text is constant, so a load reads
    // it once and builds each later record's variants from this.
    struct tGrid {
        std::int32_t fWidth = 0;
        std::int32_t fHeight = 0;
        bool fComplete = false;  // the variant's fMapText ends null
        std::vector<tDrawnCell> fCells;
    };

    // No grid, no objects, no name and no map text.
    tMapVariant() : fWidth(0), fHeight(0), fMapText(nullptr) {}
    // Parses the variant `name` out of `table` (see mParse).
    tMapVariant(const char* name, const char* const* table, tMapCatalogue& catalogue,
                std::size_t lineCount = kWholeTable);

    // Reads the grid of the variant `name`: one object per drawn cell, in reading order. The table
    // ends at its first null entry or after `lineCount` lines, whichever comes first. Characters
    // the catalogue lacks are added to it. fMapText ends null when every grid row was read.
    void mParse(const char* name, const char* const* table, tMapCatalogue& catalogue,
                std::size_t lineCount = kWholeTable);

    // The first half of mParse: the grid of variant `name`, nothing asked of a catalogue.
    static tGrid mReadGrid(const char* name, const char* const* table, std::size_t lineCount = kWholeTable);
    // The second half: the variant from a grid read out of `table`, each drawn cell's value and
    // label looked up in the catalogue (characters it lacks are added to it), as mParse leaves it.
    void mBuild(const char* name, const char* const* table, const tGrid& grid, tMapCatalogue& catalogue);

    // The fixed character table: kind code and sub-code of a map character.
    static tCharKind mCharKind(char c);

    // Number of lines of a table: the entries before the first null one, at most `limit`.
    static std::size_t mCountLines(const char* const* table, std::size_t limit = kWholeTable);

    // Index of the line after the header of variant `name`, or -1. A header is a line beginning
    // with "//"; one whose text is exactly the name wins, else the first one containing the name
    // (an empty name takes the first header).
    static std::int32_t mFindHeader(const char* const* table, std::size_t lineCount, const char* name);

    // Width from the ruler line `rulerIndex` (0 when it is no ruler) and the number of rows below
    // it up to the bottom border or the end of the table.
    static tSize mMeasure(const char* const* table, std::size_t lineCount, std::int32_t rulerIndex);

    std::int32_t fWidth;
    std::int32_t fHeight;
    nHostLayout::tHostVector<tMapObject> fObjects;
    nHostLayout::tHostString fVariantName;
    const char* const* fMapText;  // the map text table; null once every row was read
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(tMapVariant, fWidth) == 0x00, "tMapVariant layout");
static_assert(offsetof(tMapVariant, fHeight) == 0x04, "tMapVariant layout");
static_assert(offsetof(tMapVariant, fObjects) == 0x08, "tMapVariant layout");
static_assert(offsetof(tMapVariant, fVariantName) == 0x18, "tMapVariant layout");
static_assert(offsetof(tMapVariant, fMapText) == 0x28, "tMapVariant layout");
static_assert(sizeof(tMapVariant) == 44, "tMapVariant is 44 bytes");
#endif
