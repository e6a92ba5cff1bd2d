// Critical sections of the system, in the caller's storage.
#include "platform/CriticalSection.h"

#include <windows.h>

namespace nPlatform {

namespace {
// Keeps a system critical section inside the caller's own bytes, and each call casts that same
// storage back. The section must be initialized before it is entered, left by the thread that
// entered it, and deleted once no thread uses it. The assertion stops the build when the storage
// is too small.
static_assert(sizeof(CRITICAL_SECTION) <= sizeof(tCriticalSection::fBytes),
              "critical section fits the storage");

CRITICAL_SECTION* Section(tCriticalSection* section)
{
    return reinterpret_cast<CRITICAL_SECTION*>(section->fBytes);
}
}  // namespace

bool mInitializeCriticalSection(tCriticalSection* section)
{
    InitializeCriticalSection(Section(section));
    return true;
}

void mEnterCriticalSection(tCriticalSection* section)
{
    EnterCriticalSection(Section(section));
}

void mLeaveCriticalSection(tCriticalSection* section)
{
    LeaveCriticalSection(Section(section));
}

void mDeleteCriticalSection(tCriticalSection* section)
{
    DeleteCriticalSection(Section(section));
}

}  // namespace nPlatform
