// Library loading on Windows: LoadLibraryA and GetProcAddress.
#include "platform/DynamicLibrary.h"

#include <windows.h>

#include <cstdint>

#include <utility>

namespace nPlatform {

// Keeps at most one loaded module in fHandle, null when none is open, and both the symbol lookup
// and the address check depend on it. Opening closes the previous module first, so a failed open
// leaves nothing loaded.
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

bool tDynamicLibrary::mHolds(const void* address, std::size_t size) const
{
    if (!fHandle || !address) {
        return false;
    }
    constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                                PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    std::uintptr_t next = reinterpret_cast<std::uintptr_t>(address);
    const std::uintptr_t end = next + size;
    // A sum past the top of the address space wraps to a small end, which would stop the loop
    // after one region.
    if (end < next) {
        return false;
    }
    // Every region the bytes touch must be committed, readable memory of the library's image.
    do {
        MEMORY_BASIC_INFORMATION region;
        // For a loaded image the allocation base equals the module handle, so memory of the heap
        // or of another module fails here.
        if (VirtualQuery(reinterpret_cast<const void*>(next), &region, sizeof region) != sizeof region ||
            region.AllocationBase != fHandle || region.State != MEM_COMMIT || !(region.Protect & kReadable) ||
            (region.Protect & (PAGE_GUARD | PAGE_NOACCESS))) {
            return false;
        }
        // With 0x20 bytes at 0x5FF0 and a region ending at 0x6000, next is 0x6000, still below end
        // 0x6010, so the following region is checked too.
        next = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
    } while (next < end);
    return true;
}

bool tDynamicLibrary::mClose()
{
    if (!fHandle) {
        return true;
    }
    const bool closed = FreeLibrary(static_cast<HMODULE>(fHandle)) != 0;
    // The handle is dropped even when FreeLibrary fails, so a second close does nothing and
    // returns true.
    fHandle = nullptr;
    return closed;
}

}  // namespace nPlatform
