// The legendary-captain raid describes itself through the headless host as the defend-and-ambush
// template's members do: the spec record's values, its two team specs with their strengths and
// briefings, the catalogue's letters and the location mask of every map.
#include "DefendChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace nDefendChecks;

TEST(Saga08Describe, NumbersTeamsLettersAndMasks)
{
    tTeamRow legend = mDefender("Defend Team1", "The Legend", 16);
    legend.fRaceMask = 0xFF00;
    legend.fStrengthHigh = 0x7FFF;
    tTeamRow legendFleet = mComputer("Suprised Team");
    legendFleet.fRaceMask = 0xFF00;
    legendFleet.fTeamFlags = 0x70000;
    legendFleet.fStrengthHigh = 0x7FFF;
    mCheckDescription({"Saga08",
                       "Saga03",
                       "",
                       1,
                       0,
                       0,
                       0,
                       0,
                       0,
                       0,
                       60,
                       0,
                       0,
                       8192,
                       1,
                       {1, 2, 63},
                       {legend, legendFleet},
                       "(1): Neutralize the legendary captain and his fleet",
                       "M",
                       "PQRSTU",
                       "",
                       kFiveMasks});
}

}  // namespace
