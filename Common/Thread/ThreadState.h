// tThreadState: whether the process runs threads; locks built while it says no do nothing.
#pragma once

#include <cstdint>

class tThreadState {
public:
    // Created on first use with fThreaded = 1, and never deleted while the plug-in is loaded.
    static tThreadState* mInstance();

    virtual ~tThreadState() = default;
    virtual void mSetThreaded(std::int32_t threaded) { fThreaded = threaded; }
    virtual bool mIsThreaded() const { return fThreaded != 0; }

private:
    tThreadState() = default;

    std::int32_t fThreaded = 1;
};
