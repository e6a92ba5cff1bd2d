// tShipInfo: identity, status and subscription, and the ship commands the dispatcher needs.
#include "Ship/ShipInfo.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Network/NetMsgClass.h"
#include "Team/TeamRoster.h"

REGISTER_CLASS_ALLOCATOR(tShipInfo);

void tShipInfo::mInit(std::int32_t team, std::int32_t race, std::int32_t scriptID, std::int32_t startSlot,
                      std::int32_t customID, const char* name, std::int32_t startColumn, std::int32_t startRow,
                      std::int32_t secondColumn, std::int32_t secondRow, std::int32_t flags)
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

void tShipInfo::mSetStatus(std::int32_t bits, bool on)
{
    if (on) {
        fShipStatus |= bits;
    } else {
        fShipStatus &= ~bits;
    }
}

bool tShipInfo::mIsInPlay() const
{
    if (fRoster && fRoster->mHasLeft(fOwnerTeam)) {
        return false;
    }
    return (fShipStatus & (kShipDisengaged | kShipDestroyed)) == 0;
}

void tShipInfo::mSetEventMask(std::int32_t mask)
{
    tShipSystemsInfo message(kCmdSetEventMask);
    message.fShip = fHostID;
    message.fA[0] = mask;
    gScriptInterface.mSendMsg(message);
    fEventMask = mask;
}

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

std::int32_t tShipInfo::mQueryCounterpart() const
{
    tShipSystemsInfo message(kCmdQueryCounterpart);
    message.fShip = fHostID;
    gScriptInterface.mSendMsg(message);
    return message.fA[0];
}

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
    message.mSetBFloat(0, 100.0f);
    gScriptInterface.mSendMsg(message);
    return message.mGetBFloat(0);
}
