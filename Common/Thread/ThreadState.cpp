// tThreadState: the process-wide instance.
#include "Thread/ThreadState.h"

tThreadState* tThreadState::mInstance()
{
    static tThreadState* const kInstance = new tThreadState();
    return kInstance;
}
