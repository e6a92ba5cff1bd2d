// tTeamRecord: the host's description of one team, handed to interface operation 18.
#pragma once

#include <cstddef>
#include <cstdint>

struct tTeamRecord {
    std::int32_t fTeamIndex = 0;  // 0..19
    std::int32_t fRace = 0;
    std::uint8_t fHuman = 0;     // a human controls the team
    std::int32_t fClassID = -1;  // class-registry identifier of the team's class
    std::int32_t fSide = 0;
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(tTeamRecord, fRace) == 4 && offsetof(tTeamRecord, fHuman) == 8 &&
                  offsetof(tTeamRecord, fClassID) == 12 && offsetof(tTeamRecord, fSide) == 16,
              "team record layout");
#endif
