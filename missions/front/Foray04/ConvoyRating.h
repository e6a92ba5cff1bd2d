// The convoy raid's rating of a team from the freighters lost (L) and created (C) and the two
// sides' values (raid A, convoy D): the level, and the adjustment added to all five level values,
// trunc((D / A - 1) x 125 when A > D, else x 50), computed in floating point (none for A = 0).
//   Raiders: level 0 when L = C, 1 above C/2, 3 at one, 2 otherwise, 4 at none or after the team
//   lost its last ship; adjusted above C/2 (and at none when A > D, x 125).
//   Escort: the scale mirrored (none 0, one 1, up to half 2, more 3, all 4); adjusted below C/2 or
//   when A > 2 D (and at all when A < D, x 125); level 4 unadjusted after its last ship is lost.
#pragma once

#include <cstdint>

struct tConvoyRating {
    std::int32_t fLevel;
    std::int32_t fAdjustment;
};

tConvoyRating RateRaiders(std::int32_t lost, std::int32_t created, std::int32_t raid, std::int32_t convoy,
                          bool forcedDefeat);
tConvoyRating RateEscort(std::int32_t lost, std::int32_t created, std::int32_t raid, std::int32_t convoy,
                         bool forcedDefeat);
