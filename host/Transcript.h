// tTranscript: every exchange between the headless host and a plug-in, in order, as structured
// entries (operations, commands, events, texts, ship requests, random numbers, results, files).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class tShipSystemsInfo;

namespace nHost {

enum class eEntryKind { kOp, kCmd, kEvent, kText, kCreate, kRandom, kResult, kFile, kWarning, kError };

// The name of a kind as the transcript writes it ("op", "cmd", ...).
const char* mKindName(eEntryKind kind);

// Every field of one message object, copied out of it.
struct tMessageFields {
    std::int32_t fCode = 0;
    std::int32_t fShip = 0;
    std::int32_t fTeam = 0;
    std::int32_t fColumn = 0;
    std::int32_t fRow = 0;
    std::int32_t fA[5] = {};
    std::int32_t fB[5] = {};  // raw bits
    std::string fWide;        // the wide text as UTF-8
    bool fHasNarrow = false;  // the narrow text's address was not null
    std::string fNarrow;

    static tMessageFields mFrom(const tShipSystemsInfo& message);
    float mBFloat(int i) const;
};

// A named value of an entry: an integer, a float or a text.
struct tField {
    std::string fName;
    bool fIsText = false;
    bool fIsFloat = false;
    std::int64_t fNumber = 0;
    double fFloat = 0.0;
    std::string fText;
};

// Fields as entries carry them; a null text counts as "". A float that is not finite is written
// as nan or inf (null in JSON).
tField mNumberField(const char* name, std::int64_t value);
tField mFloatField(const char* name, double value);
tField mTextField(const char* name, const char* text);
tField mTextField(const char* name, const std::string& text);

struct tEntry {
    double fTime = 0.0;  // virtual seconds
    eEntryKind fKind = eEntryKind::kOp;
    std::string fName;            // operation name, or the code's constant name
    tMessageFields fMessage;      // commands and events
    std::vector<tField> fFields;  // everything else, in a fixed order per kind

    // The value of a named field (0 or "" when absent).
    std::int64_t mNumber(const std::string& name) const;
    std::string mText(const std::string& name) const;
    bool mHas(const std::string& name) const;
};

class tTranscript {
public:
    tTranscript() = default;
    tTranscript(const tTranscript&) = delete;
    tTranscript& operator=(const tTranscript&) = delete;

    // Where entries go. By default they are held, for the caller to read (mEntries). mStreamTo
    // writes each entry to `out` as it comes (readable lines, or JSON lines), holding none, so that
    // a battle of any length plays in bounded memory; mDrop neither holds nor writes them, and
    // mIsRecording tells the callers that they need not build entries at all.
    // Lines are written in blocks of at least `block` bytes, so that a long transcript costs few
    // writes.
    static constexpr std::size_t kStreamBlock = 1 << 16;
    void mStreamTo(std::ostream& out, bool json, std::size_t block = kStreamBlock);
    void mDrop();
    bool mIsRecording() const { return fMode != eMode::kDrop; }

    void mAdd(tEntry entry);
    // Writes out what a stream has buffered; false when any write to it failed, now or before.
    bool mFlush();

    // The entries held (none while streaming or dropping).
    const std::vector<tEntry>& mEntries() const { return fEntries; }
    void mClear() { fEntries.clear(); }

    // The entries of one kind, or of one kind and name, in order.
    std::vector<const tEntry*> mFind(eEntryKind kind, const std::string& name = std::string()) const;

    // One readable line per entry: time, direction ("->" host to plug-in, "<-" plug-in to host,
    // "==" the host's summary), kind, name, then the fields. Messages show ship and team always, and
    // the cell, the argument groups and the texts only when they are not zero or empty.
    void mWriteText(std::ostream& out) const;
    static std::string mFormat(const tEntry& entry);

    // One JSON object per line with stable keys: "t" (virtual seconds), "kind"; operations add
    // "name"; commands and events "code", "ship", "team", "col", "row", "a", "b" (raw int32),
    // "bf" (the same bits as floats; null when not finite), "wide", "narrow" (null when absent);
    // every other entry its fields under their names.
    void mWriteJson(std::ostream& out) const;
    static std::string mFormatJson(const tEntry& entry);

private:
    enum class eMode { kHold, kStream, kDrop };
    eMode fMode = eMode::kHold;
    bool fJson = false;
    std::size_t fBlock = kStreamBlock;
    std::ostream* fOut = nullptr;
    std::string fPending;  // formatted lines not yet written to the stream
    bool fWriteFailed = false;
    std::vector<tEntry> fEntries;
};

}  // namespace nHost
