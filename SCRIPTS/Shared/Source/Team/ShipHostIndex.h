// tShipHostIndex: the ships of one team's list by host identifier, so that the lookup every ship
// event makes (and every search over the roster) reads no ship. For each identifier it holds the
// first listed ship that carries it and how many listed ships do. The team keeps it in step as it
// files and removes ships; a listed ship whose identifier changes marks it stale, and so does a
// list whose length is not the index's (a ship put in or taken out another way): the next lookup
// reads the list again. Its operations are in TeamInfo.cpp, beside the team that keeps it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class tShipInfo;

class tShipHostIndex {
public:
    // The first ship of `list` (the team's list) with that identifier, or none.
    tShipInfo* mFind(std::int32_t hostID, const std::vector<tShipInfo*>& list);
    // The ship was appended to the list.
    void mAdd(tShipInfo* ship);
    // The ship was erased from the list.
    void mRemove(const tShipInfo* ship);
    // A listed ship's identifier changed.
    void mMarkStale() { fStale = true; }

private:
    struct tEntry {
        std::int32_t fHostID;
        std::int32_t fCount;  // listed ships with this identifier
        tShipInfo* fFirst;    // the first of them in list order
    };
    std::vector<tEntry>::iterator mLowerBound(std::int32_t hostID);

    std::vector<tEntry> fEntries;  // by identifier
    std::size_t fListed = 0;       // ships added and not removed: the list's length while in step
    bool fStale = false;
};
