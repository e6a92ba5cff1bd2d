// tAllocatedClass: root of every class the class registry can create by identifier.
#pragma once

#include <cstdint>
#include <typeinfo>

class tAllocatedClass {
public:
    // The kind of object a class is, which the class registry answers without creating one: a
    // class has its base's kind unless it declares a kAllocatedKind of its own. The foundation
    // knows only kind 0; the libraries above it name the kinds they ask about.
    static constexpr std::int32_t kAllocatedKind = 0;

    tAllocatedClass() = default;
    virtual ~tAllocatedClass();

    virtual std::int32_t mGetClassID() const { return fClassID; }
    // True when this object's run-time type is `type` itself, or when `type` is tAllocatedClass.
    // Base classes in between do not count.
    virtual bool mIsA(const std::type_info& type) const;
    // True when this object's run-time class is exactly `type` (their decorated names compare
    // equal, so the answer holds across modules); a derived class does not count.
    bool mIsOfClass(const std::type_info& type) const;

    void mSetClassID(std::int32_t classID) { fClassID = classID; }

private:
    std::int32_t fClassID = -1;
};
