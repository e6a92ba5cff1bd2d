// Critical sections as recursive mutexes that also work inside a block shared between processes.
#include "platform/CriticalSection.h"

#include <pthread.h>

namespace nPlatform {

namespace {
// Builds a pthread mutex directly in the caller's fixed bytes, so the lock needs no separate
// allocation and can lie in memory that several processes map. Initialization must come first and
// deletion last, and each enter needs a matching leave on the same thread.
static_assert(sizeof(pthread_mutex_t) <= sizeof(tCriticalSection::fBytes), "mutex fits the storage");
static_assert(alignof(pthread_mutex_t) <= alignof(tCriticalSection), "mutex alignment");

pthread_mutex_t* Mutex(tCriticalSection* section)
{
    return reinterpret_cast<pthread_mutex_t*>(section->fBytes);
}
}  // namespace

bool mInitializeCriticalSection(tCriticalSection* section)
{
    pthread_mutexattr_t attributes;
    if (pthread_mutexattr_init(&attributes) != 0) {
        return false;
    }
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    // Without this attribute, locking the mutex from a second process that maps the same memory
    // would be undefined.
    pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
    const bool made = pthread_mutex_init(Mutex(section), &attributes) == 0;
    pthread_mutexattr_destroy(&attributes);
    return made;
}

void mEnterCriticalSection(tCriticalSection* section)
{
    pthread_mutex_lock(Mutex(section));
}

void mLeaveCriticalSection(tCriticalSection* section)
{
    pthread_mutex_unlock(Mutex(section));
}

void mDeleteCriticalSection(tCriticalSection* section)
{
    pthread_mutex_destroy(Mutex(section));
}

}  // namespace nPlatform
