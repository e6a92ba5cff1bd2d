// An auto-reset event: setting it releases one waiter, or stays set until one arrives. A named
// event is shared by every process that opens the same name.
#pragma once

#include <string>

namespace nPlatform {

class tEvent {
public:
    tEvent() = default;
    tEvent(const tEvent&) = delete;
    tEvent& operator=(const tEvent&) = delete;
    ~tEvent() { mClose(); }

    // Creates the event not set, or opens the existing one of that name (UTF-8; empty: unnamed).
    // False when the system refused.
    bool mCreate(const std::string& name);
    void mSet();
    // Waits without time limit until the event is set, and resets it.
    void mWait();
    void mClose();
    bool mIsOpen() const { return fHandle != nullptr; }

private:
    void* fHandle = nullptr;
};

}  // namespace nPlatform
