// Atomic operations on 32-bit values, each a full memory barrier (the interlocked family).
#pragma once

#include <cstdint>

namespace nPlatform {

// These return the new value.
std::int32_t mInterlockedIncrement(volatile std::int32_t* value);
std::int32_t mInterlockedDecrement(volatile std::int32_t* value);
// These return the value found.
std::int32_t mInterlockedExchange(volatile std::int32_t* value, std::int32_t newValue);
// Replaces the value by newValue when it equals comparand.
std::int32_t mInterlockedCompareExchange(volatile std::int32_t* value, std::int32_t newValue,
                                         std::int32_t comparand);

}  // namespace nPlatform
