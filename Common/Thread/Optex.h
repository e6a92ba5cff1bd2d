// Optex: the library's recursive lock. With several processors a contended enter retries up to
// its spin count before it sleeps on an auto-reset event; in critical-section mode a critical
// section does the work. A named lock keeps its state in a named shared block, so that processes
// opening the same name share one lock. A lock built disabled does nothing at all.
#pragma once

#include "platform/CriticalSection.h"
#include "platform/Event.h"
#include "platform/SharedMemory.h"

#include <cstdint>

// The state a lock works on (in shared memory for a named lock).
struct tOptexShared {
    volatile std::int32_t fSpinCount;              // attempts before waiting; 0 on one processor
    volatile std::int32_t fLockCount;              // holders plus waiters, each holding level counting once
    volatile std::uint32_t fOwnerThread;           // 0 when free
    volatile std::int32_t fRecursion;              // how often the owner holds the lock
    nPlatform::tCriticalSection fCriticalSection;  // critical-section mode only
};
#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(tOptexShared) == 40, "the lock's block is 40 bytes in the 32-bit build");
#endif

class Optex {
public:
    // Longest name: with "Optex_Event_" in front it fills a 100-character buffer.
    static constexpr std::int32_t kMaxNameLength = 87;

    // A named lock (name not null) shares its state with every lock of the same name. Throws
    // nException::tOutOfBounds for a name longer than kMaxNameLength and
    // nException::tValidationFailed when its event or shared block cannot be created.
    explicit Optex(std::int32_t enabled, std::int32_t spinCount = 4000, const char* name = nullptr);
    Optex(std::int32_t enabled, std::int32_t spinCount, const char16_t* wideName);
    Optex(const Optex&) = delete;
    Optex& operator=(const Optex&) = delete;
    ~Optex();

    // In spin mode, throws nException::tInvalidAccess when no bridge library supplies the
    // compare-exchange.
    void mEnter();
    void mLeave();
    // Takes effect only on an enabled lock of a machine with several processors.
    void mSetSpinCount(std::int32_t spinCount);

    bool mIsEnabled() const { return fEnabled != 0; }
    bool mIsHeldByCurrentThread() const;
    bool mUsesCriticalSection() const { return fUseCriticalSection; }
    bool mHasEvent() const { return fEvent.mIsOpen(); }
    const tOptexShared* mShared() const { return fShared; }

    // Process-wide, fixed by the first enabled lock: 0 not yet known, 1 several processors,
    // 2 one processor; and whether locks use critical sections (Windows 95).
    static std::int32_t kProcessorMode;
    static bool kUseCriticalSection;

private:
    void mConstruct(std::int32_t spinCount, const char* utf8Name);

    std::int32_t fEnabled;
    bool fUseCriticalSection = false;
    nPlatform::tEvent fEvent;
    nPlatform::tSharedMemory fMapping;
    tOptexShared* fShared = nullptr;
};

// Holds an Optex for a scope.
class tOptexHold {
public:
    explicit tOptexHold(Optex& lock) : fLock(lock) { fLock.mEnter(); }
    tOptexHold(const tOptexHold&) = delete;
    tOptexHold& operator=(const tOptexHold&) = delete;
    ~tOptexHold() { fLock.mLeave(); }

private:
    Optex& fLock;
};
