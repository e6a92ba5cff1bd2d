// The parts of library loading that are the same on every system: moving and releasing a handle.
#include "platform/DynamicLibrary.h"

#include <utility>

namespace nPlatform {

tDynamicLibrary::tDynamicLibrary(tDynamicLibrary&& other) noexcept
    : fHandle(std::exchange(other.fHandle, nullptr)), fError(std::move(other.fError))
{
}

tDynamicLibrary& tDynamicLibrary::operator=(tDynamicLibrary&& other) noexcept
{
    if (this != &other) {
        mClose();
        fHandle = std::exchange(other.fHandle, nullptr);
        fError = std::move(other.fError);
    }
    return *this;
}

void* tDynamicLibrary::mRelease()
{
    return std::exchange(fHandle, nullptr);
}

}  // namespace nPlatform
