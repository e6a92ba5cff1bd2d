// Fuzz target: the game's ship list from outside bytes, read whole as the mission reads it (after
// a small fighter list), and every line through the ship-line parser in both passes, each line an
// allocation of its own. Every entry read must be one the reader's rules allow.
#include "OwnLines.h"
#include "ShipList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

const char* const kFighters = "Velmari\tV-F1\t10\n"
                              "QSV\tQ-F1\t12\n";

void checkEntry(const tShipListEntry& entry)
{
    check(entry.fRace != -1);
    check(entry.fHardpoints.mSize() == 25);
    for (const tFighterBay& bay : entry.fBays) {
        check((bay.fCount == 0) == (bay.fFighter == nullptr));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    tShipList list;
    list.mReadTexts(text, kFighters);
    for (std::size_t i = 0; i < list.fShips.mCount(); ++i) {
        checkEntry(list.fShips.mAt(i));
    }
    check(list.fFighters.mCount() >= 2);

    mForEachOwnLine(text, [&](std::string_view line) {
        for (const bool firstPass : {true, false}) {
            tShipListEntry entry;
            if (list.mParseShipLine(line, entry, firstPass)) {
                checkEntry(entry);
                check((entry.fClassType == tShipList::kClassPF) == firstPass);
                check(line.size() <= tShipList::kMaxShipLine);
            }
        }
    });
    return 0;
}
