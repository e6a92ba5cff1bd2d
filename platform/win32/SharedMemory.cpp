// Named shared memory: a file mapping backed by the paging file, mapped whole for writing.
#include "platform/SharedMemory.h"

#include "Wide.h"

#include <windows.h>

namespace nPlatform {

// Holds a named mapping together with its view, storing both only once both exist, so a failed
// open leaves the object closed. Opening a name already in use shares the existing memory, which
// keeps its original size.
bool tSharedMemory::mOpen(const std::string& name, std::size_t size)
{
    mClose();
    const std::wstring wide = mWiden(name);
    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        static_cast<DWORD>(size), wide.c_str());
    if (!mapping) {
        return false;
    }
    // A length of zero maps from the offset to the end of the mapping.
    void* address = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0);
    if (!address) {
        CloseHandle(mapping);
        return false;
    }
    fHandle = mapping;
    fAddress = address;
    return true;
}

void tSharedMemory::mClose()
{
    if (fAddress) {
        UnmapViewOfFile(fAddress);
        fAddress = nullptr;
    }
    if (fHandle) {
        CloseHandle(static_cast<HANDLE>(fHandle));
        fHandle = nullptr;
    }
}

}  // namespace nPlatform
