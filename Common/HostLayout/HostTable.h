// The virtual tables of the objects the host calls. The host reaches such an object only through
// its table, by slot number, with the member calling convention of 32-bit Windows (the object in
// ecx, the arguments on the stack, popped by the callee); slot 0 of a record the host may destroy is
// a deleting destructor that takes one flags word. A virtual destructor of our compiler would take
// two slots there (complete and deleting), so these classes declare none: their first virtual
// operation is the host's deleting destructor, made with mDestroyObject below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// The host's member calling convention, for calls made through a table entry by hand.
#if defined(_WIN32) && !defined(_WIN64)
#define MISSION_HOST_THISCALL __attribute__((thiscall))
#else
#define MISSION_HOST_THISCALL
#endif

namespace nHostLayout {

// Bit 0 of the deleting destructor's flags word: free the object's storage once it is destroyed.
// The other bits are ignored.
constexpr std::uint32_t kDestroyFree = 1;

// The body of a deleting destructor: destroys the object and, with kDestroyFree, frees it as
// `delete` would (the object must then come from `new`). Returns the object's address, as the
// host's form of the entry does. Only a final class can do this for itself: a class derived from it
// would be destroyed as the wrong type.
template <class T>
void* mDestroyObject(T* object, std::uint32_t flags) noexcept
{
    static_assert(std::is_final<T>::value, "a class destroyed through its table entry must be final");
    static_assert(!std::has_virtual_destructor<T>::value, "a virtual destructor takes slots of its own");
    if (flags & kDestroyFree) {
        delete object;
    } else {
        object->~T();
    }
    return object;
}

// Entry `slot` of an object's virtual table, as the host finds it: the object's first word holds
// the table's address.
template <class tEntry>
tEntry mTableEntry(const void* object, std::size_t slot)
{
    const void* const* table;
    std::memcpy(&table, object, sizeof table);
    tEntry entry;
    static_assert(sizeof entry == sizeof table[slot], "a table entry is one code address");
    std::memcpy(&entry, &table[slot], sizeof entry);
    return entry;
}

// The slot of a virtual member function in this build's table, from the compiler's form of a
// member-function pointer (address or table offset + 1, then the this-adjustment); -1 for a
// function that is not virtual.
template <class tFunction, class tClass>
std::ptrdiff_t mSlotOf(tFunction tClass::*member)
{
    struct tMemberPointer {
        std::uintptr_t fPointer;
        std::ptrdiff_t fAdjustment;
    };
    static_assert(sizeof member == sizeof(tMemberPointer), "a member-function pointer is two words");
    tMemberPointer parts;
    std::memcpy(&parts, &member, sizeof parts);
    if ((parts.fPointer & 1) == 0) {
        return -1;
    }
    return static_cast<std::ptrdiff_t>((parts.fPointer - 1) / sizeof(void*));
}

}  // namespace nHostLayout
