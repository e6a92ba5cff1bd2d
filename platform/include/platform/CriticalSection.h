// A recursive lock that lives in storage of fixed size, which may lie inside a shared block.
#pragma once

#include <cstdint>

namespace nPlatform {

struct tCriticalSection {
#if defined(_WIN32) && !defined(_WIN64)
    alignas(4) unsigned char fBytes[24];
#else
    alignas(8) unsigned char fBytes[64];
#endif
};

// False when the system refused (then the lock must not be used).
bool mInitializeCriticalSection(tCriticalSection* section);
void mEnterCriticalSection(tCriticalSection* section);
void mLeaveCriticalSection(tCriticalSection* section);
void mDeleteCriticalSection(tCriticalSection* section);

}  // namespace nPlatform
