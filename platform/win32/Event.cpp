// Auto-reset events of the system, named or not.
#include "platform/Event.h"

#include "Wide.h"

#include <windows.h>

namespace nPlatform {

// Owns one auto-reset event: a set releases a single waiter and stays pending until a wait
// consumes it, and repeated sets before that count once. Creating with a name already in use opens
// that same event.
bool tEvent::mCreate(const std::string& name)
{
    mClose();
    const std::wstring wide = mWiden(name);
    fHandle = CreateEventW(nullptr, FALSE, FALSE, name.empty() ? nullptr : wide.c_str());
    return fHandle != nullptr;
}

void tEvent::mSet()
{
    SetEvent(static_cast<HANDLE>(fHandle));
}

void tEvent::mWait()
{
    WaitForSingleObject(static_cast<HANDLE>(fHandle), INFINITE);
}

void tEvent::mClose()
{
    if (fHandle) {
        CloseHandle(static_cast<HANDLE>(fHandle));
        fHandle = nullptr;
    }
}

}  // namespace nPlatform
