// Interlocked operations with the compiler's sequentially consistent atomics.
#include "platform/Interlocked.h"

namespace nPlatform {

std::int32_t mInterlockedIncrement(volatile std::int32_t* value)
{
    return __atomic_add_fetch(value, 1, __ATOMIC_SEQ_CST);
}

std::int32_t mInterlockedDecrement(volatile std::int32_t* value)
{
    return __atomic_sub_fetch(value, 1, __ATOMIC_SEQ_CST);
}

std::int32_t mInterlockedExchange(volatile std::int32_t* value, std::int32_t newValue)
{
    return __atomic_exchange_n(value, newValue, __ATOMIC_SEQ_CST);
}

std::int32_t mInterlockedCompareExchange(volatile std::int32_t* value, std::int32_t newValue,
                                         std::int32_t comparand)
{
    __atomic_compare_exchange_n(value, &comparand, newValue, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return comparand;  // on failure the builtin stored the value found here
}

}  // namespace nPlatform
