// Where the patrol mission's readers find their texts: the fixed indexes of the text table and the
// two race orders inside its blocks of eight.
#pragma once

#include <cstdint>

namespace nPicketTexts {

constexpr std::int32_t kMissionName = 0;
constexpr std::int32_t kShortOrder = 53;
constexpr std::int32_t kNoMedal = 108;
constexpr std::int32_t kClassMedal = 109;      // + class - 1
constexpr std::int32_t kRaceMedals = 113;      // + 4 * B(race) + class - 1
constexpr std::int32_t kOutcomeHeaders = 145;  // + 9 * level; the race lines follow each header
constexpr std::int32_t kDisconnect = 190;
constexpr std::int32_t kBanter = 191;  // + 3 * team, three lines
constexpr std::int32_t kWeaponsBoarding = 209;
constexpr std::int32_t kSystemsBoarding = 210;
constexpr std::int32_t kScanNotice = 211;

constexpr std::int32_t kRaceCount = 8;  // races 0 to 7 have texts of their own

// Position of a race in the briefing order (briefings, opening lines, medal lines) and in the
// outcome order (race lines of the debrief).
constexpr std::int32_t kBriefingOrder[kRaceCount] = {0, 1, 2, 5, 6, 3, 7, 4};
constexpr std::int32_t kOutcomeOrder[kRaceCount] = {0, 1, 2, 3, 6, 4, 7, 5};

constexpr bool mHasRaceTexts(std::int32_t race)
{
    return race >= 0 && race < kRaceCount;
}

// The default briefing of each team, for races without a text of their own.
constexpr std::int32_t kDefaultBriefing[6] = {1, 2, 1, 3, 4, 4};
// Team t's briefing for a race 0 to 7.
constexpr std::int32_t mBriefing(std::int32_t team, std::int32_t race)
{
    return 5 + 8 * team + kBriefingOrder[race];
}

// Team t's opening line for its race.
constexpr std::int32_t mOpeningLine(std::int32_t team, std::int32_t race)
{
    return mHasRaceTexts(race) ? 60 + 8 * team + kBriefingOrder[race] : 54 + team;
}

}  // namespace nPicketTexts
