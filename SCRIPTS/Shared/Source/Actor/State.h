// tState: one state of an actor's state machine, with one handler per event kind, and
// tChildActorState<T>, a state with typed access to its owner. Every state class names itself with
// MISSION_STATE(tName) so that both builds key it by the same text.
#pragma once

#include "Actor/Handle.h"
#include "Actor/ScriptEvent.h"
#include "Codes/Codes.h"

#include <cstdint>

class tActor;
class tShipInfo;
class tTeamInfo;
class tTeamRoster;

// Gives a state class its stable name; put it first in the class body.
#define MISSION_STATE(name)                                                                                  \
public:                                                                                                      \
    using tNamedState = name;                                                                                \
    static const char* mStateName()                                                                          \
    {                                                                                                        \
        return #name;                                                                                        \
    }                                                                                                        \
    const char* mGetName() const override                                                                    \
    {                                                                                                        \
        return #name;                                                                                        \
    }                                                                                                        \
                                                                                                             \
private:

class tState {
public:
    using tNamedState = tState;
    static const char* mStateName() { return "tState"; }

    // Takes the roster the interface hands out now (none before a mission exists).
    tState();
    // Ends the state's handles; the owning actor deletes its states.
    virtual ~tState() { fLifeMark.mEnd(); }
    tState(const tState&) = delete;
    tState& operator=(const tState&) = delete;

    virtual void mOnEnter() {}
    virtual void mOnExit() {}
    virtual void mOnShipDestroyed(tShipInfo* /*ship*/) {}
    virtual void mOnShipCaptured(tShipInfo* /*ship*/) {}
    virtual void mOnShipDisengaged(tShipInfo* /*ship*/) {}
    virtual void mOnShipArrived(tShipInfo* /*ship*/) {}
    virtual void mOnShipReachedCell(tShipInfo* /*ship*/) {}
    virtual void mOnHailChosen(tShipInfo* /*ship*/, std::int32_t /*option*/, tShipInfo* /*other*/) {}
    virtual void mOnShipDamaged(tShipInfo* /*ship*/, tShipInfo* /*attacker*/, std::int32_t /*kind*/) {}
    virtual void mOnScan(tShipInfo* /*ship*/, std::uint8_t /*scanFlag*/) {}
    virtual void mOnCode200(tShipInfo* /*ship*/, std::int32_t /*value*/) {}
    virtual void mOnCode400(tShipInfo* /*ship*/) {}
    virtual void mOnCode800(tShipInfo* /*ship*/) {}
    virtual void mOnCode1000(tShipInfo* /*ship*/) {}
    virtual void mOnTractorLocked(tShipInfo* /*other*/, tShipInfo* /*ship*/) {}
    virtual void mOnTractorReleased(tShipInfo* /*other*/, tShipInfo* /*ship*/) {}
    virtual void mOnCode8000() {}
    virtual void mOnShipTransfer(tShipInfo* /*first*/, tShipInfo* /*second*/, std::int32_t /*kind*/) {}
    virtual void mOnPlayerShipChanged(tShipInfo* /*ship*/) {}
    virtual void mOnCode40000(tShipInfo* /*ship*/) {}
    virtual void mOnCode1000000Odd(tShipInfo* /*ship*/, std::int32_t /*a0*/, std::int32_t /*a1*/,
                                   float /*b0*/)
    {
    }
    virtual void mOnCode1000000Even(tShipInfo* /*ship*/, std::int32_t /*a0*/, std::int32_t /*a1*/,
                                    std::int32_t /*a2*/)
    {
    }
    virtual void mOnStoresReport2(tShipInfo* /*ship*/, std::int32_t /*a0*/, std::int32_t /*a1*/,
                                  std::int32_t /*a2*/, std::int32_t /*a3*/)
    {
    }
    virtual void mOnStoresReport(tShipInfo* /*ship*/, std::int32_t /*a0*/, std::int32_t /*a1*/,
                                 std::int32_t /*a2*/, std::int32_t /*a3*/)
    {
    }
    virtual void mOnTeamLeft(std::int32_t /*a0*/, std::int32_t /*a1*/) {}
    virtual void mOnAuthorityGranted() {}
    virtual void mOnTimer(std::int32_t /*timerID*/) {}
    virtual void mOnTeamCreated(tTeamInfo* /*team*/) {}
    virtual void mOnStateChanged(tActor* /*actor*/, tState* /*state*/, std::int32_t /*entered*/) {}
    virtual void mOnCode200000b(tTeamInfo* /*team*/, std::int32_t /*level*/, std::int32_t /*value*/,
                                std::int32_t /*entered*/)
    {
    }
    virtual void mOnCode200000a(tTeamInfo* /*team*/, std::int32_t /*level*/, std::int32_t /*entered*/) {}
    virtual const char* mGetName() const { return mStateName(); }
    virtual std::int32_t mGetIndex() const { return fIndex; }
    // Asks the owner for a timer on behalf of this state; nothing for a state never added.
    virtual void mRequestTimer(std::int32_t kind, std::int32_t timerID, float seconds);
    virtual void mInit(tActor* owner, std::int32_t index);

    // Hands an event to the handler its code selects (codes without a handler are ignored). Inline:
    // the actor's event entry chooses the handler itself, one call per actor and event.
    inline void mOnEvent(tShipInfo* ship, const tScriptEvent& event);

    tActor* mGetOwner() const { return fOwner; }
    tTeamRoster* mGetRoster() const { return fRoster; }
    // What handles to this state watch (tHandle).
    const tLifeMark& mLifeMark() const { return fLifeMark; }

protected:
    tActor* fOwner = nullptr;
    std::int32_t fIndex = -1;
    tTeamRoster* fRoster = nullptr;

private:
    // The handlers of the events whose arguments are looked up first (ships, teams, host queries).
    void mOnEventWithLookups(tShipInfo* ship, const tScriptEvent& event);

    tLifeMark fLifeMark;
};

void tState::mOnEvent(tShipInfo* ship, const tScriptEvent& event)
{
    // The events whose handler takes what the event carries go straight to it; the others need
    // lookups first.
    const std::int32_t* a = event.fA;
    switch (event.fCode) {
    case kEvShipDestroyed: mOnShipDestroyed(ship); return;
    case kEvShipDisengaged: mOnShipDisengaged(ship); return;
    case kEvShipArrived: mOnShipArrived(ship); return;
    case kEvShipReachedCell: mOnShipReachedCell(ship); return;
    case kEvTimer: mOnTimer(a[2]); return;
    case kEvCode400: mOnCode400(ship); return;
    case kEvCode800: mOnCode800(ship); return;
    case kEvCode1000: mOnCode1000(ship); return;
    case kEvCode8000: mOnCode8000(); return;
    case kEvPlayerShipChanged: mOnPlayerShipChanged(ship); return;
    case kEvCode40000: mOnCode40000(ship); return;
    case kEvTeamLeft: mOnTeamLeft(a[0], a[1]); return;
    case kEvStoresReport:
        if (a[4] != 0) {
            mOnStoresReport2(ship, a[0], a[1], a[2], a[3]);
        } else {
            mOnStoresReport(ship, a[0], a[1], a[2], a[3]);
        }
        return;
    default: mOnEventWithLookups(ship, event); return;
    }
}

// A state whose owner is a T; fOwnerT is none when the owner is not a T.
template <class T>
class tChildActorState : public tState {
public:
    void mInit(tActor* owner, std::int32_t index) override
    {
        tState::mInit(owner, index);
        fOwnerT = dynamic_cast<T*>(owner);
    }

protected:
    T* fOwnerT = nullptr;
};
