// The system's version record.
#include "platform/OSVersion.h"

#include <windows.h>

#include <cstring>

namespace nPlatform {

// Fills the caller's record with a byte copy of the system's, which needs both to have the same
// size. The caller must set fSize beforehand; a refused or failed call leaves the record
// untouched.
static_assert(sizeof(OSVERSIONINFOA) == sizeof(tOSVersionInfo), "same record as the system's");

bool mGetOSVersion(tOSVersionInfo* info)
{
    if (!info || info->fSize != sizeof(tOSVersionInfo)) {
        return false;
    }
    OSVERSIONINFOA system;
    std::memset(&system, 0, sizeof system);
    system.dwOSVersionInfoSize = sizeof system;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const BOOL known = GetVersionExA(&system);
#pragma GCC diagnostic pop
    if (!known) {
        return false;
    }
    std::memcpy(info, &system, sizeof system);
    return true;
}

}  // namespace nPlatform
