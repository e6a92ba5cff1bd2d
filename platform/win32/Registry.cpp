// The registry on Windows: RegOpenKeyExA with query access and RegQueryValueExA into a buffer of
// the caller's size; the writers for the host and the tests; the private view of one process.
#include "platform/Registry.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace nPlatform {

namespace {

constexpr const char* kViewsKey = "Software\\MissionScripts\\RegistryViews";

// The open view: the key HKEY_LOCAL_MACHINE stands for in this process, and its path under
// HKEY_CURRENT_USER.
HKEY gView = nullptr;
std::string gViewPath;

}  // namespace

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
    // Under a view, whose key is volatile, every key made is volatile too (the registry allows no
    // other).
    const DWORD options = gView ? REG_OPTION_VOLATILE : REG_OPTION_NON_VOLATILE;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, nullptr, options, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS) {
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

namespace {

// Removes a key with every key under it.
void deleteTree(HKEY parent, const std::string& name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(parent, name.c_str(), 0, KEY_READ | KEY_WRITE, &key) == ERROR_SUCCESS) {
        char child[256];
        DWORD length = sizeof child;
        // Always the first subkey: each is gone before the next is asked for.
        while (RegEnumKeyExA(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS) {
            deleteTree(key, child);
            length = sizeof child;
        }
        RegCloseKey(key);
    }
    RegDeleteKeyA(parent, name.c_str());
}

// The views of processes that have ended (killed runs), and an earlier one under this process's
// identifier, go.
void sweepViews()
{
    HKEY views = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kViewsKey, 0, KEY_READ | KEY_WRITE, &views) != ERROR_SUCCESS) {
        return;
    }
    std::vector<std::string> ended;
    char name[256];
    DWORD length = sizeof name;
    for (DWORD i = 0;
         RegEnumKeyExA(views, i, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
         ++i, length = sizeof name) {
        const DWORD process = std::strtoul(name, nullptr, 10);
        bool running = false;
        if (process != 0 && process != GetCurrentProcessId()) {
            if (HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, process)) {
                running = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
                CloseHandle(handle);
            }
        }
        if (!running) {
            ended.push_back(name);
        }
    }
    for (const std::string& each : ended) {
        deleteTree(views, each);
    }
    RegCloseKey(views);
}

}  // namespace

bool mOpenPrivateRegistry(const std::string& /*storePath*/, std::string& error)
{
    if (gView) {
        error = "a private registry view is open already";
        return false;
    }
    sweepViews();
    const std::string path = std::string(kViewsKey) + "\\" + std::to_string(GetCurrentProcessId());
    HKEY key = nullptr;
    LONG result = RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (result == ERROR_SUCCESS) {
        result = RegOverridePredefKey(HKEY_LOCAL_MACHINE, key);
        if (result != ERROR_SUCCESS) {
            RegCloseKey(key);
            deleteTree(HKEY_CURRENT_USER, path);
        }
    }
    if (result != ERROR_SUCCESS) {
        error = "cannot make a registry view of the run's own (error " + std::to_string(result) + ")";
        return false;
    }
    gView = key;
    gViewPath = path;
    return true;
}

void mClosePrivateRegistry()
{
    if (!gView) {
        return;
    }
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegCloseKey(gView);
    gView = nullptr;
    deleteTree(HKEY_CURRENT_USER, gViewPath);
    gViewPath.clear();
}

}  // namespace nPlatform
