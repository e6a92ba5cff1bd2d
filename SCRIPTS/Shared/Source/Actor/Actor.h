// tActor: anything that receives events and runs a state machine (the mission, teams, ships,
// victory conditions). It owns up to 64 states, found by their stable names, and cancels the timers
// it requested whenever it changes state.
#pragma once

#include "Actor/Handle.h"
#include "Actor/ScriptEvent.h"
#include "Actor/State.h"
#include "ClassRegistry/AllocatedClass.h"
#include "String/String.h"

#include <cstdint>
#include <map>
#include <type_traits>
#include <vector>

class tShipInfo;
class tTeamRoster;

class tActor : public tAllocatedClass {
public:
    static constexpr std::int32_t kMaxStates = 64;

    // Takes the roster the interface hands out now (none while the mission object is being built).
    tActor();
    // Ends the actor's handles, cancels its timers, leaves its state, frees every state it added
    // and leaves the actor registry if it is still registered there. This is the one way an actor
    // goes: whoever owns it deletes it, and the registry's slot is freed on the way.
    ~tActor() override;
    tActor(const tActor&) = delete;
    tActor& operator=(const tActor&) = delete;

    // Run by the registry right after the actor got its slot: missions create and enter states here.
    virtual void mOnRegistered() {}
    virtual void mAfterRegistered() {}
    // Takes the state and gives it the next index; a 65th state is not taken (false), the caller
    // keeps it.
    virtual bool mAddState(tState* state);
    // The state at that index, or none outside 0..count-1.
    virtual tState* mGetState(std::int32_t index) const;
    // Leaves the current state and enters the one added under that name; a name the actor never
    // added changes nothing.
    virtual void mChangeState(const tString& stateName);
    // Hands the event to the current state; nothing without one. A handler may change the event.
    virtual void mOnEvent(tShipInfo* ship, tScriptEvent& event);
    // Sends the timer request and keeps its handle until the next change of state.
    virtual void mRequestTimer(std::int32_t kind, std::int32_t timerID, float seconds,
                               std::int32_t stateIndex);

    // Changes to the state of class T (which must name itself with MISSION_STATE).
    template <class T>
    void mChangeState()
    {
        static_assert(std::is_same<typename T::tNamedState, T>::value, "state classes name themselves");
        mChangeState(tString(T::mStateName()));
    }

    // Creates a state of class T and adds it; returns it, or none when the table was full.
    template <class T, class... tArgs>
    T* mAddNewState(tArgs&&... args)
    {
        static_assert(std::is_same<typename T::tNamedState, T>::value, "state classes name themselves");
        T* state = new T(static_cast<tArgs&&>(args)...);
        if (!mAddState(state)) {
            delete state;
            return nullptr;
        }
        return state;
    }

    // Sends a cancel for every timer requested since the last change of state, then leaves the
    // current state; nothing without a current state.
    void mCancelTimers();

    // Ends an actor that leaves the battle before its owner goes (a destroyed ship, a replaced
    // victory condition): its timers are cancelled and its state left while it is still whole,
    // then it is deleted. Nothing for none.
    static void mDeleteActor(tActor* actor);

    std::int32_t mGetActorID() const { return fActorID; }
    void mSetActorID(std::int32_t actorID) { fActorID = actorID; }
    tState* mGetCurrentState() const { return fCurrentState; }
    std::int32_t mGetStateCount() const { return fStateCount; }
    tTeamRoster* mGetRoster() const { return fRoster; }
    std::size_t mGetTimerCount() const { return fTimerHandles.size(); }
    // What handles to this actor watch (tHandle).
    const tLifeMark& mLifeMark() const { return fLifeMark; }

protected:
    // A timer event for the current state (there is one): dropped when it names this actor and
    // another state (one the actor has left), else the state's mOnTimer.
    void mOnTimerEvent(const tScriptEvent& timer);

    struct tNameLess {
        bool operator()(const tString& a, const tString& b) const { return tString::mLess(a, b); }
    };

    std::int32_t fActorID = -1;  // registry slot; -1 while unregistered
    tState* fCurrentState = nullptr;
    std::vector<tTimerHandle> fTimerHandles;
    std::map<tString, tState*, tNameLess> fStateByName;
    tState* fStates[kMaxStates] = {};
    std::int32_t fStateCount = 0;
    tTeamRoster* fRoster = nullptr;

private:
    tLifeMark fLifeMark;
};
