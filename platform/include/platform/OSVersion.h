// The operating system's version record, in the 148-byte layout of the system's own.
#pragma once

#include <cstdint>

namespace nPlatform {

constexpr std::uint32_t kPlatformWin32s = 0;
constexpr std::uint32_t kPlatformWindows = 1;  // the Windows 95 family
constexpr std::uint32_t kPlatformNT = 2;

struct tOSVersionInfo {
    std::uint32_t fSize;  // 148
    std::uint32_t fMajorVersion;
    std::uint32_t fMinorVersion;
    std::uint32_t fBuildNumber;
    std::uint32_t fPlatformID;
    char fServicePack[128];
};
static_assert(sizeof(tOSVersionInfo) == 148, "version record is 148 bytes");

// Fills the record (its fSize must be 148); false when the system could not tell.
bool mGetOSVersion(tOSVersionInfo* info);

}  // namespace nPlatform
