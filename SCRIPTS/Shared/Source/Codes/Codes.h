// The command codes (script to host) and event codes (host to script), each one bit of a 32-bit
// value, written once in the two lists below; the constants and the name lookups come from them.
#pragma once

#include <cstdint>

// X(name, value) for every command code.
#define MISSION_COMMAND_CODES(X)                                                                             \
    X(kCmdQueryDistance, 0x1u)                                                                               \
    X(kCmdHailOption, 0x4u)                                                                                  \
    X(kCmdVoice, 0x8u)                                                                                       \
    X(kCmdQueryGameInfo, 0x10u)                                                                              \
    X(kCmdQueryCode20, 0x20u)                                                                                \
    X(kCmdPlaceMapObject, 0x40u)                                                                             \
    X(kCmdFindFreeCell, 0x80u)                                                                               \
    X(kCmdQueryShipCell, 0x100u)                                                                             \
    X(kCmdRequestTimer, 0x200u)                                                                              \
    X(kCmdMoveAtSpeed, 0x400u)                                                                               \
    X(kCmdShipOrder, 0x1000u)                                                                                \
    X(kCmdMoveTo, 0x2000u)                                                                                   \
    X(kCmdSetPlayerShip, 0x4000u)                                                                            \
    X(kCmdCode8000, 0x8000u)                                                                                 \
    X(kCmdSetEventMask, 0x10000u)                                                                            \
    X(kCmdSetRelation, 0x40000u)                                                                             \
    X(kCmdQueryShipName, 0x80000u)                                                                           \
    X(kCmdQueryCounterpart, 0x100000u)                                                                       \
    X(kCmdSetShipName, 0x200000u)                                                                            \
    X(kCmdQueryDamage, 0x400000u)                                                                            \
    X(kCmdHighlight, 0x1000000u)                                                                             \
    X(kCmdShipSystem, 0x2000000u)                                                                            \
    X(kCmdShipStores, 0x4000000u)                                                                            \
    X(kCmdCode8000000, 0x8000000u)                                                                           \
    X(kCmdTeamText, 0x20000000u)                                                                             \
    X(kCmdAllReported, 0x40000000u)                                                                          \
    X(kCmdGameRequest, 0x80000000u)

// X(name, value) for every event code.
#define MISSION_EVENT_CODES(X)                                                                               \
    X(kEvShipDestroyed, 0x1u)                                                                                \
    X(kEvShipCaptured, 0x2u)                                                                                 \
    X(kEvShipDisengaged, 0x4u)                                                                               \
    X(kEvShipArrived, 0x8u)                                                                                  \
    X(kEvShipReachedCell, 0x10u)                                                                             \
    X(kEvTimer, 0x20u)                                                                                       \
    X(kEvHailChosen, 0x40u)                                                                                  \
    X(kEvShipDamaged, 0x80u)                                                                                 \
    X(kEvScan, 0x100u)                                                                                       \
    X(kEvCode200, 0x200u)                                                                                    \
    X(kEvCode400, 0x400u)                                                                                    \
    X(kEvCode800, 0x800u)                                                                                    \
    X(kEvCode1000, 0x1000u)                                                                                  \
    X(kEvTractorLocked, 0x2000u)                                                                             \
    X(kEvTractorReleased, 0x4000u)                                                                           \
    X(kEvCode8000, 0x8000u)                                                                                  \
    X(kEvShipTransfer, 0x10000u)                                                                             \
    X(kEvPlayerShipChanged, 0x20000u)                                                                        \
    X(kEvCode40000, 0x40000u)                                                                                \
    X(kEvTeamLeft, 0x80000u)                                                                                 \
    X(kEvAuthorityGranted, 0x100000u)                                                                        \
    X(kEvCode200000, 0x200000u)                                                                              \
    X(kEvStateChanged, 0x400000u)                                                                            \
    X(kEvStoresReport, 0x800000u)                                                                            \
    X(kEvCode1000000, 0x1000000u)                                                                            \
    X(kEvTeamCreated, 0x4000000u)

#define MISSION_DECLARE_CODE(name, value) constexpr std::int32_t name = static_cast<std::int32_t>(value);
MISSION_COMMAND_CODES(MISSION_DECLARE_CODE)
MISSION_EVENT_CODES(MISSION_DECLARE_CODE)
#undef MISSION_DECLARE_CODE

// The subscription a confirmed ship starts with: destroyed, captured, disengaged, player ship changed.
constexpr std::int32_t kDefaultShipEventMask =
    kEvShipDestroyed | kEvShipCaptured | kEvShipDisengaged | kEvPlayerShipChanged;

// kCmdRequestTimer kinds: missions arm with 4 (some with 3; 0 is also sent); 5 cancels.
constexpr std::int32_t kTimerKindPlain = 0;
constexpr std::int32_t kTimerKindOnce = 3;
constexpr std::int32_t kTimerKindDefault = 4;
constexpr std::int32_t kTimerCancel = 5;

// kCmdGameRequest sub-requests (a0): 1 for a ship before its orders; 4 a team's final result
// record; 8 this side is ready (the host answers with interface operation 3); 0x40 a query
// answered in a1; for a ship 0x80 a query answered in a1, 0x100 with a float value, 0x200 the crew
// level in a1.
constexpr std::int32_t kGameRequestShip = 0x1;
constexpr std::int32_t kGameRequestFinalResult = 0x4;
constexpr std::int32_t kGameRequestReady = 0x8;
constexpr std::int32_t kGameRequestQuery40 = 0x40;
constexpr std::int32_t kGameRequestQuery80 = 0x80;
constexpr std::int32_t kGameRequestValue100 = 0x100;
constexpr std::int32_t kGameRequestCrewLevel = 0x200;

// kCmdShipOrder sub-orders (a0): attack, reset, escort and the order option have names; the others
// are known by their number, as the ship's operations that send them (mOrder2 to mOrder9).
constexpr std::int32_t kSubOrderAttack = 0;
constexpr std::int32_t kSubOrderReset = 1;
constexpr std::int32_t kSubOrder2 = 2;
constexpr std::int32_t kSubOrder3 = 3;
constexpr std::int32_t kSubOrder4 = 4;
constexpr std::int32_t kSubOrder5 = 5;
constexpr std::int32_t kSubOrderEscort = 6;
constexpr std::int32_t kSubOrder7 = 7;
constexpr std::int32_t kSubOrderOption = 8;
constexpr std::int32_t kSubOrder9 = 9;

// kCmdTeamText operations (a0): clear the team's standing text, set it, or report its result.
constexpr std::int32_t kTeamTextClear = 0;
constexpr std::int32_t kTeamTextSet = 1;
constexpr std::int32_t kTeamTextResult = 2;

// How one team stands toward another (kCmdSetRelation a0): the number of the first letter of a
// relation code. A team stands to itself as '-'.
enum eRelation : std::int32_t {
    kRelationNone = 0,      // a letter the codes do not know
    kRelationSelf = 1,      // '-'
    kRelationAllied = 2,    // 'A'
    kRelationFriendly = 3,  // 'F'
    kRelationNeutral = 4,   // 'N'
    kRelationHostile = 5,   // 'H'
    kRelationWar = 6,       // 'W'
    kRelationP = 7,         // 'P'
};

// The stance that goes with a relation (kCmdSetRelation a3): the number of a relation code's second
// letter. The host gives the letters no meaning the missions spell out, so they keep their letters.
enum eStance : std::int32_t {
    kStanceI = 0,  // 'I', and '-'
    kStanceC = 1,  // 'C'
    kStanceX = 2,  // 'X'
    kStanceD = 3,  // 'D'
};

// Whether a relation set between two teams is one team's view only or both teams' (the roster's
// mSetRelation).
enum class eRelationWay { kOneWay, kBothWays };

// A switch a framework operation turns on or off (a ship's status bits).
enum class eSwitch { kOff, kOn };

// Which way a ship moves along its course (tShipInfo::mMoveAtSpeed).
enum class eCourse { kForward, kReverse };

// What a text shown to a team's player is (ShowText's display parameter, a hail reply's mode).
enum eTextMode : std::int32_t {
    kTextReport = 1,        // reports and remarks: the ship's log, a crewman's or a caller's words
    kTextScanNotice = 2,    // the notice of a scan, a contact or a spoken warning
    kTextAnnouncement = 4,  // objective lines, announcements of the battle's turns, and cards
};

// Team indexes 0..19 name a team; 20 or more mark a message that concerns no ship.
constexpr std::int32_t kMaxTeams = 20;
constexpr std::int32_t kNoTeam = 20;
constexpr bool mIsTeamIndex(std::int32_t index)
{
    return index >= 0 && index < kMaxTeams;
}

namespace nCodes {

// The constant's name for a code ("kCmdRequestTimer"), or null for a value that is no code.
const char* mCommandName(std::int32_t code);
const char* mEventName(std::int32_t code);

// The code for a constant's name, or 0 when there is none of that name.
std::int32_t mCommandCode(const char* name);
std::int32_t mEventCode(const char* name);

// The three events the script posts to itself; the host never sends them.
bool mIsLocalEvent(std::int32_t code);

// Events that name a ship and its team (the others carry a team of 20 or more).
bool mIsShipEvent(std::int32_t code);

}  // namespace nCodes
