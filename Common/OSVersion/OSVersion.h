// tOSVersion: reads the system's version once and binds the compare-exchange the lock needs from
// the host's bridge library, loaded by name. Without it, the compare-exchange throws.
#pragma once

#include "ClassRegistry/CleanupGlobalPointer.h"
#include "platform/OSVersion.h"

#include <cstdint>

class tOSVersion {
public:
    // The bridge's export: atomically replaces *value by newValue when it equals comparand, and
    // returns the value found.
    using tCompareExchange = std::int32_t (*)(volatile std::int32_t* value, std::int32_t newValue,
                                              std::int32_t comparand);

    // Created on first use, deleted at unload.
    static tOSVersion* mInstance();
    ~tOSVersion() = default;

    bool mIsWin95() const;
    bool mIsWin98() const;

    // The bound compare-exchange (the bridge's, or the substitute that throws
    // nException::tInvalidAccess).
    std::int32_t mCompareExchange(volatile std::int32_t* value, std::int32_t newValue,
                                  std::int32_t comparand) const
    {
        return kCompareExchange(value, newValue, comparand);
    }
    bool mHasBridge() const { return kBridgeLibrary != nullptr; }

private:
    tOSVersion();
    // Stands in for a missing bridge: throws nException::tInvalidAccess.
    static std::int32_t mMissingCompareExchange(volatile std::int32_t* value, std::int32_t newValue,
                                                std::int32_t comparand);

    static nPlatform::tOSVersionInfo kVersionInfo;
    // The handle of a bridge that supplies the function; it stays loaded for the life of the
    // process.
    static void* kBridgeLibrary;
    static tCompareExchange kCompareExchange;

    static tOSVersion* kInstance;
    static tCleanupGlobalPointer<tOSVersion> kCleanup;
};
