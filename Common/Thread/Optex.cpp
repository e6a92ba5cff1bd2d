// Optex: construction in its modes, and the spin-then-wait enter and leave.
#include "Thread/Optex.h"

#include "Exception/Exception.h"
#include "OSVersion/OSVersion.h"
#include "platform/Interlocked.h"
#include "platform/Thread.h"

#include <cstring>
#include <string>

// Builds the lock's state block on the heap or in a named mapping, then enters and leaves it
// either through a critical section or through an interlocked count with an event. The first
// enabled lock settles the process-wide mode, and each lock copies the critical-section choice. In
// spin mode fLockCount decides who owns the lock, while fOwnerThread and fRecursion are written by
// the holder. Each mEnter needs one mLeave from the same thread.
std::int32_t Optex::kProcessorMode = 0;
bool Optex::kUseCriticalSection = false;

namespace {
const char* const kModule = "Common\\Thread\\Optex";
constexpr std::int32_t kProcessorCheckLine = 148;
constexpr std::int32_t kNameCheckLine = 160;
constexpr std::int32_t kEventCheckLine = 170;
constexpr std::int32_t kBlockCheckLine = 180;

void CheckNameLength(std::size_t length)
{
    if (length > static_cast<std::size_t>(Optex::kMaxNameLength)) {
        throw nException::tOutOfBounds("Optex name", 0, Optex::kMaxNameLength + 1,
                                       static_cast<std::int32_t>(length), kModule, kNameCheckLine);
    }
}

// The 16-bit name as UTF-8, for the platform's named objects.
std::string Utf8(const char16_t* units)
{
    std::string out;
    for (const char16_t* u = units; *u; ++u) {
        std::uint32_t c = *u;
        // A surrogate pair becomes one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. Reading u[1] stays in bounds because *u is not the terminator. A lone surrogate
        // is encoded as three bytes.
        if (c >= 0xD800 && c < 0xDC00 && u[1] >= 0xDC00 && u[1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (u[1] - 0xDC00);
            ++u;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
}  // namespace

Optex::Optex(std::int32_t enabled, std::int32_t spinCount, const char* name) : fEnabled(enabled)
{
    // A disabled lock never gets a shared block, so the methods that use fShared must test
    // fEnabled first.
    if (!fEnabled) {
        return;
    }
    if (name) {
        CheckNameLength(std::strlen(name));
    }
    mConstruct(spinCount, name);
}

Optex::Optex(std::int32_t enabled, std::int32_t spinCount, const char16_t* wideName) : fEnabled(enabled)
{
    if (!fEnabled) {
        return;
    }
    if (!wideName) {
        mConstruct(spinCount, nullptr);
        return;
    }
    std::size_t length = 0;
    while (wideName[length]) {
        ++length;
    }
    // The limit counts 16-bit units, so the UTF-8 form can be longer than 87 bytes.
    CheckNameLength(length);
    const std::string utf8 = Utf8(wideName);
    mConstruct(spinCount, utf8.c_str());
}

void Optex::mConstruct(std::int32_t spinCount, const char* name)
{
    if (kProcessorMode == 0) {
        const std::uint32_t processors = nPlatform::mProcessorCount();
        // A count of 0 selects mode 1, like several processors.
        kProcessorMode = processors == 1 ? 2 : 1;
        kUseCriticalSection = tOSVersion::mInstance()->mIsWin95();
        if (processors == 0) {
            nException::tValidationFailed("sysInfo.dwNumberOfProcessors > 0", kModule, kProcessorCheckLine)
                .mReport(nullptr);
        }
    }
    fUseCriticalSection = kUseCriticalSection;

    if (name) {
        // The prefixes differ because events and file mappings share one set of names on Windows.
        if (!fEvent.mCreate(std::string("Optex_Event_") + name)) {
            throw nException::tValidationFailed("the lock's named event was created", kModule,
                                                kEventCheckLine);
        }
        if (!fMapping.mOpen(std::string("Optex_MMF_") + name, sizeof(tOptexShared))) {
            // The destructor does not run when a constructor throws, so what was opened is
            // released before the throw.
            fEvent.mClose();
            throw nException::tValidationFailed("the lock's named shared block was created", kModule,
                                                kBlockCheckLine);
        }
        // The block is used as found: another process may already be holding the lock, and a reset
        // would break its state.
        fShared = static_cast<tOptexShared*>(fMapping.mAddress());
    } else {
        // A private lock in critical-section mode never waits on the event, so none is created.
        if (!fUseCriticalSection && !fEvent.mCreate("")) {
            throw nException::tValidationFailed("the lock's event was created", kModule, kEventCheckLine);
        }
        // The parentheses zero the block, so the lock starts free with a spin count of 0.
        fShared = new tOptexShared();
    }

    if (kProcessorMode == 1) {
        nPlatform::mInterlockedExchange(&fShared->fSpinCount, spinCount);
    }
    if (fUseCriticalSection && !nPlatform::mInitializeCriticalSection(&fShared->fCriticalSection)) {
        if (fMapping.mIsOpen()) {
            fMapping.mClose();
        } else {
            delete fShared;
        }
        fShared = nullptr;
        fEvent.mClose();
        throw nException::tValidationFailed("the lock's critical section was created", kModule,
                                            kBlockCheckLine);
    }
}

Optex::~Optex()
{
    if (!fEnabled) {
        return;
    }
    if (fUseCriticalSection) {
        // The critical section lives inside the block, so it is deleted before the block is
        // unmapped or freed.
        nPlatform::mDeleteCriticalSection(&fShared->fCriticalSection);
    }
    fEvent.mClose();
    if (fMapping.mIsOpen()) {
        fMapping.mClose();
    } else {
        delete fShared;
    }
}

void Optex::mSetSpinCount(std::int32_t spinCount)
{
    if (fEnabled && kProcessorMode == 1) {
        nPlatform::mInterlockedExchange(&fShared->fSpinCount, spinCount);
    }
}

bool Optex::mIsHeldByCurrentThread() const
{
    // No lock is needed to read this: the owner equals the caller's ID only if the caller wrote
    // it, whatever other threads do meanwhile.
    return fEnabled && fShared->fOwnerThread == nPlatform::mCurrentThreadID();
}

void Optex::mEnter()
{
    if (!fEnabled) {
        return;
    }
    const std::uint32_t self = nPlatform::mCurrentThreadID();
    if (fUseCriticalSection) {
        nPlatform::mEnterCriticalSection(&fShared->fCriticalSection);
        fShared->fOwnerThread = self;
        fShared->fRecursion = fShared->fRecursion + 1;
        return;
    }

    const tOSVersion* os = tOSVersion::mInstance();
    // A spin count of 4000 allows 4001 attempts, and 0 still allows one.
    for (std::int32_t spins = fShared->fSpinCount;; --spins) {
        // Finding 0 means the lock was free and is now taken. This comes before any write, so when
        // the substitute throws, the lock's state is unchanged.
        if (os->mCompareExchange(&fShared->fLockCount, 1, 0) == 0) {
            fShared->fOwnerThread = self;
            fShared->fRecursion = 1;
            return;
        }
        if (fShared->fOwnerThread == self) {
            nPlatform::mInterlockedIncrement(&fShared->fLockCount);
            fShared->fRecursion = fShared->fRecursion + 1;
            return;
        }
        if (spins <= 0) {
            break;
        }
    }

    // The increment registers this thread as a waiter. A result of 1 means the lock became free
    // after the last attempt and is now taken. Otherwise, say A holds with count 1 and B raises it
    // to 2: A's leave lowers it to 1 and sets the event, and B wakes as owner with its count
    // already included. The event stays set if B has not begun to wait.
    if (nPlatform::mInterlockedIncrement(&fShared->fLockCount) != 1) {
        if (fShared->fOwnerThread == self) {
            fShared->fRecursion = fShared->fRecursion + 1;
            return;
        }
        fEvent.mWait();
    }
    fShared->fOwnerThread = self;
    fShared->fRecursion = 1;
}

void Optex::mLeave()
{
    if (!fEnabled) {
        return;
    }
    if (fUseCriticalSection) {
        fShared->fRecursion = fShared->fRecursion - 1;
        if (fShared->fRecursion <= 0) {
            // The owner is cleared while the section is still held; afterwards it could erase the
            // next holder's ID.
            fShared->fOwnerThread = 0;
        }
        nPlatform::mLeaveCriticalSection(&fShared->fCriticalSection);
        return;
    }
    fShared->fRecursion = fShared->fRecursion - 1;
    if (fShared->fRecursion <= 0) {
        // Clearing the owner must come before the decrement, which can let another thread in to
        // write its own ID.
        fShared->fOwnerThread = 0;
        // A remainder above 0 means threads are waiting, and setting the auto-reset event releases
        // one of them.
        if (nPlatform::mInterlockedDecrement(&fShared->fLockCount) > 0) {
            fEvent.mSet();
        }
    } else {
        // An inner level only lowers the count; waking a waiter here would give it a lock this
        // thread still holds.
        nPlatform::mInterlockedDecrement(&fShared->fLockCount);
    }
}
