// The process environment through the C library.
#include "../common/Environment.h"

#include <cstdlib>

namespace nPlatform {

// Returns false and leaves value untouched for an unset variable; one set to nothing gives true
// and an empty string.
bool mGetEnvironment(const std::string& name, std::string& value)
{
    const char* text = std::getenv(name.c_str());
    if (!text) {
        return false;
    }
    value = text;
    return true;
}

void mSetEnvironment(const std::string& name, const std::string& value)
{
    // Empty removes the variable, so a later read fails.
    if (value.empty()) {
        unsetenv(name.c_str());
    } else {
        setenv(name.c_str(), value.c_str(), 1);
    }
}

}  // namespace nPlatform
