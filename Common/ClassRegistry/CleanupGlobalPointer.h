// tCleanupGlobalPointer<T>: a global whose destructor deletes a lazily created singleton at unload.
#pragma once

template <class T>
class tCleanupGlobalPointer {
public:
    // Only remembers where the singleton pointer lives; the singleton may already exist.
    explicit tCleanupGlobalPointer(T** singleton) : fSingleton(singleton) {}
    tCleanupGlobalPointer(const tCleanupGlobalPointer&) = delete;
    tCleanupGlobalPointer& operator=(const tCleanupGlobalPointer&) = delete;

    virtual ~tCleanupGlobalPointer()
    {
        if (fSingleton && *fSingleton) {
            delete *fSingleton;
            *fSingleton = nullptr;
        }
    }

private:
    T** fSingleton;
};
