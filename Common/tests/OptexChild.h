// The two processes of the named-lock test share a counter block and one named lock; each adds
// to the counter under the lock.
#pragma once

#include <cstdint>
#include <string>

struct tSharedCounter {
    volatile std::int32_t fChildReady;
    volatile std::int32_t fGo;
    volatile std::int32_t fValue;
};

// Adds 1 to the counter `count` times, each a read, a pause and a write under the lock.
void AddUnderLock(class Optex& lock, tSharedCounter& counter, int count);

// The child's side: opens the lock and the block by name, says it is ready, waits for the go,
// adds; 0 on success.
int RunOptexChild(const std::string& lockName, const std::string& blockName, int count);
