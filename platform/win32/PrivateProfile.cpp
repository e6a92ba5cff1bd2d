// Private-profile lookup on Windows: GetPrivateProfileStringA.
#include "platform/PrivateProfile.h"

#include <windows.h>

#include <vector>

namespace nPlatform {

namespace {

// The system looks for a file named without a folder in its own folder; the lookup promises the
// current folder, as the stand-in reads it.
std::string mFullPath(const std::string& path)
{
    const DWORD needed = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) {
        return path;
    }
    std::vector<char> full(needed + 1, '\0');
    const DWORD length =
        GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    return length > 0 && length < full.size() ? std::string(full.data(), length) : path;
}

}  // namespace

std::string mGetProfileString(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& fallback, std::size_t maxChars)
{
    // The call takes a DWORD buffer size; far larger requests are cut, never wrapped.
    const std::size_t limit = maxChars < 0x7FFFFFFEu ? maxChars : 0x7FFFFFFEu;
    std::vector<char> buffer(limit + 1, '\0');
    const DWORD length =
        GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer.data(),
                                 static_cast<DWORD>(buffer.size()), mFullPath(path).c_str());
    return std::string(buffer.data(), length <= limit ? length : limit);
}

}  // namespace nPlatform
