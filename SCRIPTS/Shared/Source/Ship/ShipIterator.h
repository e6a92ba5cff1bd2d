// tShipIterator: a walk over one team's ship list in creation order that skips the ships its
// filters refuse; tShipEvaluator is such a filter, with tShipInPlayEval and tShipCustomIDEval.
#pragma once

#include <cstdint>
#include <vector>

class tShipInfo;

// The place of a ship in a team's ship list.
using tShipPosition = std::vector<tShipInfo*>::const_iterator;

// One yes/no question about a ship. Evaluators are small objects the caller owns; an iterator
// only refers to them.
class tShipEvaluator {
public:
    virtual bool mAccept(tShipPosition position) const = 0;

protected:
    ~tShipEvaluator() = default;
};

// Accepts the ships still in play.
class tShipInPlayEval : public tShipEvaluator {
public:
    bool mAccept(tShipPosition position) const override;
};

// Accepts the ships with one custom identifier.
class tShipCustomIDEval : public tShipEvaluator {
public:
    explicit tShipCustomIDEval(std::int32_t wantedID) : fWantedID(wantedID) {}
    bool mAccept(tShipPosition position) const override;

private:
    std::int32_t fWantedID;
};

// Copyable. The list it walks must neither grow nor shrink while the iterator is in use.
class tShipIterator {
public:
    // An iterator at the end of nothing.
    tShipIterator() = default;

    // No filters, at the first entry of [begin, end).
    void mInit(tShipPosition begin, tShipPosition end);
    // Adds a filter; unless the current ship passes every filter, moves on to the next that does.
    void mAddFilter(const tShipEvaluator* evaluator);
    // The current ship; none at the end.
    tShipInfo* mCurrent() const;
    bool mHasMore() const { return fCursor != fEnd; }
    // Whether every filter accepts the ship at that place; false at the end.
    bool mAccepts(tShipPosition position) const;
    // Leaves the current entry and stops at the next accepted ship or at the end.
    void mAdvance();
    // Post-increment: a copy as it was, then this one advances.
    tShipIterator mNext();

private:
    std::vector<const tShipEvaluator*> fFilters;
    tShipPosition fCursor{};
    tShipPosition fEnd{};
};
