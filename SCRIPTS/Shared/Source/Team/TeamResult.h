// tTeamResult: a team's result record, filled by the mission's final-report hook just before the
// report messages are built; its values and next-mission name ride in the final message.
#pragma once

#include <cstdint>
#include <string>

struct tTeamResult {
    std::int32_t fResultLevel = -1;  // not read by the report (the message takes the team's level)
    std::int32_t fLevelValue = 0;    // a2 of the final message, unless the level is -1
    std::int32_t fBonus = 0;         // not read by the report (the message takes the condition's bonus)
    std::int32_t fReward = 0;        // a4
    std::string fNextMission;        // the narrow text; none when empty
    std::int32_t fMedals = 0;        // b0, as a float
    std::int32_t fExtraAward = 0;    // b1, as a float
};
