// tClock: the host's virtual clock and the timers the plug-in armed on it. A timer is named by its
// actor, state index and timer identifier; arming the same name again moves it, a cancel removes it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace nHost {

struct tArmedTimer {
    double fDue = 0.0;
    std::uint64_t fOrder = 0;  // arming order: breaks ties between timers due at the same time
    std::int32_t fKind = 0;
    std::int32_t fActor = 0;
    std::int32_t fState = 0;
    std::int32_t fTimerID = 0;
};

class tClock {
public:
    double mNow() const { return fNow; }

    // Arms a timer `seconds` from now (a negative or non-finite delay counts as 0).
    void mArm(std::int32_t kind, std::int32_t actor, std::int32_t state, std::int32_t timerID, float seconds);
    // Removes the armed timer of that name; false when none was armed.
    bool mCancel(std::int32_t actor, std::int32_t state, std::int32_t timerID);

    // The earliest timer due at or before `until`, removed from the clock, whose time becomes the
    // timer's; none when no timer is due by then.
    std::optional<tArmedTimer> mTakeDue(double until);
    // Moves the clock to `time` (never backwards).
    void mMoveTo(double time);

    const std::vector<tArmedTimer>& mArmed() const { return fArmed; }
    // Every armed timer is dropped; the time stays.
    void mDisarmAll() { fArmed.clear(); }

private:
    double fNow = 0.0;
    std::uint64_t fNextOrder = 0;
    std::vector<tArmedTimer> fArmed;
};

}  // namespace nHost
