// Library loading on POSIX systems: dlopen with local symbol binding.
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdint>

#include <utility>

namespace nPlatform {

bool tDynamicLibrary::mOpen(const std::string& path)
{
    mClose();
    // A path without a slash would be searched on the library path; name the file itself. As the
    // system's loader does with ".dll", a file name without an extension gets ".so".
    std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    if (file.find('.', file.rfind('/') + 1) == std::string::npos) {
        file += ".so";
    }
    fHandle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!fHandle) {
        const char* reason = dlerror();
        fError = reason ? reason : "cannot load " + path;
        return false;
    }
    fError.clear();
    return true;
}

void* tDynamicLibrary::mSymbol(const char* name) const
{
    return fHandle ? dlsym(fHandle, name) : nullptr;
}

namespace {

struct tHoldsQuery {
    ElfW(Addr) fBase;
    std::uintptr_t fFirst;
    std::uintptr_t fEnd;
    bool fHeld;
};

int mCheckSegments(dl_phdr_info* info, std::size_t, void* data)
{
    tHoldsQuery& query = *static_cast<tHoldsQuery*>(data);
    if (info->dlpi_addr != query.fBase) {
        return 0;
    }
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_R)) {
            continue;
        }
        const std::uintptr_t first = info->dlpi_addr + segment.p_vaddr;
        if (query.fFirst >= first && query.fEnd <= first + segment.p_memsz) {
            query.fHeld = true;
        }
    }
    return 1;
}

}  // namespace

bool tDynamicLibrary::mHolds(const void* address, std::size_t size) const
{
    link_map* map = nullptr;
    if (!fHandle || !address || dlinfo(fHandle, RTLD_DI_LINKMAP, &map) != 0 || !map) {
        return false;
    }
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(address);
    if (first + size < first) {
        return false;
    }
    tHoldsQuery query{map->l_addr, first, first + size, false};
    dl_iterate_phdr(&mCheckSegments, &query);
    return query.fHeld;
}

bool tDynamicLibrary::mClose()
{
    if (!fHandle) {
        return true;
    }
    const bool closed = dlclose(fHandle) == 0;
    fHandle = nullptr;
    return closed;
}

}  // namespace nPlatform
