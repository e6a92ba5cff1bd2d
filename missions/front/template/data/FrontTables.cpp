// The front template's fixed tables, as data.
#include "FrontTables.h"

namespace nFrontTables {

namespace {

// Hull classes 0 to 13; any other class costs kOtherHullCost.
constexpr std::int32_t kHullCosts[14] = {14, 14, 14, 8, 10, 12, 12, 12, 14, 14, 16, 18, 18, 20};
constexpr std::int32_t kOtherHullCost = 14;

// Races 0 to 7, then the Corsan for any other race.
constexpr char kRaceLetters[9] = {'V', 'T', 'J', 'D', 'E', 'U', 'Q', 'Z', 'W'};
// The ninth entry is the fallback row: mRaceRow sends every race outside 0 to 7 to index 8, here
// and in kRaceLetters, so both arrays must keep the same order.
const char* const kHomePlanets[9] = {"V-PE", "T-PTV", "J-PSO", "D-PPA", "E-PKE", "U-PS1", "Q-PQ1", "Z-PV1", "W-PE"};

// By installation group: the installation key's suffix, and the planet key's (a null suffix: the
// race's home planet; a key without the race letter when kSharedPlanet says so).
struct tGroupKeys {
    // Compared for equality in mGroupKeys, not as a mask, so a value combining two groups matches
    // no row.
    std::int32_t fGroup;
    const char* fInstallation;
    const char* fPlanet;
    bool fSharedPlanet;
};
// Group 0 must stay last, because mGroupKeys returns index 4 for a group it does not find; group
// 12345 gets "-DEF" and "-PL0".
const tGroupKeys kGroupKeys[5] = {
    {7,    "-SB",   nullptr,  false},
    {56,   "-BATS", "-PLPh1", false},
    {448,  "-BS",   "-PLPh0", false},
    {3584, "-DEF",  "N-ABPh", true},
    {0,    "-DEF",  "-PL0",   false},
};

}  // namespace

//                                 race 0     1     2     3     4     5     6     7
extern const tCueTable kMercenaryReturnCues = {1718, 1703, 1728, 1731, 1730, 1729, 1725, 1732};
extern const tCueTable kTaskForceCues       = {1742, 1735, 1736, 1739, 1746, 1737, 1749, 1716};
extern const tCueTable kMercenaryLostCues   = {1774, 1775, 1696, 1779, 1778, 1777, 1781, 1780};
// Race 4 has 1730 here and in kMercenaryReturnCues too, so a cue number alone does not tell which
// table it came from.
extern const tCueTable kFirstTaskForceCues  = {1750, 1767, 1712, 1715, 1730, 1697, 1717, 1724};
extern const tCueTable kSecondOpeningCues   = {1694, 1727, 1752, 1699, 1714, 1705, 1733, 1740};

std::int32_t mHullCost(std::int32_t hullClass)
{
    return hullClass >= 0 && hullClass < 14 ? kHullCosts[hullClass] : kOtherHullCost;
}

std::int32_t mInstallationBit(std::int32_t variant)
{
    // The range check comes before the remainder, since a negative variant would give a negative
    // index. Variant 8 passes and gives 8 % 5 = 3, so bit 2.
    if (variant < 0 || variant > 14) {
        return 0;
    }
    constexpr std::int32_t kByKind[5] = {16, 8, 4, 2, 1};
    return kByKind[variant % 5];
}

std::int32_t mInstallationGroup(std::int32_t variant)
{
    // As unsigned, a negative variant becomes a huge number (-1 is 4294967295), so the one
    // comparison below rejects both ends.
    const std::uint32_t v = static_cast<std::uint32_t>(variant);
    if (v > 15) {
        return 0;
    }
    constexpr std::int32_t kByKind[4] = {kHomeWorldGroup, kCoreWorldGroup, kColonyGroup, kAsteroidBaseGroup};
    return kByKind[v % 4];
}

namespace {

std::int32_t mRaceRow(std::int32_t race)
{
    return race >= 0 && race < 8 ? race : 8;
}

const tGroupKeys& mGroupKeys(std::int32_t group)
{
    for (const tGroupKeys& keys : kGroupKeys) {
        if (keys.fGroup == group) {
            return keys;
        }
    }
    return kGroupKeys[4];
}

}  // namespace

char mRaceLetter(std::int32_t race)
{
    return kRaceLetters[mRaceRow(race)];
}

std::string mInstallationKey(std::int32_t race, std::int32_t group)
{
    // One operand must be a std::string: a char added to a bare const char* would move the pointer
    // instead of joining text.
    return mRaceLetter(race) + std::string(mGroupKeys(group).fInstallation);
}

std::string mPlanetKey(std::int32_t race, std::int32_t group)
{
    const tGroupKeys& keys = mGroupKeys(group);
    // The null suffix has to be caught first, because the return below builds a std::string from
    // it.
    if (!keys.fPlanet) {
        return kHomePlanets[mRaceRow(race)];
    }
    return keys.fSharedPlanet ? std::string(keys.fPlanet) : mRaceLetter(race) + std::string(keys.fPlanet);
}

std::string mSatelliteKey(std::int32_t race)
{
    return mRaceLetter(race) + std::string("-DEF");
}

std::string mDockKey(std::int32_t race)
{
    return mRaceLetter(race) + std::string("-FRD");
}

std::int32_t mCue(const tCueTable& table, std::int32_t race)
{
    // Unlike the letters and planets there is no fallback row here: a race outside the table gives
    // -1, which callers must tell apart from a cue.
    return race >= 0 && race < kCueRaces ? table[race] : -1;
}

}  // namespace nFrontTables
