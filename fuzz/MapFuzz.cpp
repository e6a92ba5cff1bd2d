// Fuzz target: the ASCII battle-map parser over a map text made from outside bytes. The first line
// names the variant, every further line is one line of the text table. Whatever the text, the
// parser stays inside its lines and every object it places lies inside the grid, in reading order.
#include "HostLayout/HostLayout.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MapObject.h"
#include "Spec/MapVariant.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// Each line is a separate allocation, so reading past a line's end is an overrun the sanitizer sees.
std::vector<std::unique_ptr<char[]>> splitLines(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::unique_ptr<char[]>> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == '\n') {
            const std::size_t length = i - begin;
            std::unique_ptr<char[]> line(new char[length + 1]);
            for (std::size_t k = 0; k < length; ++k) {
                line[k] = static_cast<char>(data[begin + k]);
            }
            line[length] = '\0';
            lines.push_back(std::move(line));
            begin = i + 1;
        }
    }
    return lines;
}

void checkVariant(const tMapVariant& variant, const char* name, const tMapCatalogue& catalogue)
{
    check(variant.fVariantName == name);
    check(variant.fWidth >= 0 && variant.fHeight >= 0);
    const std::int64_t cells = static_cast<std::int64_t>(variant.fWidth) * variant.fHeight;
    check(static_cast<std::int64_t>(variant.fObjects.size()) <= cells);
    for (std::size_t i = 0; i < variant.fObjects.size(); ++i) {
        const tMapObject& object = variant.fObjects[i];
        check(object.fColumn >= 0 && object.fColumn < variant.fWidth);
        check(object.fRow >= 0 && object.fRow < variant.fHeight);
        check(object.fPlaced == 1);
        check(object.fLabel.empty() || object.fKind == tMapVariant::kKindPlacement);
        if (i > 0) {
            const tMapObject& before = variant.fObjects[i - 1];
            check(before.fRow < object.fRow ||
                  (before.fRow == object.fRow && before.fColumn < object.fColumn));
        }
    }
    // The catalogue only ever gains the characters looked up.
    check(catalogue.fCatalogueValues.size() <= 256 && catalogue.fCatalogueLabels.size() <= 256);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::unique_ptr<char[]>> lines = splitLines(data, size);
    const char* name = lines[0].get();
    std::vector<const char*> table;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        table.push_back(lines[i].get());
    }
    table.push_back(nullptr);

    // A mission's catalogue: the defaults plus the letters a patrol mission sets.
    tMapCatalogue catalogue;
    catalogue.fCatalogueValues['G'] = 16;
    catalogue.fCatalogueValues['J'] = 14;

    // The whole table, as operation 0 parses it, kept by copy as the record keeps it.
    nHostLayout::tHostVector<tMapVariant> variants;
    {
        const tMapVariant variant(name, table.data(), catalogue);
        checkVariant(variant, name, catalogue);
        variants.push_back(variant);
    }
    // Only the first half of the lines: the parser must also stop at a line count.
    const std::size_t half = (table.size() - 1) / 2;
    tMapVariant partial(name, table.data(), catalogue, half);
    checkVariant(partial, name, catalogue);
    // Parsing again into a used variant gives what a fresh one gives.
    partial.mParse(name, table.data(), catalogue);
    checkVariant(partial, name, catalogue);
    check(partial.fWidth == variants[0].fWidth && partial.fHeight == variants[0].fHeight &&
          partial.fObjects.size() == variants[0].fObjects.size() && partial.fMapText == variants[0].fMapText);
    return 0;
}
