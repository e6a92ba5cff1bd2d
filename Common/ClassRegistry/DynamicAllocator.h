// tDynamicAllocator: the process-wide class registry. Classes register at load under their
// decorated name; identifiers are their indexes in ascending name order, fixed at the first query.
#pragma once

#include "ClassRegistry/Allocator.h"
#include "ClassRegistry/CleanupGlobalPointer.h"

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

class tAllocatedClass;

class tDynamicAllocator {
public:
    // The registry of this plug-in, created on first use and deleted at unload.
    static tDynamicAllocator* mInstance();

    // A registry of its own (the plug-in uses mInstance; tests build private ones).
    tDynamicAllocator() = default;
    tDynamicAllocator(const tDynamicAllocator&) = delete;
    tDynamicAllocator& operator=(const tDynamicAllocator&) = delete;
    ~tDynamicAllocator();

    // Adds a class under the decorated form of `className` (see nTypeName::mDecorated).
    // Ignored once the classes are numbered.
    void mRegister(const std::type_info* type, const char* className, tAllocator* allocator);

    // Assigns identifiers 0, 1, ... in ascending key order; only the first call does anything.
    void mNumberClasses();

    tAllocatedClass* mCreateByID(std::int32_t classID);
    // The kind (tAllocatedClass::kAllocatedKind) of the class of an identifier, known without
    // creating an object; -1 when no object of that identifier can be created.
    std::int32_t mKindOfClassID(std::int32_t classID);
    std::int32_t mFindClassID(const std::type_info& type);
    const std::type_info* mTypeOfClassID(std::int32_t classID);
    tAllocatedClass* mCreateByType(const std::type_info& type);

    // The decorated key of an identifier, or empty when out of range (numbers the classes).
    std::string mKeyOfClassID(std::int32_t classID);

private:
    struct tEntry {
        const std::type_info* fType;
        std::string fKey;
        tAllocator* fAllocator;
    };

    bool mInRange(std::int32_t classID) const;

    bool fNumbered = false;
    std::vector<tEntry>* fEntries = nullptr;

    static tDynamicAllocator* kInstance;
    // Deletes the registry at unload; its constructor only stores the address of kInstance, so
    // registrations made before it runs are kept.
    static tCleanupGlobalPointer<tDynamicAllocator> kCleanup;
};
