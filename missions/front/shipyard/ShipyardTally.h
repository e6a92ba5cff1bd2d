// tShipyardTally: the count of repair docks lost and the end-of-battle rule that gives the attack
// teams (side 0) and defend teams (side 1) of slots 0 to 5 their end reasons: the shipyard is gone
// once three docks are lost (a dock captured and later destroyed counts twice, so the count can
// pass 3), and the battle also ends once slots 0 to 2 have no active ship. The shipyard assault's
// rules hold it, so every battle starts with the shipyard standing.
#pragma once

#include <cstdint>

class tShipyardTally {
public:
    static constexpr std::int32_t kDocksToLose = 3;

    // One dock destroyed or captured; the count stops at the largest it can hold.
    void mAddDockLost();
    std::int32_t mGetDocksLost() const { return fDocksLost; }
    bool mIsShipyardGone() const { return fDocksLost >= kDocksToLose; }

    // The end rule: with the shipyard gone, every team of slots 0 to 5 still without a result ends
    // (side 0: 8 with an active ship, else 4096; side 1: 4096); else, when slots 0 to 2 have no
    // active ship, every team of slots 0 to 5 ends (side 0: 4096; side 1: 8 with an active ship,
    // else 4096), whatever result it had. Nothing without a roster.
    void mEvaluate() const;

private:
    std::int32_t fDocksLost = 0;
};
