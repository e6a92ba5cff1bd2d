// Named shared blocks: shm_open, a header with the opening count, and a file lock that orders
// creation, opening and removal between processes.
#include "SharedBlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

namespace nPlatform {

namespace {
struct tHeader {
    std::uint32_t fOpenings;
};
constexpr std::size_t kHeaderSize = 64;  // keeps the user bytes aligned for any object

// A shared-memory object name: one leading slash, and no other slash.
std::string ObjectName(const std::string& name)
{
    std::string object = "/";
    for (char c : name) {
        if (c == '/' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            object += escaped;
        } else {
            object += c;
        }
    }
    return object;
}
}  // namespace

tSharedBlock* mOpenSharedBlock(const std::string& name, std::size_t size,
                               const std::function<bool(void*)>& initialize)
{
    const std::string objectName = ObjectName(name);
    const std::size_t total = kHeaderSize + size;
    for (;;) {
        const int fd = shm_open(objectName.c_str(), O_RDWR | O_CREAT, 0600);
        if (fd < 0) {
            return nullptr;
        }
        flock(fd, LOCK_EX);
        struct stat status;
        bool created = false;
        bool ok = fstat(fd, &status) == 0;
        if (ok && status.st_size == 0) {
            ok = ftruncate(fd, static_cast<off_t>(total)) == 0;
            created = ok;
        } else if (ok) {
            ok = static_cast<std::size_t>(status.st_size) >= total;
        }
        void* mapping = ok ? mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
        if (mapping == MAP_FAILED) {
            if (created) {
                shm_unlink(objectName.c_str());
            }
            flock(fd, LOCK_UN);
            close(fd);
            return nullptr;
        }
        tHeader* header = static_cast<tHeader*>(mapping);
        void* user = static_cast<char*>(mapping) + kHeaderSize;
        if (!created && header->fOpenings == 0) {
            // Its last user closed and removed it after we opened the name: start again.
            munmap(mapping, total);
            flock(fd, LOCK_UN);
            close(fd);
            continue;
        }
        if (created && initialize && !initialize(user)) {
            shm_unlink(objectName.c_str());
            munmap(mapping, total);
            flock(fd, LOCK_UN);
            close(fd);
            return nullptr;
        }
        ++header->fOpenings;
        flock(fd, LOCK_UN);
        return new tSharedBlock{fd, objectName, mapping, total, user};
    }
}

void mCloseSharedBlock(tSharedBlock* block)
{
    if (!block) {
        return;
    }
    flock(block->fDescriptor, LOCK_EX);
    tHeader* header = static_cast<tHeader*>(block->fMapping);
    if (--header->fOpenings == 0) {
        shm_unlink(block->fObjectName.c_str());
    }
    flock(block->fDescriptor, LOCK_UN);
    munmap(block->fMapping, block->fMappedSize);
    close(block->fDescriptor);
    delete block;
}

}  // namespace nPlatform
