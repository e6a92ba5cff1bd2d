// tActorRegistry: registration, timer requests and the event dispatcher (find the ship, keep its
// status and subscription in step, offer the event to every actor, then remove or release the ship).
#include "Actor/ActorRegistry.h"

#include "Actor/Actor.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Network/NetMsgClass.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

tActor* tActorRegistry::fSlots[kMaxActors] = {};

namespace {

// The ship a message names: first in the team it names, then in any team. Null when no team
// holds it, or when the named team does not exist.
tShipInfo* mFindShip(tTeamRoster& roster, std::int32_t team, std::int32_t hostID)
{
    tTeamInfo* named = roster.mGetTeam(team);
    if (!named) {
        return nullptr;
    }
    if (tShipInfo* ship = named->mFindShipByHostID(hostID)) {
        return ship;
    }
    return roster.mFindShipByHostID(hostID);
}

// Work the dispatcher does before any actor sees the event.
void mPreProcess(tTeamRoster& roster, const tShipSystemsInfo& message, tShipInfo* ship)
{
    const std::int32_t* a = message.fA;
    switch (message.fCode) {
    case kEvShipDestroyed:
        ship->mSetStatus(kShipDestroyed, eSwitch::kOn);
        ship->mWithdrawAllHailOptions();
        break;
    case kEvShipCaptured:
        ship->mSetStatus(kShipCaptured, a[0] != ship->mGetStartTeam() ? eSwitch::kOn : eSwitch::kOff);
        break;
    case kEvShipDisengaged: ship->mSetStatus(kShipDisengaged, eSwitch::kOn); break;
    case kEvShipReachedCell: ship->mSetStatus(kShipReachedCell, eSwitch::kOn); break;
    case kEvShipDamaged:
        if (!ship->mHasStatus(kShipInternalTaken) && ship->mQueryDamage() > 0.0f) {
            ship->mSetStatus(kShipInternalTaken, eSwitch::kOn);
        }
        break;
    case kEvScan: ship->mSetScanFlag(static_cast<std::uint8_t>(a[0] & 0xFF)); break;
    case kEvPlayerShipChanged:
        if (tTeamInfo* team = roster.mGetTeam(message.fTeam)) {
            team->mSetPlayerShip(team->mFindShipByHostID(a[0]));
        }
        break;
    default: break;
    }
}

}  // namespace

std::int32_t tActorRegistry::mRegister(tActor* actor, std::int32_t /*unused*/)
{
    if (!actor) {
        return -1;
    }
    // An actor holds one slot at most: registering it again (a ship the host confirms twice)
    // changes nothing.
    if (mGetActor(actor->mGetActorID()) == actor) {
        return actor->mGetActorID();
    }
    for (std::int32_t slot = 0; slot < kMaxActors; ++slot) {
        if (!fSlots[slot]) {
            fSlots[slot] = actor;
            actor->mSetActorID(slot);
            actor->mOnRegistered();
            actor->mAfterRegistered();
            return slot;
        }
    }
    return -1;
}

void tActorRegistry::mUnregister(std::int32_t slot)
{
    tActor* actor = mGetActor(slot);
    if (!actor) {
        return;
    }
    tActor::mDeleteActor(actor);  // its destructor frees the slot
}

void tActorRegistry::mForget(const tActor* actor)
{
    const std::int32_t slot = actor->mGetActorID();
    if (mGetActor(slot) == actor) {
        fSlots[slot] = nullptr;
    }
}

tActor* tActorRegistry::mGetActor(std::int32_t slot)
{
    return slot >= 0 && slot < kMaxActors ? fSlots[slot] : nullptr;
}

std::int32_t tActorRegistry::mCountActors()
{
    std::int32_t count = 0;
    for (tActor* actor : fSlots) {
        count += actor ? 1 : 0;
    }
    return count;
}

void tActorRegistry::mPost(const tScriptEvent& event)
{
    tShipSystemsInfo message(event.fCode);
    message.fTeam = kNoTeam;
    message.fShip = event.fShip ? event.fShip->mGetHostID() : -1;
    for (int i = 0; i < 5; ++i) {
        message.fA[i] = event.fA[i];
    }
    mDeliver(message);
}

std::int32_t tActorRegistry::mDispatch(const tShipSystemsInfo& message)
{
    // a0 of the script's own events refers to an object inside the plug-in: never from the host.
    if (nCodes::mIsLocalEvent(message.fCode)) {
        return 0;
    }
    if (message.fCode == kEvTimer && (message.fA[0] < kAllActors || message.fA[0] >= kMaxActors)) {
        return 0;
    }
    if (message.fCode == kEvTeamLeft && !mIsTeamIndex(message.fA[1])) {
        return 0;
    }
    if (nCodes::mIsShipEvent(message.fCode) && !mIsTeamIndex(message.fTeam)) {
        return 0;
    }
    return mDeliver(message);
}

std::int32_t tActorRegistry::mDeliver(const tShipSystemsInfo& message)
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return 0;
    }

    // 1. The ship; a team below 20 must exist and some team must hold the ship.
    tShipInfo* ship = nullptr;
    if (message.fTeam < kNoTeam) {
        ship = mFindShip(*roster, message.fTeam, message.fShip);
        if (!ship) {
            return 0;
        }
    }

    // 2. Status, scan flag, player ship, team left.
    if (ship) {
        mPreProcess(*roster, message, ship);
    }
    if (message.fCode == kEvTeamLeft) {
        if (tTeamInfo* team = roster->mGetTeam(message.fA[1])) {
            team->mMarkLeft();
        }
        roster->mFinalReport(-1, true, gScriptInterface.mHasAuthority());
    }

    // 3. One report per subscription: the delivered kind leaves the ship's mask.
    if (ship) {
        const std::int32_t mask = ship->mGetEventMask() & ~message.fCode;
        if (mask != ship->mGetEventMask()) {
            ship->mSetEventMask(mask);
        }
    }

    // 4. The event as handlers see it.
    tScriptEvent event;
    event.fCode = message.fCode;
    event.fShip = ship;
    for (int i = 0; i < 5; ++i) {
        event.fA[i] = message.fA[i];
        event.fB[i] = message.fB[i];
    }
    const std::int32_t startTeam = ship ? ship->mGetStartTeam() : -1;

    // 5. A targeted timer reaches one actor; everything else every slot in order, each slot read
    // when its turn comes.
    if (event.fCode == kEvTimer && event.fA[0] != kAllActors) {
        if (tActor* actor = mGetActor(event.fA[0])) {
            actor->mOnEvent(ship, event);
        }
        return 1;
    }
    for (std::int32_t slot = 0; slot < kMaxActors; ++slot) {
        if (tActor* actor = fSlots[slot]) {
            actor->mOnEvent(ship, event);
        }
    }

    // 6. After every actor saw it (by the code as the handlers left it).
    if (!ship) {
        return 1;
    }
    switch (event.fCode) {
    case kEvShipDestroyed:
        if (tTeamInfo* owner = roster->mGetTeam(startTeam)) {
            owner->mRemoveShip(ship);
        }
        break;
    case kEvShipCaptured:
        ship->mSubscribe(kEvShipCaptured);
        if (ship->mGetFlags() & kShipFlagRemoveWhenCaptured) {
            ship->mRemoveFromPlay();
        }
        break;
    case kEvShipDisengaged:
        if (ship->mGetFlags() & kShipFlagRemoveWhenDisengaged) {
            ship->mRemoveFromPlay();
        }
        break;
    case kEvPlayerShipChanged: ship->mSubscribe(kEvPlayerShipChanged); break;
    default: break;
    }
    return 1;
}

tTimerHandle tActorRegistry::mRequestTimer(std::int32_t kind, std::int32_t actorID, std::int32_t stateIndex,
                                           std::int32_t timerID, float seconds)
{
    tShipSystemsInfo message(kCmdRequestTimer);
    message.fA[0] = kind;
    message.fA[1] = actorID;
    message.fA[2] = stateIndex;
    message.fA[3] = timerID;
    message.mSetBFloat(0, seconds);
    gScriptInterface.mSendMsg(message);
    return tTimerHandle{actorID, stateIndex, timerID};
}

void tActorRegistry::mCancelTimer(const tTimerHandle& handle)
{
    tShipSystemsInfo message(kCmdRequestTimer);
    message.fA[0] = kTimerCancel;
    message.fA[1] = handle.fActorID;
    message.fA[2] = handle.fStateIndex;
    message.fA[3] = handle.fTimerID;
    gScriptInterface.mSendMsg(message);
}
