// Working-folder paths on Windows ('\' between folders) and the number of this process.
#include "../common/WorkingPath.h"

#include <windows.h>

namespace nPlatform {

const char kWorkingPathSeparator = '\\';

std::uint32_t mProcessNumber()
{
    return static_cast<std::uint32_t>(GetCurrentProcessId());
}

}  // namespace nPlatform
