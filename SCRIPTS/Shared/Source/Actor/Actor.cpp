// tActor: the state table, changes of state with their left/entered notices, and timers.
#include "Actor/Actor.h"

#include "Actor/ActorRegistry.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"

tActor::tActor() : fRoster(gScriptInterface.mGetRoster())
{
}

tActor::~tActor()
{
    fLifeMark.mEnd();
    mCancelTimers();
    for (std::int32_t i = 0; i < fStateCount; ++i) {
        delete fStates[i];
    }
    tActorRegistry::mForget(this);
}

bool tActor::mAddState(tState* state)
{
    if (!state || fStateCount >= kMaxStates) {
        return false;
    }
    state->mInit(this, fStateCount);
    fStates[fStateCount] = state;
    fStateByName[tString(state->mGetName())] = state;
    ++fStateCount;
    return true;
}

tState* tActor::mGetState(std::int32_t index) const
{
    return index >= 0 && index < fStateCount ? fStates[index] : nullptr;
}

void tActor::mChangeState(const tString& stateName)
{
    const auto found = fStateByName.find(stateName);
    if (found == fStateByName.end()) {
        return;
    }
    tState* next = found->second;

    tScriptEvent notice;
    notice.fCode = kEvStateChanged;
    notice.fA[0] = fActorID;
    if (fCurrentState) {
        notice.fA[1] = fCurrentState->mGetIndex();
        notice.fA[2] = 0;
        tActorRegistry::mPost(notice);
    }
    mCancelTimers();
    fCurrentState = next;
    next->mOnEnter();
    notice.fA[1] = next->mGetIndex();
    notice.fA[2] = 1;
    tActorRegistry::mPost(notice);
}

void tActor::mOnEvent(tShipInfo* ship, tScriptEvent& event)
{
    tState* state = fCurrentState;
    if (!state) {
        return;
    }
    if (event.fCode == kEvTimer) {
        mOnTimerEvent(event);
        return;
    }
    // The current state's handler is chosen here, by the code (tState::mOnEvent is inline): the
    // broadcast calls the actor, and the actor calls the handler.
    state->mOnEvent(ship, event);
}

void tActor::mOnTimerEvent(const tScriptEvent& timer)
{
    // A timer belongs to the state that asked for it: one that names another state (a state this
    // actor has left) does nothing.
    if (timer.fA[0] == fActorID && timer.fA[1] >= 0 && timer.fA[1] != fCurrentState->mGetIndex()) {
        return;
    }
    fCurrentState->mOnTimer(timer.fA[2]);
}

void tActor::mRequestTimer(std::int32_t kind, std::int32_t timerID, float seconds, std::int32_t stateIndex)
{
    fTimerHandles.push_back(tActorRegistry::mRequestTimer(kind, fActorID, stateIndex, timerID, seconds));
}

void tActor::mDeleteActor(tActor* actor)
{
    if (actor) {
        actor->mCancelTimers();
        delete actor;
    }
}

void tActor::mCancelTimers()
{
    if (!fCurrentState) {
        return;
    }
    for (const tTimerHandle& handle : fTimerHandles) {
        tActorRegistry::mCancelTimer(handle);
    }
    fTimerHandles.clear();
    tState* leaving = fCurrentState;
    leaving->mOnExit();
    fCurrentState = nullptr;
}
