// Name lookups over the one table of command and event codes.
#include "Codes/Codes.h"

#include <cstring>

namespace {

// Translates between code values and constant names by searching two tables built from the
// header's lists, and sorts event codes with bit tests. Commands and events need separate tables
// because their values overlap: 0x1 is kCmdQueryDistance in one and kEvShipDestroyed in the other.
struct tCodeName {
    std::int32_t fCode;
    const char* fName;
};

// The text is made from the constant's own name, so a code added to the header's list needs no
// edit here.
#define MISSION_CODE_ENTRY(name, value) {name, #name},
constexpr tCodeName kCommands[] = {MISSION_COMMAND_CODES(MISSION_CODE_ENTRY)};
constexpr tCodeName kEvents[] = {MISSION_EVENT_CODES(MISSION_CODE_ENTRY)};
#undef MISSION_CODE_ENTRY

template <std::size_t N>
const char* mNameIn(const tCodeName (&table)[N], std::int32_t code)
{
    for (const tCodeName& entry : table) {
        if (entry.fCode == code) {
            return entry.fName;
        }
    }
    return nullptr;
}

template <std::size_t N>
std::int32_t mCodeIn(const tCodeName (&table)[N], const char* name)
{
    // strcmp must not be given null; 0 can mean "not found" because every listed code has a bit
    // set.
    if (!name) {
        return 0;
    }
    for (const tCodeName& entry : table) {
        if (std::strcmp(entry.fName, name) == 0) {
            return entry.fCode;
        }
    }
    return 0;
}

constexpr std::int32_t kShipEvents = kEvShipDestroyed | kEvShipCaptured | kEvShipDisengaged | kEvShipArrived |
                                     kEvShipReachedCell | kEvHailChosen | kEvShipDamaged | kEvScan |
                                     kEvCode200 | kEvCode400 | kEvCode800 | kEvCode1000 | kEvTractorLocked |
                                     kEvTractorReleased | kEvPlayerShipChanged | kEvCode40000 |
                                     kEvStoresReport | kEvCode1000000;

bool mIsSingleBit(std::int32_t code)
{
    // Unsigned, so that subtracting 1 from 0x80000000 cannot overflow.
    const auto bits = static_cast<std::uint32_t>(code);
    // Subtracting 1 flips the lowest set bit and those below it: 8 & 7 is 0, but 6 & 5 leaves 4.
    return bits != 0 && (bits & (bits - 1)) == 0;
}

}  // namespace

namespace nCodes {

const char* mCommandName(std::int32_t code)
{
    return mNameIn(kCommands, code);
}
const char* mEventName(std::int32_t code)
{
    return mNameIn(kEvents, code);
}
std::int32_t mCommandCode(const char* name)
{
    return mCodeIn(kCommands, name);
}
std::int32_t mEventCode(const char* name)
{
    return mCodeIn(kEvents, name);
}

bool mIsLocalEvent(std::int32_t code)
{
    return code == kEvStateChanged || code == kEvCode200000 || code == kEvTeamCreated;
}

bool mIsShipEvent(std::int32_t code)
{
    // The mask alone would accept a combination such as 0x3, destroyed and captured together.
    return mIsSingleBit(code) && (code & kShipEvents) != 0;
}

}  // namespace nCodes
