// Private-profile lookup on Windows: GetPrivateProfileStringA.
#include "platform/PrivateProfile.h"

#include <windows.h>

#include <vector>

namespace nPlatform {

std::string mGetProfileString(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& fallback, std::size_t maxChars)
{
    // The call takes a DWORD buffer size; far larger requests are cut, never wrapped.
    const std::size_t limit = maxChars < 0x7FFFFFFEu ? maxChars : 0x7FFFFFFEu;
    std::vector<char> buffer(limit + 1, '\0');
    const DWORD length =
        GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer.data(),
                                 static_cast<DWORD>(buffer.size()), path.c_str());
    return std::string(buffer.data(), length <= limit ? length : limit);
}

}  // namespace nPlatform
