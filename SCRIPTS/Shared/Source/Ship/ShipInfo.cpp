// tShipInfo: identity, status and subscription, and the orders, commands and queries of one ship.
#include "Ship/ShipInfo.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Network/NetMsgClass.h"
#include "Team/TeamInfo.h"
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

void tShipInfo::mResetOrders()
{
    tShipSystemsInfo message(kCmdShipOrder);
    message.fShip = fHostID;
    message.fA[0] = 1;
    gScriptInterface.mSendMsg(message);
}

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
    message.fA[0] = 8;
    message.fA[1] = option;
    message.fA[2] = value & 0xFF;
    gScriptInterface.mSendMsg(message);
}

void tShipInfo::mSendGameRequest1()
{
    tShipSystemsInfo message(kCmdGameRequest);
    message.fShip = fHostID;
    message.fA[0] = 1;
    gScriptInterface.mSendMsg(message);
}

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
    fEventMask = mask;
}

void tShipInfo::mOfferHailOption(std::int32_t team, std::int32_t option, std::int32_t flag, std::int32_t value)
{
    tShipSystemsInfo message(kCmdHailOption);
    message.fShip = fHostID;
    message.fA[0] = 1;
    message.fA[1] = option;
    message.fA[2] = value;
    message.fA[3] = flag & 0xFF;
    message.fA[4] = team;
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
