// How long a mission's records live. The game may play several battles in one load of a plug-in:
// between two battles it rebuilds the mission (interface operation 0), and that rebuild is where a
// new battle begins. Every record of a mission is one of two kinds, declared as such:
//
//   tBattleRecord      a record of one battle (a base class): the framework calls its mBeginBattle
//                      on every rebuild, after the old mission is gone and before the new one is
//                      built, so that each battle is counted, ended and scored on its own;
//   tBattleScoped<T>   a value of one battle (a counter, a flag, a table): back to the value it was
//                      declared with on every rebuild;
//   tLoadScoped<T>     a value kept for the plug-in's life across its battles (set at load or once,
//                      never started afresh), where the mission's rules keep it so on purpose.
//
//     tBattleScoped<bool> gEndScored{false};
//     tLoadScoped<bool> gStartVoicePlayed{false};
//
// Both wrappers read like the value (*, ->, mGet). A record that is defined at namespace scope
// registers when the plug-in loads; one that is destroyed leaves the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

class tBattleRecord {
public:
    tBattleRecord(const tBattleRecord&) = delete;
    tBattleRecord& operator=(const tBattleRecord&) = delete;

    // What starting afresh means for this record.
    virtual void mBeginBattle() = 0;

    // Operation 0 rebuilds the mission: every record that exists begins a new battle, in the order
    // they registered.
    static void mBeginBattles();
    // Operation 1 sets up a battle: the number of battles set up in this load so far, the current
    // one included (0 before the first set-up).
    static void mCountSetUp();
    static std::int32_t mBattleNumber();

    // The first record that exists of class T (or a class derived from it); none when there is none.
    // For the shared code of a family whose members each define one such record.
    template <class T>
    static T* mFind()
    {
        for (std::size_t i = 0; tBattleRecord* record = mRecordAt(i); ++i) {
            if (T* found = dynamic_cast<T*>(record)) {
                return found;
            }
        }
        return nullptr;
    }

protected:
    tBattleRecord();
    ~tBattleRecord();

private:
    struct tList;
    static tList& mList();
    // The record at that place of the list; none past its end.
    static tBattleRecord* mRecordAt(std::size_t index);
};

// The value a wrapper below holds, and how it reads.
template <class T>
class tScopedValue {
public:
    T& mGet() { return fValue; }
    const T& mGet() const { return fValue; }
    T& operator*() { return fValue; }
    const T& operator*() const { return fValue; }
    T* operator->() { return &fValue; }
    const T* operator->() const { return &fValue; }
    tScopedValue& operator=(const T& value)
    {
        fValue = value;
        return *this;
    }

protected:
    template <class... tArgs>
    explicit tScopedValue(tArgs&&... initial) : fValue(std::forward<tArgs>(initial)...)
    {
    }
    tScopedValue(const tScopedValue&) = delete;
    ~tScopedValue() = default;

    T fValue;
};

template <class T>
class tBattleScoped final : public tBattleRecord, public tScopedValue<T> {
public:
    // The value every battle starts with.
    template <class... tArgs>
    explicit tBattleScoped(tArgs&&... initial)
        : tScopedValue<T>(initial...), fInitial(std::forward<tArgs>(initial)...)
    {
    }
    using tScopedValue<T>::operator=;

    void mBeginBattle() override { this->fValue = fInitial; }

private:
    const T fInitial;
};

template <class T>
class tLoadScoped final : public tScopedValue<T> {
public:
    template <class... tArgs>
    explicit tLoadScoped(tArgs&&... initial) : tScopedValue<T>(std::forward<tArgs>(initial)...)
    {
    }
    using tScopedValue<T>::operator=;
};
