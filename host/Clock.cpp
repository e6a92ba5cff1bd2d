// tClock: arming, cancelling and taking due timers in clock order.
#include "Clock.h"

#include <cmath>

namespace nHost {

// Keeps the armed timers in an unsorted vector and scans it for each cancel and each take. Arming
// cancels first, so one actor, state and timer identifier never has two entries. Taking a timer
// removes it and moves the time to its due time, unless the clock is already past that.
void tClock::mArm(std::int32_t kind, std::int32_t actor, std::int32_t state, std::int32_t timerID,
                  float seconds)
{
    // The kind is not part of the match, so the new timer also replaces one of another kind.
    mCancel(actor, state, timerID);
    const double delay = std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    fArmed.push_back(tArmedTimer{fNow + delay, fNextOrder++, kind, actor, state, timerID});
}

bool tClock::mCancel(std::int32_t actor, std::int32_t state, std::int32_t timerID)
{
    for (auto at = fArmed.begin(); at != fArmed.end(); ++at) {
        if (at->fActor == actor && at->fState == state && at->fTimerID == timerID) {
            fArmed.erase(at);
            return true;
        }
    }
    return false;
}

std::optional<tArmedTimer> tClock::mTakeDue(double until)
{
    auto best = fArmed.end();
    for (auto at = fArmed.begin(); at != fArmed.end(); ++at) {
        if (at->fDue <= until && (best == fArmed.end() || at->fDue < best->fDue ||
                                  (at->fDue == best->fDue && at->fOrder < best->fOrder))) {
            best = at;
        }
    }
    if (best == fArmed.end()) {
        return std::nullopt;
    }
    // Copied first, since the erase ends the entry's life.
    tArmedTimer due = *best;
    fArmed.erase(best);
    mMoveTo(due.fDue);
    return due;
}

void tClock::mMoveTo(double time)
{
    if (time > fNow) {
        fNow = time;
    }
}

}  // namespace nHost
