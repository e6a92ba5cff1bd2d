// tShipInfo: identity, status and subscription, and the orders, commands and queries of one ship.
#include "Ship/ShipInfo.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Network/NetMsgClass.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

#include <cstring>
#include <initializer_list>
#include <vector>

// Keeps the script's record of one ship and turns its orders, commands and queries into
// tShipSystemsInfo messages sent through gScriptInterface. A message names the ship by fHostID and
// carries its arguments in fA, fB, the cell fields or a text; a query reads its answer from the
// same message object once mSendMsg returns. Cells count from 1 on this side and from 0 in the
// messages. fEventMask is shared state: mSetEventMask replaces it, while some orders add bits and
// send the whole mask again.
REGISTER_CLASS_ALLOCATOR(tShipInfo);

// Sets identity and starting values without sending anything. Owner and start team begin equal,
// and a null name is stored as an empty one. fHostID, fRoster and fEventMask are not set here,
// although the messages and mIsInPlay use them.
void tShipInfo::mInit(std::int32_t team, std::int32_t race, std::int32_t scriptID, std::int32_t startSlot,
                      std::int32_t customID, const char* name, std::int32_t startColumn,
                      std::int32_t startRow, std::int32_t secondColumn, std::int32_t secondRow,
                      std::int32_t flags)
{
    fOwnerTeam = team;
    fStartTeam = team;
    fRace = race;
    fScriptID = scriptID;
    fStartSlot = startSlot;
    fCustomID = customID;
    fName = name ? name : "";
    fStartCell[0] = startColumn;
    fStartCell[1] = startRow;
    fSecondCell[0] = secondColumn;
    fSecondCell[1] = secondRow;
    fFlags = flags;
    fShipStatus = kUndefined;
    fBPV = 0;
}

// Changes just the given bits of the local status and leaves the others as they were; no message
// goes out.
void tShipInfo::mSetStatus(std::int32_t bits, bool on)
{
    if (on) {
        fShipStatus |= bits;
    } else {
        fShipStatus &= ~bits;
    }
}

// A ship is out of play when its owner's team has left or when either status bit is set. Without a
// roster the status bits alone decide.
bool tShipInfo::mIsInPlay() const
{
    if (fRoster && fRoster->mHasLeft(fOwnerTeam)) {
        return false;
    }
    return (fShipStatus & (kShipDisengaged | kShipDestroyed)) == 0;
}

void tShipInfo::mResetOrders()
{
    tShipSystemsInfo message(kCmdShipOrder);
    message.fShip = fHostID;
    message.fA[0] = kSubOrderReset;
    gScriptInterface.mSendMsg(message);
}

// A null target sends nothing, so no order ever goes out without a host ID to aim at.
void tShipInfo::mOrderAt(std::int32_t subOrder, const tShipInfo* target, std::int32_t value)
{
    if (!target) {
        return;
    }
    tShipSystemsInfo message(kCmdShipOrder);
    message.fShip = fHostID;
    message.fA[0] = subOrder;
    message.fA[1] = value;
    message.fA[2] = target->fHostID;
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mSetOrderOption(std::int32_t option, std::int32_t value)
{
    tShipSystemsInfo message(kCmdShipOrder);
    message.fShip = fHostID;
    message.fA[0] = kSubOrderOption;
    message.fA[1] = option;
    // Only the low byte is sent: 256 goes out as 0 and -1 as 255.
    message.fA[2] = value & 0xFF;
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mSendGameRequest1()
{
    tShipSystemsInfo message(kCmdGameRequest);
    message.fShip = fHostID;
    message.fA[0] = kGameRequestShip;
    gScriptInterface.mSendMsg(message);
}

// Sends the command for any ship, but records it as the team's player ship only when the owner is
// found and is human.
void tShipInfo::mMakePlayerShip()
{
    tShipSystemsInfo message(kCmdSetPlayerShip);
    message.fShip = fHostID;
    message.fA[0] = -1;
    gScriptInterface.mSendMsg(message);
    tTeamInfo* owner = fRoster ? fRoster->mGetTeam(fOwnerTeam) : nullptr;
    if (owner && owner->mIsHuman()) {
        owner->mSetPlayerShip(this);
    }
}

void tShipInfo::mSetEventMask(std::int32_t mask)
{
    tShipSystemsInfo message(kCmdSetEventMask);
    message.fShip = fHostID;
    message.fA[0] = mask;
    gScriptInterface.mSendMsg(message);
    // The stored copy must match what was sent, because mOrder5, mMoveTo and mMoveAtSpeed build
    // their masks on it.
    fEventMask = mask;
}

void tShipInfo::mOfferHailOption(std::int32_t team, std::int32_t option, std::int32_t flag,
                                 std::int32_t value)
{
    tShipSystemsInfo message(kCmdHailOption);
    // The leading 1 marks an offer; the withdrawals below send the same command with 0 there.
    message.fShip = fHostID;
    message.fA[0] = 1;
    message.fA[1] = option;
    message.fA[2] = value;
    message.fA[3] = flag & 0xFF;
    message.fA[4] = team;
    // The option number is also the index of the mission text shown with it.
    message.fWideText.mAssignText(tTeamRoster::mMissionText(option));
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mWithdrawHailOption(std::int32_t team, std::int32_t option)
{
    tShipSystemsInfo message(kCmdHailOption);
    message.fShip = fHostID;
    message.fA[0] = 0;
    message.fA[1] = option;
    message.fA[2] = -1;
    message.fA[3] = 0;
    message.fA[4] = team;
    gScriptInterface.mSendMsg(message);
}

// Uses -1 in place of an option number and, unlike the withdrawal of a single option, names no
// team.
void tShipInfo::mWithdrawAllHailOptions()
{
    tShipSystemsInfo message(kCmdHailOption);
    message.fShip = fHostID;
    message.fA[0] = 0;
    message.fA[1] = -1;
    message.fA[2] = -1;
    message.fA[3] = 0;
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mSetSystem(std::int32_t item, std::int32_t value)
{
    tShipSystemsInfo message(kCmdShipSystem);
    message.fShip = fHostID;
    message.fA[0] = item;
    message.fA[1] = value;
    gScriptInterface.mSendMsg(message);
}

// The value travels in fB[0] rather than fA, which lets the float overload reuse this method; the
// flag is cut to its low byte.
void tShipInfo::mSetStoresFlag(std::int32_t kind, std::int32_t value, std::int32_t flag)
{
    tShipSystemsInfo message(kCmdShipStores);
    message.fShip = fHostID;
    message.fA[0] = 0;
    message.fA[1] = 2;
    message.fA[2] = kind;
    message.fA[3] = flag & 0xFF;
    message.fB[0] = value;
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mSetStoresFlag(std::int32_t kind, float value, std::int32_t flag)
{
    std::int32_t bits;
    // Copies the bit pattern instead of converting the number: 1.0f is passed on as 0x3F800000,
    // not as 1.
    std::memcpy(&bits, &value, sizeof bits);
    mSetStoresFlag(kind, bits, flag);
}

void tShipInfo::mSetStores(std::int32_t kind, std::int32_t first, std::int32_t second)
{
    tShipSystemsInfo message(kCmdShipStores);
    message.fShip = fHostID;
    message.fA[0] = 1;
    message.fA[1] = 2;
    message.fA[2] = kind;
    message.fA[3] = first;
    message.fA[4] = second;
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mSendStores(std::int32_t a0, std::int32_t a1, std::int32_t kind)
{
    tShipSystemsInfo message(kCmdShipStores);
    message.fShip = fHostID;
    message.fA[0] = a0;
    message.fA[1] = a1;
    message.fA[2] = kind;
    gScriptInterface.mSendMsg(message);
}

std::int32_t tShipInfo::mQueryCounterpart() const
{
    tShipSystemsInfo message(kCmdQueryCounterpart);
    message.fShip = fHostID;
    gScriptInterface.mSendMsg(message);
    return message.fA[0];
}

// Names no ship in the message. The -1 placed in fA[0] is what the caller gets if no answer
// overwrites it.
std::int32_t tShipInfo::mQueryCode20() const
{
    tShipSystemsInfo message(kCmdQueryCode20);
    message.fA[0] = -1;
    gScriptInterface.mSendMsg(message);
    return message.fA[0];
}

float tShipInfo::mQueryDamage() const
{
    tShipSystemsInfo message(kCmdQueryDamage);
    message.fShip = fHostID;
    // Preset result: the query returns 100 unless the answer overwrites it.
    message.mSetBFloat(0, 100.0f);
    gScriptInterface.mSendMsg(message);
    return message.mGetBFloat(0);
}

namespace {

// A command about one ship with its first arguments.
tShipSystemsInfo mShipMessage(std::int32_t code, std::int32_t hostID, std::initializer_list<std::int32_t> a)
{
    tShipSystemsInfo message(code);
    message.fShip = hostID;
    std::int32_t i = 0;
    // Fills fA from index 0 in list order, so the list must not be longer than fA; the longest one
    // used here has five values.
    for (std::int32_t value : a) {
        message.fA[i++] = value;
    }
    return message;
}

}  // namespace

// The arguments go out in the reverse of the parameter order: value in fA[1], then a in fA[2].
void tShipInfo::mOrder2(std::int32_t a, std::int32_t value)
{
    tShipSystemsInfo message = mShipMessage(kCmdShipOrder, fHostID, {kSubOrder2, value, a});
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mOrder3(std::int32_t first, std::int32_t second, const char* text, std::int32_t value)
{
    tShipSystemsInfo message = mShipMessage(kCmdShipOrder, fHostID, {kSubOrder3, value, second});
    message.fB[0] = first;
    message.fNarrowText = text;
    gScriptInterface.mSendMsg(message);
}

// Packs the route into bytes, four to a point: column then row, each 16 bits with the low byte
// first, so (258, -2) becomes 02 01 FE FF. Unlike the cells of the move orders, the coordinates go
// out without subtracting 1. A null list or a count below 1 still sends the order, with no points.
void tShipInfo::mOrder3(float value, std::int32_t pointCount, const tRoutePoint* points, std::int32_t second)
{
    std::int32_t count = points && pointCount > 0 ? pointCount : 0;
    // The cut count is also the one sent in fA[2], so it agrees with the number of bytes packed.
    if (count > kMaxRoutePoints) {
        count = kMaxRoutePoints;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(count) * 4);
    for (std::int32_t i = 0; i < count; ++i) {
        for (const std::int16_t coordinate : {points[i].fColumn, points[i].fRow}) {
            const auto bits = static_cast<std::uint16_t>(coordinate);
            bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
        }
    }
    // Here second goes in fA[1] and the count in fA[2], whereas the text overload puts value in
    // fA[1] and second in fA[2].
    tShipSystemsInfo message = mShipMessage(kCmdShipOrder, fHostID, {3, second, count});
    message.mSetBFloat(0, value);
    message.mSetNarrowBytes(bytes.data(), bytes.size());
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mOrder4(const tShipInfo* target, float firstFactor, float secondFactor, std::int32_t value)
{
    if (!target) {
        return;
    }
    tShipSystemsInfo message = mShipMessage(kCmdShipOrder, fHostID, {kSubOrder4, value, target->fHostID});
    message.mSetBFloat(0, firstFactor);
    message.mSetBFloat(1, secondFactor);
    gScriptInterface.mSendMsg(message);
}

// The null check comes before the mask changes, so a call without a target leaves fEventMask as it
// was.
void tShipInfo::mOrder5(const tShipInfo* target, std::int32_t column, std::int32_t row, std::int32_t value)
{
    if (!target) {
        return;
    }
    // Adds the tractor events to those already asked for; the message carries the whole mask, and
    // the bits stay set for later orders.
    fEventMask |= kEvTractorLocked | kEvTractorReleased;
    tShipSystemsInfo message =
        mShipMessage(kCmdShipOrder, fHostID, {kSubOrder5, value, target->fHostID, fEventMask});
    message.fColumn = column - 1;
    message.fRow = row - 1;
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mOrder9(std::uint8_t flag)
{
    tShipSystemsInfo message = mShipMessage(kCmdShipOrder, fHostID, {kSubOrder9, flag});
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mMoveTo(std::int32_t column, std::int32_t row)
{
    fEventMask |= kEvShipReachedCell;
    tShipSystemsInfo message = mShipMessage(kCmdMoveTo, fHostID, {fStartSlot, fEventMask});
    // Converts to the message's count from 0: cell (5, 1) goes out as (4, 0).
    message.fColumn = column - 1;
    message.fRow = row - 1;
    gScriptInterface.mSendMsg(message);
}

// Reverse is expressed by the sign in the message alone: speed 4 in reverse sends -4, while fSpeed
// keeps 4.
void tShipInfo::mMoveAtSpeed(float speed, std::int32_t column, std::int32_t row, bool reverse)
{
    fSpeed = speed;
    fEventMask |= kEvShipArrived;
    tShipSystemsInfo message = mShipMessage(kCmdMoveAtSpeed, fHostID, {fEventMask});
    message.fColumn = column - 1;
    message.fRow = row - 1;
    message.mSetBFloat(0, reverse ? -speed : speed);
    gScriptInterface.mSendMsg(message);
}

// Sends the command of mSetSystem with a fixed 6 as its value and the text beside it.
void tShipInfo::mSetSystemText(std::int32_t item, std::int32_t textIndex)
{
    tShipSystemsInfo message = mShipMessage(kCmdShipSystem, fHostID, {item, 6});
    message.fWideText.mAssignText(tTeamRoster::mMissionText(textIndex));
    gScriptInterface.mSendMsg(message);
}

// Sends 0 where mSetSystem puts its value, and reads the answer from fA[2], behind the two
// arguments sent.
std::int32_t tShipInfo::mQuerySystem(std::int32_t item) const
{
    tShipSystemsInfo message = mShipMessage(kCmdShipSystem, fHostID, {item, 0});
    gScriptInterface.mSendMsg(message);
    return message.fA[2];
}

void tShipInfo::mSetStores0(std::int32_t a, std::int32_t b)
{
    tShipSystemsInfo message = mShipMessage(kCmdShipStores, fHostID, {1, 0, a, b});
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mSetStores1(std::int32_t a, std::int32_t b, std::int32_t c)
{
    tShipSystemsInfo message = mShipMessage(kCmdShipStores, fHostID, {1, 1, a, b, c});
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mSetStores2(std::int32_t a, std::int32_t value)
{
    tShipSystemsInfo message = mShipMessage(kCmdShipStores, fHostID, {2, 1, a, value});
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mSetStoresMinus5(std::int32_t value)
{
    tShipSystemsInfo message = mShipMessage(kCmdShipStores, fHostID, {0, 0, -5, value});
    gScriptInterface.mSendMsg(message);
}

// Differs from mSendCode8000 only in fA[0], -1 here and 0 there. Both convert the integer to a
// float, so values beyond 16777216 may be rounded.
void tShipInfo::mSendValue8000(std::int32_t value)
{
    tShipSystemsInfo message = mShipMessage(kCmdCode8000, fHostID, {-1});
    message.mSetBFloat(0, static_cast<float>(value));
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mSendCode8000(std::int32_t value)
{
    tShipSystemsInfo message = mShipMessage(kCmdCode8000, fHostID, {0});
    message.mSetBFloat(0, static_cast<float>(value));
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mSendCode8000000(std::uint8_t flag)
{
    // The command goes out twice with the same flag, as step 0 and then step 1.
    for (std::int32_t step = 0; step < 2; ++step) {
        tShipSystemsInfo message = mShipMessage(kCmdCode8000000, fHostID, {step, flag});
        gScriptInterface.mSendMsg(message);
    }
}

void tShipInfo::mSendGameRequest100(std::int32_t value)
{
    tShipSystemsInfo message = mShipMessage(kCmdGameRequest, fHostID, {kGameRequestValue100});
    message.mSetBFloat(0, static_cast<float>(value));
    gScriptInterface.mSendMsg(message);
}

std::int32_t tShipInfo::mQueryGameRequest80() const
{
    tShipSystemsInfo message = mShipMessage(kCmdGameRequest, fHostID, {kGameRequestQuery80});
    gScriptInterface.mSendMsg(message);
    // The answer is in fA[1], since fA[0] holds the request code.
    return message.fA[1];
}

void tShipInfo::mSetCrewLevel(std::int32_t level)
{
    // Levels outside 0 to 2 are sent as 0, so both 3 and -1 give level 0.
    const std::int32_t sent = level >= 0 && level <= 2 ? level : 0;
    tShipSystemsInfo message = mShipMessage(kCmdGameRequest, fHostID, {kGameRequestCrewLevel, sent});
    gScriptInterface.mSendMsg(message);
}

// Sends the flag where mMakePlayerShip sends -1, and leaves the team's own record of its player
// ship unchanged.
void tShipInfo::mMakePlayerShipFlag(std::uint8_t flag)
{
    tShipSystemsInfo message = mShipMessage(kCmdSetPlayerShip, fHostID, {flag});
    gScriptInterface.mSendMsg(message);
}

// The first argument selects the kind of distance: 0x80 here measures to a cell, 0x100 in
// mQueryDistanceToShip to another ship.
float tShipInfo::mQueryDistanceToCell(std::int32_t column, std::int32_t row) const
{
    tShipSystemsInfo message = mShipMessage(kCmdQueryDistance, fHostID, {0x80});
    message.fColumn = column - 1;
    message.fRow = row - 1;
    gScriptInterface.mSendMsg(message);
    return message.mGetBFloat(0);
}

// A null ship gives 0, which looks the same as no distance at all, so callers that care must check
// the pointer first.
float tShipInfo::mQueryDistanceToShip(const tShipInfo* other) const
{
    if (!other) {
        return 0.0f;
    }
    tShipSystemsInfo message = mShipMessage(kCmdQueryDistance, fHostID, {0x100, other->fHostID});
    gScriptInterface.mSendMsg(message);
    return message.mGetBFloat(0);
}

// Converts the answer to the count from 1: (4, 0) becomes (5, 1). A result of (0, 0) therefore
// means no cell and cannot be a real one.
void tShipInfo::mQueryCell(std::int32_t& column, std::int32_t& row) const
{
    tShipSystemsInfo message = mShipMessage(kCmdQueryShipCell, fHostID, {});
    gScriptInterface.mSendMsg(message);
    if (!tTeamRoster::mIsHostCell(message.fColumn, message.fRow)) {
        // An answer outside any map reads as the host's "no cell" (-1, -1).
        column = 0;
        row = 0;
        return;
    }
    column = message.fColumn + 1;
    row = message.fRow + 1;
}

// Asks the host rather than returning fName. The pointer from the answer is passed on without
// copying the text, and null becomes an empty string.
const char* tShipInfo::mQueryName() const
{
    tShipSystemsInfo message = mShipMessage(kCmdQueryShipName, fHostID, {});
    gScriptInterface.mSendMsg(message);
    return message.fNarrowText ? message.fNarrowText : "";
}

void tShipInfo::mSetDisplayName(std::int32_t textIndex)
{
    tShipSystemsInfo message = mShipMessage(kCmdSetShipName, fHostID, {});
    message.fNarrowText = tTeamRoster::mMissionText(textIndex);
    gScriptInterface.mSendMsg(message);
    // Keeps the local name in step with the one just sent to the host.
    mSetName(message.fNarrowText);
}
