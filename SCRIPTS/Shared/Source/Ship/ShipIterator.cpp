// tShipIterator and the framework's ship evaluators.
#include "Ship/ShipIterator.h"

#include "Ship/ShipInfo.h"

bool tShipInPlayEval::mAccept(tShipPosition position) const
{
    return (*position)->mIsInPlay();
}

bool tShipCustomIDEval::mAccept(tShipPosition position) const
{
    return (*position)->mGetCustomID() == fWantedID;
}

void tShipIterator::mInit(tShipPosition begin, tShipPosition end)
{
    // Filters of an earlier walk are dropped, so an iterator can be restarted; with none, mAccepts
    // takes every entry and begin itself is current.
    fFilters.clear();
    fCursor = begin;
    fEnd = end;
}

void tShipIterator::mAddFilter(const tShipEvaluator* evaluator)
{
    if (!evaluator) {
        return;
    }
    fFilters.push_back(evaluator);
    // Moves only if the current ship fails: in a list A, B, C a filter refusing A and B leaves C
    // current.
    if (fCursor != fEnd && !mAccepts(fCursor)) {
        mAdvance();
    }
}

tShipInfo* tShipIterator::mCurrent() const
{
    return fCursor != fEnd ? *fCursor : nullptr;
}

bool tShipIterator::mAccepts(tShipPosition position) const
{
    if (position == fEnd) {
        return false;
    }
    for (const tShipEvaluator* filter : fFilters) {
        if (!filter->mAccept(position)) {
            return false;
        }
    }
    return true;
}

void tShipIterator::mAdvance()
{
    // At the end the loop body never runs, so advancing there changes nothing; mAccepts refuses
    // fEnd before any filter would dereference it.
    while (fCursor != fEnd) {
        ++fCursor;
        if (mAccepts(fCursor)) {
            return;
        }
    }
}

tShipIterator tShipIterator::mNext()
{
    tShipIterator before = *this;
    mAdvance();
    return before;
}
