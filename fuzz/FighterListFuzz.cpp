// Fuzz target: the game's fighter list from outside bytes, read whole as the mission reads it
// (before a small ship list whose carrier names a fighter), and every line through the
// fighter-line parser, each line an allocation of its own.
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

std::string shipList()
{
    std::string line = "Velmari\tCA\tV-CV\tCARRIER\t100";
    for (int column = 6; column <= 113; ++column) {
        line += '\t';
    }
    return line + "\t2\tV-F1\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    tShipList list;
    list.mReadTexts(shipList(), text);
    for (std::size_t i = 0; i < list.fFighters.mCount(); ++i) {
        const tShipListEntry& entry = list.fFighters.mAt(i);
        check(entry.fRace != -1);
        check(entry.fHull == tShipList::kHullFighter || entry.fHull == tShipList::kHullShuttle);
        check(entry.fHardpoints.mSize() == 25);
    }
    // The carrier is read exactly when a fighter of its bay's key was.
    tShipListEntry fighter;
    check(list.fShips.mCount() == (list.mFindFighter("V-F1", fighter) ? 1u : 0u));

    mForEachOwnLine(text, [&](std::string_view line) {
        tShipListEntry entry;
        if (tShipList::mParseFighterLine(line, entry)) {
            check(entry.fRace != -1 && line.size() <= tShipList::kMaxFighterLine);
            check(entry.fClassType == 0 && entry.fLetter == -1 && entry.fSize == 0);
        }
    });
    return 0;
}
