// tActorRegistry: the 64 actor slots and the event dispatcher that carries every host event and
// every local event to them, keeping ships' status and subscriptions in step on the way.
#pragma once

#include "Actor/ScriptEvent.h"

#include <cstdint>

class tActor;
class tShipSystemsInfo;

class tActorRegistry {
public:
    static constexpr std::int32_t kMaxActors = 64;
    static constexpr std::int32_t kAllActors = -1;  // a timer for every actor

    // Puts the actor into the first free slot and runs its registration hooks; -1 when every slot
    // is taken (the hooks do not run). An actor already registered keeps its slot and its hooks do
    // not run again. The second argument is not used.
    static std::int32_t mRegister(tActor* actor, std::int32_t unused = -1);
    // Ends the actor in that slot (timers cancelled, state left), deletes it and frees the slot
    // (tActor::mDeleteActor). An owner that deletes its actor needs nothing here: the actor's
    // destructor frees its slot.
    static void mUnregister(std::int32_t slot);
    // Frees the slot of an actor that is being destroyed (its destructor calls this).
    static void mForget(const tActor* actor);

    // Posts a local event (team 20, the ship's host identifier or -1, a0..a4) and dispatches it now.
    static void mPost(const tScriptEvent& event);
    // A host event, through interface operation 6: 0 when it was dropped, 1 otherwise.
    static std::int32_t mDispatch(const tShipSystemsInfo& message);

    // Timer requests and their cancel (kind 5) as the host receives them.
    static tTimerHandle mRequestTimer(std::int32_t kind, std::int32_t actorID, std::int32_t stateIndex,
                                      std::int32_t timerID, float seconds);
    static void mCancelTimer(const tTimerHandle& handle);

    // The actor in a slot; none for an empty slot or an index outside 0..63.
    static tActor* mGetActor(std::int32_t slot);
    static std::int32_t mCountActors();

private:
    static std::int32_t mDeliver(const tShipSystemsInfo& message);

    static tActor* fSlots[kMaxActors];
};
