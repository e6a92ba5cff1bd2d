// Loading a library by file name and finding its exported functions (LoadLibrary/GetProcAddress
// on Windows, dlopen/dlsym elsewhere). The handle unloads the library when it is closed or destroyed.
#pragma once

#include <cstddef>
#include <string>

namespace nPlatform {

class tDynamicLibrary {
public:
    tDynamicLibrary() = default;
    tDynamicLibrary(const tDynamicLibrary&) = delete;
    tDynamicLibrary& operator=(const tDynamicLibrary&) = delete;
    tDynamicLibrary(tDynamicLibrary&& other) noexcept;
    tDynamicLibrary& operator=(tDynamicLibrary&& other) noexcept;
    ~tDynamicLibrary() { mClose(); }

    // Loads the library; on failure returns false and keeps the system's reason in mError().
    // A bare file name is looked for as the system does (Windows: beside the program, in the system
    // folders and the current folder; elsewhere: the current folder); a name without extension
    // means a library of the system's kind (".dll", ".so").
    // Each load gets its own copy of the library's statics (nothing is shared with other modules).
    bool mOpen(const std::string& path);
    // The address of an exported symbol, or null.
    void* mSymbol(const char* name) const;
    // Unloads the library, which runs its static destructors. Returns false when that failed.
    bool mClose();

    // Forgets the library without unloading it: it stays loaded for the life of the process.
    // Returns the system's handle (null when none was open).
    void* mRelease();

    // True when the `size` bytes at `address` lie in readable memory of the loaded library's own
    // image (its code and data), so that the caller may read them; false when nothing is loaded.
    bool mHolds(const void* address, std::size_t size) const;

    bool mIsOpen() const { return fHandle != nullptr; }
    const std::string& mError() const { return fError; }

private:
    void* fHandle = nullptr;
    std::string fError;
};

}  // namespace nPlatform
