// Auto-reset events on POSIX: a flag under a mutex with a condition variable; a named event keeps
// them, set up for use between processes, in a shared block.
#include "platform/Event.h"

#include "SharedBlock.h"

#include <pthread.h>

namespace nPlatform {

namespace {
// Keeps each event as a flag guarded by a mutex, with a condition variable to wake waiters.
// mCreate puts this state on the heap for an unnamed event or in a shared block for a named one,
// and keeps it behind fHandle. mSet and mWait use that handle unchecked, so a successful mCreate
// must come first.
struct tEventState {
    pthread_mutex_t fMutex;
    pthread_cond_t fCondition;
    int fSignalled;
};

struct tEventHandle {
    tEventState* fState;
    tSharedBlock* fBlock;  // null for an unnamed event
};

bool InitializeState(void* memory, bool shared)
{
    tEventState* state = static_cast<tEventState*>(memory);
    pthread_mutexattr_t mutexAttributes;
    pthread_condattr_t conditionAttributes;
    if (pthread_mutexattr_init(&mutexAttributes) != 0) {
        return false;
    }
    if (pthread_condattr_init(&conditionAttributes) != 0) {
        pthread_mutexattr_destroy(&mutexAttributes);
        return false;
    }
    const int scope = shared ? PTHREAD_PROCESS_SHARED : PTHREAD_PROCESS_PRIVATE;
    pthread_mutexattr_setpshared(&mutexAttributes, scope);
    pthread_condattr_setpshared(&conditionAttributes, scope);
    bool made = pthread_mutex_init(&state->fMutex, &mutexAttributes) == 0;
    // The condition is tried only once the mutex exists, and its failure destroys the mutex again,
    // so a false result leaves neither behind.
    if (made && pthread_cond_init(&state->fCondition, &conditionAttributes) != 0) {
        pthread_mutex_destroy(&state->fMutex);
        made = false;
    }
    state->fSignalled = 0;
    pthread_condattr_destroy(&conditionAttributes);
    pthread_mutexattr_destroy(&mutexAttributes);
    return made;
}
}  // namespace

bool tEvent::mCreate(const std::string& name)
{
    mClose();
    if (name.empty()) {
        tEventState* state = new tEventState;
        if (!InitializeState(state, false)) {
            delete state;
            return false;
        }
        fHandle = new tEventHandle{state, nullptr};
        return true;
    }
    tSharedBlock* block = mOpenSharedBlock("event:" + name, sizeof(tEventState),
                                           [](void* memory) { return InitializeState(memory, true); });
    if (!block) {
        return false;
    }
    fHandle = new tEventHandle{static_cast<tEventState*>(block->fUser), block};
    return true;
}

void tEvent::mSet()
{
    tEventState* state = static_cast<tEventHandle*>(fHandle)->fState;
    pthread_mutex_lock(&state->fMutex);
    // A second set before any wait still leaves 1, so the two together release one wait.
    state->fSignalled = 1;
    pthread_cond_signal(&state->fCondition);
    pthread_mutex_unlock(&state->fMutex);
}

void tEvent::mWait()
{
    tEventState* state = static_cast<tEventHandle*>(fHandle)->fState;
    pthread_mutex_lock(&state->fMutex);
    // Rechecks the flag because the wait can return spuriously, or another thread may have taken
    // the signal first.
    while (!state->fSignalled) {
        pthread_cond_wait(&state->fCondition, &state->fMutex);
    }
    // Cleared before the mutex is released, so a second woken waiter finds 0 and sleeps again.
    state->fSignalled = 0;
    pthread_mutex_unlock(&state->fMutex);
}

void tEvent::mClose()
{
    tEventHandle* handle = static_cast<tEventHandle*>(fHandle);
    if (!handle) {
        return;
    }
    // A named event's mutex and condition are not destroyed here, since other processes may still
    // use them.
    if (handle->fBlock) {
        mCloseSharedBlock(handle->fBlock);
    } else {
        pthread_cond_destroy(&handle->fState->fCondition);
        pthread_mutex_destroy(&handle->fState->fMutex);
        delete handle->fState;
    }
    delete handle;
    fHandle = nullptr;
}

}  // namespace nPlatform
