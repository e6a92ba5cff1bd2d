// tAllocatedClass: class identifier and exact run-time type test.
#include "ClassRegistry/AllocatedClass.h"

tAllocatedClass::~tAllocatedClass() = default;

bool tAllocatedClass::mIsA(const std::type_info& type) const
{
    return typeid(*this) == type || type == typeid(tAllocatedClass);
}
