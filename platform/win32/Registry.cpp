// The registry on Windows: RegOpenKeyExA with query access and RegQueryValueExA into a buffer of
// the caller's size; the writers for the host and the tests.
#include "platform/Registry.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace nPlatform {

bool mReadMachineString(const std::string& keyPath, const std::string& valueName, std::size_t capacity,
                        std::string& value)
{
    if (capacity == 0 || capacity > 0x7FFFFFFFu) {
        return false;
    }
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return false;
    }
    std::vector<char> buffer(capacity, '\0');
    DWORD type = REG_NONE;
    DWORD size = static_cast<DWORD>(capacity);
    // A value longer than the buffer answers ERROR_MORE_DATA and fills nothing we take.
    const LONG result = RegQueryValueExA(key, valueName.c_str(), nullptr, &type,
                                         reinterpret_cast<LPBYTE>(buffer.data()), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return false;
    }
    // The value must carry its terminator inside the buffer; a string stored without one is
    // refused rather than read on past its end.
    if (size == 0 || size > capacity || buffer[size - 1] != '\0') {
        return false;
    }
    value.assign(buffer.data(), std::strlen(buffer.data()));
    return true;
}

namespace {

bool writeBytes(const std::string& keyPath, const std::string& valueName, const char* data, std::size_t size)
{
    if (size > 0x7FFFFFFFu) {
        return false;
    }
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const LONG result = RegSetValueExA(key, valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data),
                                       static_cast<DWORD>(size));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

}  // namespace

bool mWriteMachineString(const std::string& keyPath, const std::string& valueName, const std::string& value)
{
    return writeBytes(keyPath, valueName, value.c_str(), value.size() + 1);
}

bool mWriteMachineStringBytes(const std::string& keyPath, const std::string& valueName,
                              const std::string& bytes)
{
    return writeBytes(keyPath, valueName, bytes.data(), bytes.size());
}

bool mDeleteMachineValue(const std::string& keyPath, const std::string& valueName)
{
    HKEY key = nullptr;
    const LONG opened = RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_SET_VALUE, &key);
    if (opened == ERROR_FILE_NOT_FOUND) {
        return true;
    }
    if (opened != ERROR_SUCCESS) {
        return false;
    }
    const LONG result = RegDeleteValueA(key, valueName.c_str());
    RegCloseKey(key);
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

bool mSetRegistryStore(const std::string& /*path*/)
{
    return false;
}

}  // namespace nPlatform
