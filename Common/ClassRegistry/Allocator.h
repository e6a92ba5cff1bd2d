// tAllocator: the abstract creator the class registry holds for each allocatable class.
#pragma once

#include <cstdint>

class tAllocatedClass;

class tAllocator {
public:
    // A new object of the allocator's class, or null when it cannot be allocated.
    virtual tAllocatedClass* mCreate() = 0;
    virtual ~tAllocator() = default;
    // Receives the class identifier the registry assigned to the allocator's class.
    virtual void mSetClassID(std::int32_t classID) = 0;
    // The kind of the objects mCreate makes (tAllocatedClass::kAllocatedKind of the class).
    virtual std::int32_t mGetKind() const { return 0; }
};
