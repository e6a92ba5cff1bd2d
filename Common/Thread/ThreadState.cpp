// tThreadState: the process-wide instance.
#include "Thread/ThreadState.h"

tThreadState* tThreadState::mInstance()
{
    // Kept until the plug-in is unloaded; only lock constructors ask it.
    static tThreadState kInstance;
    return &kInstance;
}
