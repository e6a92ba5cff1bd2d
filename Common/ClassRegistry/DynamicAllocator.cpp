// tDynamicAllocator: registration, numbering and creation by identifier or type.
#include "ClassRegistry/DynamicAllocator.h"

#include "ClassRegistry/TypeName.h"

#include <algorithm>

// Registered classes sit in one sorted vector, and a class's identifier is its index there. Each
// lookup by identifier or type numbers the classes first, which also closes registration, so an
// index once handed out keeps its meaning. Creation by type finds the index and then asks that
// entry's allocator for the object.
tDynamicAllocator* tDynamicAllocator::kInstance = nullptr;
tCleanupGlobalPointer<tDynamicAllocator> tDynamicAllocator::kCleanup(&tDynamicAllocator::kInstance);

tDynamicAllocator* tDynamicAllocator::mInstance()
{
    // Allocator globals in other source files may call this before this file's own globals are
    // constructed; the null start value is set before any constructor runs, so the test holds even
    // then.
    if (!kInstance) {
        kInstance = new tDynamicAllocator();
    }
    return kInstance;
}

tDynamicAllocator::~tDynamicAllocator()
{
    // Types and allocators are only borrowed; the vector alone is owned.
    delete fEntries;
}

void tDynamicAllocator::mRegister(const std::type_info* type, const char* className, tAllocator* allocator)
{
    // A late insertion would shift indexes that the allocators already hold as identifiers.
    if (fNumbered) {
        return;
    }
    if (!fEntries) {
        fEntries = new std::vector<tEntry>();
    }
    fEntries->push_back(tEntry{type, type ? nTypeName::mDecorated(className) : std::string(), allocator});
    // Keys compare byte by byte as unsigned bytes (std::string's ordering); entries without a type
    // go last.
    std::stable_sort(fEntries->begin(), fEntries->end(), [](const tEntry& a, const tEntry& b) {
        // A typed entry precedes an untyped one; two untyped entries compare equal, and the stable
        // sort keeps them in registration order.
        if (!a.fType || !b.fType) {
            return a.fType && !b.fType;
        }
        // The closing "@@" takes part in the order: tShip2 comes before tShip, because '2' is
        // below '@'.
        return a.fKey < b.fKey;
    });
}

void tDynamicAllocator::mNumberClasses()
{
    if (fNumbered) {
        return;
    }
    // Set before the empty test, so a query on an empty registry closes registration too.
    fNumbered = true;
    if (!fEntries) {
        return;
    }
    for (std::size_t i = 0; i < fEntries->size(); ++i) {
        // An entry without an allocator still uses up its index.
        if ((*fEntries)[i].fAllocator) {
            (*fEntries)[i].fAllocator->mSetClassID(static_cast<std::int32_t>(i));
        }
    }
}

bool tDynamicAllocator::mInRange(std::int32_t classID) const
{
    return fEntries && classID >= 0 && static_cast<std::size_t>(classID) < fEntries->size();
}

tAllocatedClass* tDynamicAllocator::mCreateByID(std::int32_t classID)
{
    mNumberClasses();
    // An unknown type arrives from mCreateByType as -1 and ends here as null.
    if (!mInRange(classID) || !(*fEntries)[classID].fAllocator) {
        return nullptr;
    }
    return (*fEntries)[classID].fAllocator->mCreate();
}

std::int32_t tDynamicAllocator::mKindOfClassID(std::int32_t classID)
{
    mNumberClasses();
    if (!mInRange(classID) || !(*fEntries)[classID].fAllocator) {
        return -1;
    }
    return (*fEntries)[classID].fAllocator->mGetKind();
}

std::int32_t tDynamicAllocator::mFindClassID(const std::type_info& type)
{
    mNumberClasses();
    if (!fEntries) {
        return -1;
    }
    // The order follows names, not types, so the search is linear; a type registered twice yields
    // its lowest index.
    for (std::size_t i = 0; i < fEntries->size(); ++i) {
        if ((*fEntries)[i].fType && *(*fEntries)[i].fType == type) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

const std::type_info* tDynamicAllocator::mTypeOfClassID(std::int32_t classID)
{
    mNumberClasses();
    return mInRange(classID) ? (*fEntries)[classID].fType : nullptr;
}

tAllocatedClass* tDynamicAllocator::mCreateByType(const std::type_info& type)
{
    return mCreateByID(mFindClassID(type));
}

std::string tDynamicAllocator::mKeyOfClassID(std::int32_t classID)
{
    mNumberClasses();
    return mInRange(classID) ? (*fEntries)[classID].fKey : std::string();
}
