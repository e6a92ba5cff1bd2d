// Thread identifier and processor count from the system.
#include "platform/Thread.h"

#include <windows.h>

namespace nPlatform {

std::uint32_t mCurrentThreadID()
{
    return GetCurrentThreadId();
}

std::uint32_t mProcessorCount()
{
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwNumberOfProcessors;
}

}  // namespace nPlatform
