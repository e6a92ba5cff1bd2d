// The seven code tables of the ship-list columns, as data: each text with its code, in the order
// the tables are given. tShipList's translation functions look texts up in them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nShipListCodes {

struct tCodeText {
    const char* fText;
    std::int32_t fCode;
};

struct tCodeTable {
    const tCodeText* fEntries;
    std::size_t fCount;
};

extern const tCodeTable kRaces;
extern const tCodeTable kHulls;
extern const tCodeTable kClasses;
extern const tCodeTable kLetters;
extern const tCodeTable kWeapons;
extern const tCodeTable kArcs;

}  // namespace nShipListCodes
