// The process environment through the system's functions, which the host program and every
// plug-in it loads share (the C runtime keeps copies of its own).
#include "../common/Environment.h"

#include <windows.h>

#include <vector>

namespace nPlatform {

bool mGetEnvironment(const std::string& name, std::string& value)
{
    std::vector<char> buffer(256);
    for (;;) {
        const DWORD length =
            GetEnvironmentVariableA(name.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) {
                return false;
            }
            value.clear();
            return true;
        }
        if (length < buffer.size()) {
            value.assign(buffer.data(), length);
            return true;
        }
        buffer.resize(length + 1);  // the length asked for includes the terminator
    }
}

void mSetEnvironment(const std::string& name, const std::string& value)
{
    SetEnvironmentVariableA(name.c_str(), value.empty() ? nullptr : value.c_str());
}

}  // namespace nPlatform
