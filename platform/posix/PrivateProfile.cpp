// Private-profile lookup stand-in: the file is read and searched by the shared ini reader.
#include "platform/PrivateProfile.h"

#include "../common/ProfileText.h"

namespace nPlatform {

std::string mGetProfileString(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& fallback, std::size_t maxChars)
{
    std::string text;
    std::string value;
    if (!mReadProfileFile(path, text) || !mFindProfileValue(text, section, key, value)) {
        value = fallback;
    }
    if (value.size() > maxChars) {
        value.resize(maxChars);
    }
    return value;
}

}  // namespace nPlatform
