// Interlocked operations of the system.
#include "platform/Interlocked.h"

#include <windows.h>

namespace nPlatform {

// Forwards atomic 32-bit operations to the system; the assertion backs the pointer casts to LONG.
// Increment and decrement return the new value, the two exchanges the old one.
static_assert(sizeof(LONG) == sizeof(std::int32_t), "LONG is 32 bits");

std::int32_t mInterlockedIncrement(volatile std::int32_t* value)
{
    return InterlockedIncrement(reinterpret_cast<volatile LONG*>(value));
}

std::int32_t mInterlockedDecrement(volatile std::int32_t* value)
{
    return InterlockedDecrement(reinterpret_cast<volatile LONG*>(value));
}

std::int32_t mInterlockedExchange(volatile std::int32_t* value, std::int32_t newValue)
{
    return InterlockedExchange(reinterpret_cast<volatile LONG*>(value), newValue);
}

// The store happens only when *value equals comparand: from 5, newValue 9 with comparand 5 returns
// 5 and stores 9, while comparand 4 returns 5 and stores nothing.
std::int32_t mInterlockedCompareExchange(volatile std::int32_t* value, std::int32_t newValue,
                                         std::int32_t comparand)
{
    return InterlockedCompareExchange(reinterpret_cast<volatile LONG*>(value), newValue, comparand);
}

}  // namespace nPlatform
