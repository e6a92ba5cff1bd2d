// The front template's fixed tables: the point cost of a hull class, the installation group of a
// mission variant, the model keys of the installation, planet, satellites and docks by race, and
// the voice cues by race. The tables themselves are data (data/FrontTables.cpp).
#pragma once

#include <cstdint>
#include <string>

namespace nFrontTables {

constexpr std::int32_t kCueRaces = 8;  // races 0 to 7 have cues; any other race plays none
using tCueTable = std::int32_t[kCueRaces];

extern const tCueTable kMercenaryReturnCues;
extern const tCueTable kTaskForceCues;
extern const tCueTable kMercenaryLostCues;
extern const tCueTable kFirstTaskForceCues;
// The squadron builds' second opening cue.
extern const tCueTable kSecondOpeningCues;

// The installation groups, by mission variant mod 4; 0 for a variant above 15.
constexpr std::int32_t kHomeWorldGroup = 7;
constexpr std::int32_t kCoreWorldGroup = 56;
constexpr std::int32_t kColonyGroup = 448;
constexpr std::int32_t kAsteroidBaseGroup = 3584;

// The point cost of a hull class; 14 for a class the table lacks.
std::int32_t mHullCost(std::int32_t hullClass);
// The installation group of a mission variant (taken as unsigned: a negative one is above 15).
std::int32_t mInstallationGroup(std::int32_t variant);
// The installation bit of a mission variant of the fifteen-map missions: by variant mod 5 the
// installation kinds "LP" 16, "Defsat" 8, "BS" 4, "BATS" 2, "SB" 1; 0 outside 0..14.
std::int32_t mInstallationBit(std::int32_t variant);
// The race's letter of the model keys: V T J D E U Q Z for races 0 to 7, W (the Corsan) else.
char mRaceLetter(std::int32_t race);
// The model keys of a race; the installation and planet keys also by installation group.
std::string mInstallationKey(std::int32_t race, std::int32_t group);
std::string mPlanetKey(std::int32_t race, std::int32_t group);
std::string mSatelliteKey(std::int32_t race);
std::string mDockKey(std::int32_t race);
// The cue of a race in a cue table; -1 for a race outside 0..7.
std::int32_t mCue(const tCueTable& table, std::int32_t race);

}  // namespace nFrontTables
