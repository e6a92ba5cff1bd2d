// A stand-in for the host's bridge library: the one export the lock binds by name, an atomic
// compare-exchange that returns the value found (C calling convention, caller removes arguments).
#include "platform/Interlocked.h"

#include <cstdint>

#if defined(_WIN32)
#define BRIDGE_EXPORT extern "C" __declspec(dllexport)
#else
#define BRIDGE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

BRIDGE_EXPORT std::int32_t OS_InterlockedCompareExchange(volatile std::int32_t* value, std::int32_t newValue,
                                                         std::int32_t comparand)
{
    return nPlatform::mInterlockedCompareExchange(value, newValue, comparand);
}
