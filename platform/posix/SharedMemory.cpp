// Named shared memory on POSIX: a shared block whose user bytes start zero-filled.
#include "platform/SharedMemory.h"

#include "SharedBlock.h"

namespace nPlatform {

bool tSharedMemory::mOpen(const std::string& name, std::size_t size)
{
    mClose();
    tSharedBlock* block = mOpenSharedBlock(name, size, nullptr);
    if (!block) {
        return false;
    }
    fHandle = block;
    fAddress = block->fUser;
    return true;
}

void tSharedMemory::mClose()
{
    mCloseSharedBlock(static_cast<tSharedBlock*>(fHandle));
    fHandle = nullptr;
    fAddress = nullptr;
}

}  // namespace nPlatform
