// UTF-8 to UTF-16 with MultiByteToWideChar.
#include "Wide.h"

#include <windows.h>

namespace nPlatform {

// Converts in two passes: the first call only measures, the second fills a string of that length.
// Empty text returns early because MultiByteToWideChar fails on a zero length.
std::wstring mWiden(const std::string& text)
{
    if (text.empty()) {
        return std::wstring();
    }
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) {
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
    }
    return wide;
}

}  // namespace nPlatform
