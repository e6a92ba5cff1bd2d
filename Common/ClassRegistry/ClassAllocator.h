// tClassAllocator<T>: the one global allocator of an allocatable class, which enters itself into
// the class registry while the plug-in loads. Declare it in one line in the class's source file:
//     REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
#pragma once

#include "ClassRegistry/AllocatedClass.h"
#include "ClassRegistry/Allocator.h"
#include "ClassRegistry/DynamicAllocator.h"

#include <cstdint>
#include <new>
#include <type_traits>
#include <typeinfo>

template <class T>
class tClassAllocator : public tAllocator {
    static_assert(std::is_base_of<tAllocatedClass, T>::value,
                  "allocatable classes derive from tAllocatedClass");

public:
    // `className` is the class's name as written in the code ("tPlayerTeam", "nOuter::tInner").
    explicit tClassAllocator(const char* className) { mRegisterClass(className); }

    tAllocatedClass* mCreate() override
    {
        T* object = new (std::nothrow) T();
        if (object) {
            object->mSetClassID(kStaticClassID);
        }
        return object;
    }

    void mSetClassID(std::int32_t classID) override { kStaticClassID = classID; }
    std::int32_t mGetKind() const override { return T::kAllocatedKind; }

    // The identifier the registry gave T, -1 until the classes are numbered.
    static std::int32_t mClassID() { return kStaticClassID; }

private:
    void mRegisterClass(const char* className)
    {
        tDynamicAllocator::mInstance()->mRegister(&typeid(T), className, this);
    }

    static inline std::int32_t kStaticClassID = -1;
};

#define CLASS_ALLOCATOR_JOIN2(a, b) a##b
#define CLASS_ALLOCATOR_JOIN(a, b) CLASS_ALLOCATOR_JOIN2(a, b)

// Defines the allocator global of class T; use once per class, at namespace scope of one source file.
#define REGISTER_CLASS_ALLOCATOR(T)                                                                          \
    static ::tClassAllocator<T> CLASS_ALLOCATOR_JOIN(gClassAllocator_, __COUNTER__)(#T)
