// Library loading on POSIX systems: dlopen with local symbol binding.
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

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
