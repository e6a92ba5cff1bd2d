// A plug-in of the asan build whose first export overruns a heap block, so that the sanitizer
// ends the host while a run is under way: the host's scratch folder must go all the same.
#include <cstddef>
#include <cstring>

#define FAULTY_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
volatile char gSink;
}

FAULTY_EXPORT void* ScriptEntry()
{
    volatile std::size_t count = 4;  // known only at run time
    char* block = new char[count];
    std::memset(block, 0, count);
    gSink = block[count];
    delete[] block;
    return nullptr;
}

FAULTY_EXPORT void* MissionSpecEntry(float)
{
    return nullptr;
}
