// A module with one fault of each kind the asan build must catch inside a loaded plug-in.
#include <cstddef>
#include <cstdint>
#include <cstring>

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
volatile std::int32_t gSink;
}

// Reads one element past the end of a heap block.
PROBE_EXPORT void ProbeOverflow()
{
    // Sizes known only at run time, so that only the address sanitizer can tell.
    volatile std::size_t count = 4;
    std::int32_t* block = new std::int32_t[count];
    std::memset(block, 0, count * sizeof(std::int32_t));
    gSink = block[count];
    delete[] block;
}

// Allocates a block and forgets it.
PROBE_EXPORT void ProbeLeak()
{
    std::int32_t* volatile block = new std::int32_t[8];
    block[0] = 1;
}

// Overflows a signed addition.
PROBE_EXPORT void ProbeUndefined()
{
    volatile std::int32_t value = INT32_MAX;
    gSink = value + 1;
}

// Does nothing wrong.
PROBE_EXPORT void ProbeClean()
{
    std::int32_t* block = new std::int32_t[4];
    block[3] = 1;
    gSink = block[3];
    delete[] block;
}
