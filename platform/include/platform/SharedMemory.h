// A named block of memory shared by every process that opens the same name; a new block is
// filled with zeros. The block goes away when the last process closes it.
#pragma once

#include <cstddef>
#include <string>

namespace nPlatform {

class tSharedMemory {
public:
    tSharedMemory() = default;
    tSharedMemory(const tSharedMemory&) = delete;
    tSharedMemory& operator=(const tSharedMemory&) = delete;
    ~tSharedMemory() { mClose(); }

    // Creates or opens the block `name` (UTF-8) of `size` bytes and maps it for reading and
    // writing. False when the system refused.
    bool mOpen(const std::string& name, std::size_t size);
    void* mAddress() const { return fAddress; }
    void mClose();
    bool mIsOpen() const { return fHandle != nullptr; }

private:
    void* fHandle = nullptr;
    void* fAddress = nullptr;
};

}  // namespace nPlatform
