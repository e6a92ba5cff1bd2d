// tHandle<T>: a reference to an actor or a state (a ship, team, victory condition, victory state)
// that may be deleted before whatever holds the reference. Every actor and state carries a
// tLifeMark; its destructor marks the object gone, and from then on every handle to it reads as
// none. A handle never keeps the object alive and never reaches it once it is gone, so a record,
// recorder or statistics entry that outlives the battle holds handles, not pointers.
#pragma once

#include <memory>

// The mark an actor or state carries for its handles; one per object, neither copied nor moved.
class tLifeMark {
public:
    tLifeMark() : fCell(std::make_shared<tCell>()) {}
    ~tLifeMark() { mEnd(); }
    tLifeMark(const tLifeMark&) = delete;
    tLifeMark& operator=(const tLifeMark&) = delete;

    // The object is being destroyed: its handles read as none from now on. The framework's
    // destructors call this first, so that nothing reached through a handle while the object's
    // own destruction runs finds it half gone.
    void mEnd() { fCell->fAlive = false; }

private:
    template <class T>
    friend class tHandle;

    struct tCell {
        bool fAlive = true;
    };
    // Shared with every handle to the object; it outlives the object as long as a handle does.
    std::shared_ptr<tCell> fCell;
};

// T is an actor or a state class (anything with mLifeMark()). An empty handle, and a handle
// whose object is gone, give none.
template <class T>
class tHandle {
public:
    tHandle() = default;
    // A handle to the object, or an empty one for none.
    tHandle(T* object) : fObject(object), fCell(object ? object->mLifeMark().fCell : nullptr) {}

    // The object while it exists, else none.
    T* mGet() const { return fCell && fCell->fAlive ? fObject : nullptr; }
    explicit operator bool() const { return mGet() != nullptr; }
    // Whether the handle was made for this object and it still exists (none: never).
    bool mRefersTo(const T* object) const { return object && mGet() == object; }
    void mReset()
    {
        fObject = nullptr;
        fCell.reset();
    }

private:
    T* fObject = nullptr;  // read only while the cell says the object exists
    std::shared_ptr<const tLifeMark::tCell> fCell;
};
