// Working-folder paths on this system ('/' between folders) and the number of this process.
#include "../common/WorkingPath.h"

#include <unistd.h>

namespace nPlatform {

const char kWorkingPathSeparator = '/';

std::uint32_t mProcessNumber()
{
    return static_cast<std::uint32_t>(getpid());
}

}  // namespace nPlatform
