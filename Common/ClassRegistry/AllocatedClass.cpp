// tAllocatedClass: class identifier and exact run-time type test.
#include "ClassRegistry/AllocatedClass.h"

#include <cstring>

tAllocatedClass::~tAllocatedClass() = default;

bool tAllocatedClass::mIsA(const std::type_info& type) const
{
    return typeid(*this) == type || type == typeid(tAllocatedClass);
}

bool tAllocatedClass::mIsOfClass(const std::type_info& type) const
{
    return std::strcmp(typeid(*this).name(), type.name()) == 0;
}
