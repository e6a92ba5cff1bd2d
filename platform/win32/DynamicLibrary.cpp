// Library loading on Windows: LoadLibraryA and GetProcAddress.
#include "platform/DynamicLibrary.h"

#include <windows.h>

#include <utility>

namespace nPlatform {

bool tDynamicLibrary::mOpen(const std::string& path)
{
    mClose();
    HMODULE module = LoadLibraryA(path.c_str());
    if (!module) {
        fError = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    fHandle = reinterpret_cast<void*>(module);
    fError.clear();
    return true;
}

void* tDynamicLibrary::mSymbol(const char* name) const
{
    if (!fHandle) {
        return nullptr;
    }
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(fHandle), name));
}

bool tDynamicLibrary::mClose()
{
    if (!fHandle) {
        return true;
    }
    const bool closed = FreeLibrary(static_cast<HMODULE>(fHandle)) != 0;
    fHandle = nullptr;
    return closed;
}

}  // namespace nPlatform
