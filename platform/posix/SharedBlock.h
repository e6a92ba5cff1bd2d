// Named shared blocks on POSIX shared memory, with a count of the processes' openings so that the
// last close removes the name (as the system's named objects go away with their last handle).
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace nPlatform {

struct tSharedBlock {
    int fDescriptor = -1;
    std::string fObjectName;
    void* fMapping = nullptr;
    std::size_t fMappedSize = 0;
    void* fUser = nullptr;  // the caller's bytes, after the header
};

// Opens or creates the block; a creator runs `initialize` on the zero-filled user bytes before
// any other process can see them. Null when the system refused.
tSharedBlock* mOpenSharedBlock(const std::string& name, std::size_t size,
                               const std::function<bool(void*)>& initialize);
void mCloseSharedBlock(tSharedBlock* block);

}  // namespace nPlatform
