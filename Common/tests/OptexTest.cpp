// Optex: mutual exclusion under contention in its modes, recursion, the disabled lock, named locks
// shared between objects and between processes, and the bridge's compare-exchange.
#include "Thread/Optex.h"

#include "Exception/Exception.h"
#include "OSVersion/OSVersion.h"
#include "OptexChild.h"
#include "platform/ChildProcess.h"
#include "platform/SharedMemory.h"
#include "platform/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

// Tests the lock by raising a plain counter in separate read and write steps, so that any overlap
// of two holders can lose an increment and leave the total short. Threads of one process do this
// through HammerWithThreads; a second process does it through RunOptexChild, which meets its
// parent in a shared memory block and starts adding when fGo is raised. The lock's mode comes from
// process-wide settings, so a tModeOverride has to be in place before the lock is built.
void AddUnderLock(Optex& lock, tSharedCounter& counter, int count)
{
    for (int i = 0; i < count; ++i) {
        lock.mEnter();
        const std::int32_t seen = counter.fValue;
        if (i % 16 == 0) {
            std::this_thread::yield();  // widen the window a second holder would use
        }
        counter.fValue = seen + 1;
        lock.mLeave();
    }
}

int RunOptexChild(const std::string& lockName, const std::string& blockName, int count)
{
    // The lock is opened before readiness is announced, so contention can begin as soon as the
    // parent gives the go.
    Optex lock(1, 4000, lockName.c_str());
    nPlatform::tSharedMemory block;
    if (!block.mOpen(blockName, sizeof(tSharedCounter))) {
        // Distinct exit codes tell the parent what went wrong: 2 for the block, 3 for a go that
        // never came.
        return 2;
    }
    tSharedCounter& counter = *static_cast<tSharedCounter*>(block.mAddress());
    // Raised only once the block is mapped; the parent waits for it before it sets fGo.
    counter.fChildReady = 1;
    // The deadline keeps this process from spinning forever if the parent ends without giving the
    // go.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!counter.fGo) {
        if (std::chrono::steady_clock::now() > deadline) {
            return 3;
        }
        std::this_thread::yield();
    }
    AddUnderLock(lock, counter, count);
    return 0;
}

namespace {

// Sets the process-wide mode for the locks a test builds, and puts it back afterwards.
class tModeOverride {
public:
    // The initialisers save the old settings before the body overwrites them.
    tModeOverride(std::int32_t processorMode, bool criticalSection)
        : fMode(Optex::kProcessorMode), fCriticalSection(Optex::kUseCriticalSection)
    {
        Optex::kProcessorMode = processorMode;
        Optex::kUseCriticalSection = criticalSection;
    }
    // Runs on every way out of the scope, including the early return of a failed ASSERT, so a mode
    // cannot leak into later tests.
    ~tModeOverride()
    {
        Optex::kProcessorMode = fMode;
        Optex::kUseCriticalSection = fCriticalSection;
    }

private:
    std::int32_t fMode;
    bool fCriticalSection;
};

// Returns threads * count if no increment was lost. The counter lives on this stack frame and the
// workers use it by reference, so all of them are joined before it is read.
std::int32_t HammerWithThreads(Optex& lock, int threads, int count)
{
    tSharedCounter counter{0, 0, 0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] { AddUnderLock(lock, counter, count); });
    }
    for (auto& w : workers) {
        w.join();
    }
    return counter.fValue;
}

std::string UniqueName(const char* what)
{
    // The running number separates repeated calls on one thread, so a test does not join a named
    // lock that another test made.
    static std::atomic<int> serial{0};
    return std::string("MissionTest_") + what + "_" + std::to_string(nPlatform::mCurrentThreadID()) + "_" +
           std::to_string(serial++);
}

}  // namespace

TEST(Optex, MutualExclusionOfEightThreadsInEveryMode)
{
    struct {
        const char* fMode;
        std::int32_t fProcessorMode;
        bool fCriticalSection;
    } cases[] = {{"spin then wait", 1, false},
                 {"one processor: wait at once", 2, false},
                 {"critical section", 1, true}};
    for (const auto& c : cases) {
        tModeOverride mode(c.fProcessorMode, c.fCriticalSection);
        // Built anew for each case, after the override, and destroyed before the old mode returns.
        Optex lock(1, 4000);
        EXPECT_EQ(lock.mUsesCriticalSection(), c.fCriticalSection) << c.fMode;
        // Eight threads of 5000 additions must give exactly 40000; a smaller total means two
        // holders overlapped.
        EXPECT_EQ(HammerWithThreads(lock, 8, 5000), 8 * 5000) << c.fMode;
        // After balanced enters and leaves, the count and the owner are back at zero in each mode.
        EXPECT_EQ(lock.mShared()->fLockCount, 0) << c.fMode;
        EXPECT_EQ(lock.mShared()->fOwnerThread, 0u) << c.fMode;
    }
}

TEST(Optex, RecursiveForItsOwnerAndExclusiveForOthers)
{
    for (bool criticalSection : {false, true}) {
        tModeOverride mode(1, criticalSection);
        Optex lock(1, 4000);
        lock.mEnter();
        lock.mEnter();
        EXPECT_TRUE(lock.mIsHeldByCurrentThread());
        // The second enter by the owner does not block; it only raises the recursion from 1 to 2.
        EXPECT_EQ(lock.mShared()->fRecursion, 2);

        std::atomic<bool> entered{false};
        std::thread other([&] {
            lock.mEnter();
            entered = true;
            EXPECT_TRUE(lock.mIsHeldByCurrentThread());
            lock.mLeave();
        });
        // Lowers the recursion from 2 to 1, so the lock is still owned and the other thread must
        // keep waiting.
        lock.mLeave();
        // Gives the other thread time to get in wrongly. If it is merely slow to start, the check
        // below still passes, so the delay cannot cause a false failure.
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(entered) << "still held once";
        // Ownership is asked for per thread: the lock is held at this point, but not by the thread
        // that asks.
        std::thread([&] { EXPECT_FALSE(lock.mIsHeldByCurrentThread()); }).join();
        lock.mLeave();
        other.join();
        EXPECT_TRUE(entered);
        EXPECT_EQ(lock.mShared()->fOwnerThread, 0u);
        EXPECT_EQ(lock.mShared()->fRecursion, 0);
        if (!criticalSection) {
            EXPECT_EQ(lock.mShared()->fLockCount, 0);
        }
    }
}

TEST(Optex, DisabledLockDoesNothing)
{
    // With a first argument of 0 nothing is created, not even for a named lock, so there is no
    // shared state to look at.
    Optex lock(0, 4000, "never created");
    EXPECT_FALSE(lock.mIsEnabled());
    EXPECT_EQ(lock.mShared(), nullptr);
    EXPECT_FALSE(lock.mHasEvent());
    lock.mEnter();
    // This thread is already inside its own enter, so an enabled lock would block the second
    // thread and the join would never return.
    std::thread([&] {
        lock.mEnter();
        lock.mLeave();
    }).join();  // does not block
    lock.mLeave();
    lock.mLeave();
    EXPECT_FALSE(lock.mIsHeldByCurrentThread());
}

TEST(Optex, SpinCountDependsOnTheProcessors)
{
    {
        tModeOverride mode(1, false);
        Optex lock(1, 4000);
        EXPECT_EQ(lock.mShared()->fSpinCount, 4000);
        lock.mSetSpinCount(10);
        EXPECT_EQ(lock.mShared()->fSpinCount, 10);
    }
    {
        tModeOverride mode(2, false);
        Optex lock(1, 4000);
        // In processor mode 2 the requested 4000 is replaced by 0, and a later mSetSpinCount is
        // ignored as well.
        EXPECT_EQ(lock.mShared()->fSpinCount, 0);
        lock.mSetSpinCount(10);
        EXPECT_EQ(lock.mShared()->fSpinCount, 0);
        // Without spinning, a blocked thread waits at once and needs the event for that.
        EXPECT_TRUE(lock.mHasEvent());
    }
    {
        tModeOverride mode(1, true);
        Optex lock(1, 4000);
        EXPECT_FALSE(lock.mHasEvent()) << "an unnamed lock in critical-section mode needs no event";
    }
}

TEST(Optex, UnnamedLocksNeverShareAndNamedLocksDo)
{
    Optex a(1, 4000), b(1, 4000);
    a.mEnter();
    // Both locks were built with the same arguments, yet entering one leaves the other's state
    // untouched.
    EXPECT_EQ(b.mShared()->fLockCount, 0);
    a.mLeave();

    const std::string name = UniqueName("shared");
    Optex first(1, 4000, name.c_str());
    // Widening character by character is enough because the generated name is plain ASCII.
    const std::u16string wideName(name.begin(), name.end());
    Optex second(1, 4000, wideName.c_str());  // the same name given as 16-bit text
    EXPECT_TRUE(first.mHasEvent());
    first.mEnter();
    // The entry made through one object shows up in the other, since both look at the same shared
    // state.
    EXPECT_EQ(second.mShared()->fLockCount, 1);
    EXPECT_EQ(second.mShared()->fOwnerThread, nPlatform::mCurrentThreadID());
    EXPECT_TRUE(second.mIsHeldByCurrentThread());
    second.mEnter();  // the same lock: recursion
    // Ownership belongs to the thread and the shared state, not to the object used: one enter
    // through each object gives a recursion of 2, and each needs its own leave.
    EXPECT_EQ(first.mShared()->fRecursion, 2);
    second.mLeave();
    first.mLeave();
    EXPECT_EQ(second.mShared()->fOwnerThread, 0u);

    // Contention through two objects of one name, woken through the shared event.
    tSharedCounter counter{0, 0, 0};
    std::thread other([&] { AddUnderLock(second, counter, 20000); });
    AddUnderLock(first, counter, 20000);
    other.join();
    EXPECT_EQ(counter.fValue, 40000);
}

TEST(Optex, NameLengthIsBounded)
{
    const std::string longest(Optex::kMaxNameLength, 'n');
    EXPECT_NO_THROW(Optex(1, 4000, (longest + UniqueName("")).substr(0, Optex::kMaxNameLength).c_str()));
    const std::string tooLong(Optex::kMaxNameLength + 1, 'n');
    try {
        Optex lock(1, 4000, tooLong.c_str());
        FAIL() << "no exception";
    } catch (const nException::tOutOfBounds& e) {
        // The index is the length that was refused, and the high bound equals it: kMaxNameLength +
        // 1 is the first length not accepted.
        EXPECT_EQ(e.mGetIndex(), Optex::kMaxNameLength + 1);
        EXPECT_EQ(e.mGetHigh(), Optex::kMaxNameLength + 1);
    }
    // The limit for 16-bit names counts units, not bytes.
    const std::u16string wideTooLong(Optex::kMaxNameLength + 1, u'n');
    EXPECT_THROW(Optex(1, 4000, wideTooLong.c_str()), nException::tOutOfBounds);
}

TEST(Optex, NamedLockIsSharedByTwoProcesses)
{
    const std::string lockName = UniqueName("process");
    const std::string blockName = UniqueName("counter");
    // The parent creates the lock and the block before the child starts, so the child finds both
    // by name.
    Optex lock(1, 4000, lockName.c_str());
    nPlatform::tSharedMemory block;
    ASSERT_TRUE(block.mOpen(blockName, sizeof(tSharedCounter)));
    tSharedCounter& counter = *static_cast<tSharedCounter*>(block.mAddress());
    EXPECT_EQ(counter.fValue, 0) << "a new block is zero-filled";

    const int count = 20000;
    // The result is the child's exit code, known only when it ends, so the call runs on its own
    // thread while this one adds to the counter.
    auto child = std::async(std::launch::async, [&] {
        return nPlatform::mRunSelf({"--optex-child", lockName, blockName, std::to_string(count)});
    });
    // Start adding once the child runs, so that both processes contend for the lock.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // Ends when the child is ready, when time is up, or when the child has already ended; the wait
    // of 10 ms also paces the loop.
    while (!counter.fChildReady && std::chrono::steady_clock::now() < deadline &&
           child.wait_for(10ms) != std::future_status::ready) {
    }
    ASSERT_TRUE(counter.fChildReady) << "the child process did not start";
    counter.fGo = 1;
    AddUnderLock(lock, counter, count);
    EXPECT_EQ(child.get(), 0);
    // Both sides added 20000, so nothing was lost across the process border if the total is 40000.
    EXPECT_EQ(counter.fValue, 2 * count);
}

TEST(OSVersion, BridgeSuppliesTheCompareExchange)
{
    const tOSVersion* os = tOSVersion::mInstance();
    ASSERT_TRUE(os->mHasBridge()) << "tests run beside the stand-in bridge libraries";
    EXPECT_FALSE(os->mIsWin95());
    volatile std::int32_t value = 5;
    // The arguments are the target, the new value and the expected value. The result is the value
    // found, so 5 comes back both when 4 fails to match and when 5 matches; only the second call
    // stores 7.
    EXPECT_EQ(os->mCompareExchange(&value, 7, 4), 5);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(os->mCompareExchange(&value, 7, 5), 5);
    EXPECT_EQ(value, 7);
}

// Run in a process that finds no bridge library (see the test list).
TEST(NoBridge, SpinModeEnterThrowsInvalidAccess)
{
    ASSERT_FALSE(tOSVersion::mInstance()->mHasBridge());
    tModeOverride mode(1, false);
    Optex lock(1, 4000);
    try {
        // Nobody else holds the lock, yet even this first enter fails, because spin mode takes the
        // lock through the compare-exchange of the bridge.
        lock.mEnter();
        FAIL() << "no exception";
    } catch (const nException::tInvalidAccess& e) {
        EXPECT_STREQ(e.mGetFunction(), "tOSVersion::_OS_InterlockedCompareExchange");
        EXPECT_STREQ(e.mGetDescription(), "Invalid access of a function ");
        EXPECT_EQ(e.mGetLine(), 354);
        EXPECT_NE(std::string(e.mGetFile()).find("OSVersion"), std::string::npos);
    }
    // The failed enter must leave the lock without an owner.
    EXPECT_EQ(lock.mShared()->fOwnerThread, 0u);
}

TEST(NoBridge, CriticalSectionModeNeedsNoBridge)
{
    tModeOverride mode(1, true);
    Optex lock(1, 4000);
    // The same contention test succeeds here because this mode does not go through the bridge's
    // compare-exchange.
    EXPECT_EQ(HammerWithThreads(lock, 4, 1000), 4000);
}

TEST(NoBridge, ReportsAreDroppedQuietly)
{
    // The error stream's lock cannot be taken: the report fails inside and says nothing.
    EXPECT_NO_THROW(nException::tOutOfBounds("tBuffer", 0, 1, 2, "DataStoreBuffer", 129).mReport("lost"));
    EXPECT_NO_THROW(nException::tValidationFailed("x", "Optex", 148).mReport(nullptr));
}
