// Thread identifiers from the kernel (unique across processes) and the online processor count.
#include "platform/Thread.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace nPlatform {

std::uint32_t mCurrentThreadID()
{
    thread_local const std::uint32_t id = static_cast<std::uint32_t>(syscall(SYS_gettid));
    return id;
}

std::uint32_t mProcessorCount()
{
    const long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? static_cast<std::uint32_t>(count) : 0;
}

}  // namespace nPlatform
