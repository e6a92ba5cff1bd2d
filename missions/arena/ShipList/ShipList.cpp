// The ship-list reader: both files, the two passes over the ship list, and the line parsers.
#include "ShipList.h"

#include "GameFiles.h"
#include "LineTokenizer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The lines of a file's text: each without its line end (LF or CRLF); a last line without one is
// a line too.
class tLines {
public:
    explicit tLines(const std::string& text) : fText(text) {}

    bool mNext(std::string_view& line)
    {
        if (fPosition >= fText.size()) {
            return false;
        }
        const std::size_t end = fText.find('\n', fPosition);
        const std::size_t stop = end == std::string::npos ? fText.size() : end;
        line = std::string_view(fText).substr(fPosition, stop - fPosition);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        fPosition = stop + 1;
        return true;
    }

private:
    const std::string& fText;
    std::size_t fPosition = 0;
};

bool beginsWith(std::string_view line, std::string_view start)
{
    return line.substr(0, start.size()) == start;
}

// Moves to the first line that begins with race 0's name; false when no line does.
bool findFirstRace(tLines& lines, std::string_view& line)
{
    while (lines.mNext(line)) {
        if (beginsWith(line, tShipList::kFirstRaceName)) {
            return true;
        }
    }
    return false;
}

void readMount(tLineTokenizer& fields, tHardpoint& mount)
{
    mount.fValue = fields.mNextInt();
    const std::string_view weapon = fields.mNextText();
    mount.fWeaponText.mAssign(weapon);
    mount.fWeapon = tShipList::mWeaponCode(weapon);
    const std::string_view arc = fields.mNextText();
    mount.fArcText.mAssign(arc);
    mount.fArc = tShipList::mArcCode(arc);
}

void readInts(tLineTokenizer& fields, std::int32_t* values, int count)
{
    for (int i = 0; i < count; ++i) {
        values[i] = fields.mNextInt();
    }
}

// The pass that reads a ship line, by its race and class type columns: 1 the first (class type
// 1), 2 the second, 0 none (too long, or no race).
int passOf(std::string_view line)
{
    if (line.size() > tShipList::kMaxShipLine) {
        return 0;
    }
    tLineTokenizer fields(line);
    if (fields.mNextText().empty()) {
        return 0;  // race -1
    }
    fields.mSkip(2);
    return tShipList::mClassCode(fields.mNextText()) == tShipList::kClassPF ? 1 : 2;
}

void assign(std::string& text, std::string_view field)
{
    text.assign(field.data(), field.size());
}

}  // namespace

bool tShipList::mLoad(std::int32_t selector, std::int32_t metaFlag)
{
    std::string directory;
    if (!mGetSpecsDirectory(selector, metaFlag, directory)) {
        return false;
    }
    return mReadFiles(directory + "shiplist.txt", directory + "ftrlist.txt");
}

bool tShipList::mGetSpecsDirectory(std::int32_t selector, std::int32_t metaFlag, std::string& path)
{
    std::string directory;
    if (!nGameFiles::mGameDirectory(selector, directory)) {
        return false;
    }
    path = directory + (metaFlag == 0 ? "Assets\\specs\\" : "MetaAssets\\");
    return true;
}

bool tShipList::mReadFiles(const std::string& shipListPath, const std::string& fighterListPath)
{
    std::string ships;
    std::string fighters;
    if (!nGameFiles::mReadWholeFile(shipListPath, kMaxFileSize, ships) ||
        !nGameFiles::mReadWholeFile(fighterListPath, kMaxFileSize, fighters)) {
        return false;
    }
    mReadTexts(ships, fighters);
    return true;
}

void tShipList::mReadTexts(const std::string& ships, const std::string& fighters)
{
    // The entries of one file are made in one block, room for a line each, and shared from it:
    // one allocation a file instead of one an entry.
    auto blockFor = [](std::size_t lines) {
        auto block = std::make_shared<std::vector<tShipListEntry>>();
        block->reserve(lines);
        return block;
    };
    // A new entry in the block; it stays only when the line was one.
    auto shared = [](const std::shared_ptr<std::vector<tShipListEntry>>& block) {
        return std::shared_ptr<const tShipListEntry>(block, &block->back());
    };

    // Fighters: from the first race's line up to the first line that is no entry.
    {
        std::size_t count = 1;
        for (const char* at = fighters.data();
             (at = static_cast<const char*>(
                  std::memchr(at, '\n', static_cast<std::size_t>(fighters.data() + fighters.size() - at))));
             ++at) {
            ++count;
        }
        const auto block = blockFor(count);
        tLines lines(fighters);
        std::string_view line;
        if (findFirstRace(lines, line)) {
            do {
                block->emplace_back();
                if (!mParseFighterLine(line, block->back())) {
                    block->pop_back();
                    break;
                }
                fFighters.mAppendShared(shared(block));
            } while (lines.mNext(line));
        }
    }

    // Ships: the small craft of class type 1 first (they join the fighters, so that any bay can
    // name them), then every other class type. A line that is no entry is skipped. The lines are
    // found once, each with its pass by its race and class type columns.
    struct tShipLine {
        std::string_view fText;
        bool fClassTypeOne;
    };
    std::vector<tShipLine> shipLines;
    {
        tLines lines(ships);
        std::string_view line;
        if (findFirstRace(lines, line)) {
            do {
                if (beginsWith(line, kEndLine)) {
                    break;
                }
                const int pass = passOf(line);
                if (pass != 0) {
                    shipLines.push_back({line, pass == 1});
                }
            } while (lines.mNext(line));
        }
    }
    const auto block = blockFor(shipLines.size());
    for (const bool classTypeOnePass : {true, false}) {
        for (const tShipLine& line : shipLines) {
            if (line.fClassTypeOne != classTypeOnePass) {
                continue;
            }
            block->emplace_back();
            if (!mParseShipLine(line.fText, block->back(), classTypeOnePass)) {
                block->pop_back();
                continue;
            }
            fShips.mAppendShared(shared(block));
            if (classTypeOnePass) {
                fFighters.mAppendShared(shared(block));
            }
        }
    }
}

bool tShipList::mIsOfPass(std::string_view line, bool classTypeOnePass)
{
    return passOf(line) == (classTypeOnePass ? 1 : 2);
}

bool tShipList::mParseShipLine(std::string_view line, tShipListEntry& entry, bool classTypeOnePass) const
{
    if (line.size() > kMaxShipLine) {
        return false;
    }
    tLineTokenizer fields(line);
    entry.fRace = mRaceCode(fields.mNextText());
    if (entry.fRace == -1) {
        return false;
    }
    entry.fHull = mHullCode(fields.mNextText());
    assign(entry.fKey, fields.mNextText());
    entry.fClassType = mClassCode(fields.mNextText());
    if ((entry.fClassType == kClassPF) != classTypeOnePass) {
        return false;
    }
    // Columns 5 to 26.
    entry.fBPV = fields.mNextInt();
    entry.fLetter = mLetterCode(fields.mNextText());
    entry.fFirstYear = fields.mNextInt();
    entry.fLastYear = fields.mNextInt();
    entry.fColumn9 = fields.mNextInt();
    entry.fSize = mSizeCode(fields.mNextText());
    entry.fColumn11 = fields.mNextFloat();
    readInts(fields, entry.fColumns12To21.data(), 10);
    std::int32_t columns22To26[5];
    readInts(fields, columns22To26, 5);
    entry.fColumns22To26 = {columns22To26[0], columns22To26[1], columns22To26[2], columns22To26[1],
                            columns22To26[0], columns22To26[3], columns22To26[4]};
    // Columns 27 to 101: 25 mounts of three columns.
    for (std::int32_t key = tHardpoints::kFirstKey; key <= tHardpoints::kLastKey; ++key) {
        tHardpoint& mount = *entry.fHardpoints.mSlot(key);
        readMount(fields, mount);
        mount.fExtra = 0;
    }
    readInts(fields, entry.fColumns102To113.data(), 12);
    // Columns 114 to 121: four bays of a count and a fighter key.
    for (tFighterBay& bay : entry.fBays) {
        const std::int32_t count = fields.mNextInt();
        const std::string_view key = fields.mNextText();
        bay = tFighterBay();
        if (count == 0) {
            continue;
        }
        std::shared_ptr<const tShipListEntry> fighter = fFighters.mFindShared(key);
        if (!fighter) {
            return false;
        }
        // A fighter of the fighter list is shared where it lies (entries never change); a craft of
        // class type 1 is copied, as it lies in the ship list's block, perhaps this entry's own,
        // which a bay must not keep alive.
        if (fighter->fClassType == kClassPF) {
            bay.fFighter = std::make_shared<const tShipListBase>(*fighter);
        } else {
            bay.fFighter = std::shared_ptr<const tShipListBase>(fighter, fighter.get());
        }
        bay.fCount = count;
    }
    // Columns 122 to 147 (129 read twice), 148 to 152, 153.
    std::int32_t* values = entry.fColumns122To147.data();
    readInts(fields, values, 8);    // 122 to 129
    values[9] = values[7];          // 129 again
    values[8] = fields.mNextInt();  // 130
    readInts(fields, values + 10, 17);
    for (tShortText& text : entry.fTexts148To152) {
        text.mAssign(fields.mNextText());
    }
    entry.fColumn153 = fields.mNextInt();
    entry.fFighterValues = {};
    return true;
}

bool tShipList::mParseFighterLine(std::string_view line, tShipListEntry& entry)
{
    if (line.size() > kMaxFighterLine) {
        return false;
    }
    tLineTokenizer fields(line);
    entry.fRace = mRaceCode(fields.mNextText());
    if (entry.fRace == -1) {
        return false;
    }
    assign(entry.fKey, fields.mNextText());
    entry.fFighterValues[0] = fields.mNextInt();
    // Columns 4 to 23: five mounts of four columns; the rest stay empty.
    for (std::int32_t key = tHardpoints::kFirstKey; key <= tHardpoints::kLastKey; ++key) {
        tHardpoint& mount = *entry.fHardpoints.mSlot(key);
        if (key < tHardpoints::kFirstKey + 5) {
            readMount(fields, mount);
            mount.fExtra = fields.mNextInt();
        } else {
            mount = tHardpoint();
        }
    }
    // Columns 24 to 33; what a fighter line does not give is 0 or empty, or fixed below.
    entry.fColumns12To21 = {};
    entry.fColumns22To26 = {};
    entry.fColumns102To113 = {};
    entry.fColumns122To147 = {};
    entry.fColumn11 = 0.0f;
    entry.fColumn153 = 0;
    entry.fBays = {};
    entry.fFighterValues[2] = fields.mNextInt();    // 24
    entry.fColumns102To113[6] = fields.mNextInt();  // 25: ship column 108
    entry.fFighterValues[3] = fields.mNextInt();    // 26
    entry.fColumns12To21[2] = fields.mNextInt();    // 27: ship column 14
    entry.fFighterValues[1] = fields.mNextInt();    // 28
    entry.fBPV = fields.mNextInt();                 // 29
    entry.fFighterValues[4] = fields.mNextInt();    // 30
    entry.fFirstYear = fields.mNextInt();           // 31
    entry.fLastYear = fields.mNextInt();            // 32
    entry.fColumn9 = fields.mNextInt();             // 33
    // Columns 34 to 36: the texts of ship columns 150, 149 and 151.
    entry.fTexts148To152[0].mAssign("");
    entry.fTexts148To152[4].mAssign("");
    entry.fTexts148To152[2].mAssign(fields.mNextText());
    entry.fTexts148To152[1].mAssign(fields.mNextText());
    entry.fTexts148To152[3].mAssign(fields.mNextText());
    // What a fighter line does not give.
    entry.fHull = entry.fTexts148To152[2] == "XSH" ? kHullShuttle : kHullFighter;
    entry.fClassType = 0;
    entry.fLetter = -1;
    entry.fSize = 0;
    entry.fColumns12To21[4] = 1;  // ship columns 16 and 17
    entry.fColumns12To21[5] = 1;
    entry.fColumns102To113[5] = 6;  // ship column 107
    return true;
}

bool tShipList::mFindFighter(const std::string& key, tShipListEntry& entry) const
{
    return fFighters.mFind(key, entry);
}
