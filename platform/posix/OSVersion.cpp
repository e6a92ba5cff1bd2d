// Version record stand-in: a system of the NT family, numbered by the kernel release.
#include "platform/OSVersion.h"

#include <sys/utsname.h>

#include <cstdio>
#include <cstring>

namespace nPlatform {

bool mGetOSVersion(tOSVersionInfo* info)
{
    if (!info || info->fSize != sizeof(tOSVersionInfo)) {
        return false;
    }
    std::memset(reinterpret_cast<char*>(info) + sizeof info->fSize, 0, sizeof *info - sizeof info->fSize);
    info->fPlatformID = kPlatformNT;
    struct utsname system;
    if (uname(&system) == 0) {
        unsigned major = 0, minor = 0;
        std::sscanf(system.release, "%u.%u", &major, &minor);
        info->fMajorVersion = major;
        info->fMinorVersion = minor;
    }
    return true;
}

}  // namespace nPlatform
