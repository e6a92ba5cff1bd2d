// tOSVersion: the version probe and the binding of the bridge's compare-exchange.
#include "OSVersion/OSVersion.h"

#include "Exception/Exception.h"
#include "platform/DynamicLibrary.h"

// Building the single instance reads the system version, picks a bridge library by it and binds
// that library's compare-exchange to a static pointer. If the library or its export is absent, a
// throwing substitute is bound instead, so the pointer is null only until the constructor has run.
// Callers therefore go through mInstance() first.
nPlatform::tOSVersionInfo tOSVersion::kVersionInfo = {};
void* tOSVersion::kBridgeLibrary = nullptr;
tOSVersion::tCompareExchange tOSVersion::kCompareExchange = nullptr;
tOSVersion* tOSVersion::kInstance = nullptr;
tCleanupGlobalPointer<tOSVersion> tOSVersion::kCleanup(&tOSVersion::kInstance);

namespace {
const char* const kModule = "Common\\OSVersion\\OSVersion";
constexpr std::int32_t kMissingBridgeLine = 354;
}  // namespace

tOSVersion* tOSVersion::mInstance()
{
    if (!kInstance) {
        kInstance = new tOSVersion();
    }
    return kInstance;
}

tOSVersion::tOSVersion()
{
    kVersionInfo.fSize = sizeof kVersionInfo;
    nPlatform::mGetOSVersion(&kVersionInfo);

    // The handle is static and outlives the instance, so an instance built later keeps the bound
    // function and loads nothing.
    if (!kBridgeLibrary) {
        kCompareExchange = nullptr;
        nPlatform::tDynamicLibrary library;
        // Whatever is not Windows with minor version 0 takes the second name, including other
        // platforms.
        if (library.mOpen(mIsWin95() ? "SysBridge95" : "SysBridge98")) {
            kCompareExchange =
                reinterpret_cast<tCompareExchange>(library.mSymbol("OS_InterlockedCompareExchange"));
        }
        if (kCompareExchange) {
            // Without the release, the local object would unload the library and leave the pointer
            // dangling.
            kBridgeLibrary = library.mRelease();
        }
        // Otherwise the library (one without the export) is unloaded here.
    }
    if (!kCompareExchange) {
        kCompareExchange = &tOSVersion::mMissingCompareExchange;
    }
}

bool tOSVersion::mIsWin95() const
{
    return kVersionInfo.fPlatformID == nPlatform::kPlatformWindows && kVersionInfo.fMinorVersion == 0;
}

bool tOSVersion::mIsWin98() const
{
    return kVersionInfo.fPlatformID == nPlatform::kPlatformWindows && kVersionInfo.fMinorVersion != 0;
}

std::int32_t tOSVersion::mMissingCompareExchange(volatile std::int32_t*, std::int32_t, std::int32_t)
{
    throw nException::tInvalidAccess("tOSVersion::_OS_InterlockedCompareExchange", kModule,
                                     kMissingBridgeLine);
}
