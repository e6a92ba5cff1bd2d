// The four-team skirmishes' rules that are plain code: team 0's level in the hunt from either
// side, its level from the ships in play, and the fleets by team 0's race of both data sets.
#include "FourTeamMission.h"

#include <gtest/gtest.h>

#include <string>

namespace nDuel09 {
// Checks plain lookup and rating functions against tables of expected results, with no battle
// running. Each test fills an array of cases, loops over it and attaches the case's description or
// inputs to the expectation, so a failure names its row. The hunt and ships-in-play tests compare
// levels from 0 to 4. The fleet test flattens a fleet into one string and compares it for two
// variants, one of them declared here in its own namespace, since both carry the same name.
extern const nFourTeam::tFourTeamVariant kFourTeamVariant;
}

namespace {

using nFourTeam::tHuntCounts;

// The description is only printed on failure. The same counts can rate differently by side, so the
// side is part of the input.
struct tHuntCase {
    const char* fWhat;
    tHuntCounts fCounts;
    bool fPlayerHunts;
    std::int32_t fLevel;
};

// Builds the counts by position so that a case fits on one row: hunter flagship destroyed and
// captured, quarry destroyed and captured, then hunter losses, captured frigates and the escape.
tHuntCounts mCounts(std::int32_t flagshipDestroyed, std::int32_t flagshipCaptured,
                    std::int32_t quarryDestroyed, std::int32_t quarryCaptured, std::int32_t huntersDestroyed,
                    std::int32_t frigatesCaptured, bool escaped)
{
    tHuntCounts c;
    c.fHunterFlagshipDestroyed = flagshipDestroyed;
    c.fHunterFlagshipCaptured = flagshipCaptured;
    c.fQuarryDestroyed = quarryDestroyed;
    c.fQuarryCaptured = quarryCaptured;
    c.fHunterShipsDestroyed = huntersDestroyed;
    c.fFrigatesCaptured = frigatesCaptured;
    c.fQuarryEscaped = escaped ? 1 : 0;
    return c;
}

TEST(FourTeamRules, TheHuntRatesTeam0FromEitherSide)
{
    // The rows fix precedence as well as thresholds. A captured cruiser gives the hunter 0 despite
    // five losses, and a captured flagship gives the quarry 0 although the quarry was destroyed
    // too. For an escaped quarry, three frigates destroyed or two captured give 1, while one of
    // either gives 2.
    const tHuntCase cases[] = {
        {"hunter: the cruiser captured", mCounts(0, 0, 0, 1, 5, 0, false), true, 0},
        {"hunter: destroyed after two losses", mCounts(0, 0, 1, 0, 2, 0, false), true, 1},
        {"hunter: destroyed after three losses", mCounts(0, 0, 1, 0, 3, 0, false), true, 2},
        {"hunter: the cruiser escaped, nothing lost", mCounts(0, 0, 0, 0, 0, 0, true), true, 3},
        {"hunter: the cruiser escaped, the flagship lost", mCounts(1, 0, 0, 0, 1, 0, true), true, 4},
        {"quarry: the flagship destroyed", mCounts(1, 0, 0, 0, 1, 0, false), false, 0},
        {"quarry: the flagship captured", mCounts(0, 1, 1, 0, 0, 0, false), false, 0},
        {"quarry: escaped after three frigates", mCounts(0, 0, 0, 0, 3, 0, true), false, 1},
        {"quarry: escaped after capturing two", mCounts(0, 0, 0, 0, 0, 2, true), false, 1},
        {"quarry: escaped after one frigate", mCounts(0, 0, 0, 0, 1, 0, true), false, 2},
        {"quarry: escaped after capturing one", mCounts(0, 0, 0, 0, 0, 1, true), false, 2},
        {"quarry: escaped with nothing", mCounts(0, 0, 0, 0, 0, 0, true), false, 3},
        {"quarry: never escaped", mCounts(0, 0, 1, 0, 4, 0, false), false, 4},
    };
    for (const tHuntCase& c : cases) {
        EXPECT_EQ(nFourTeam::mHuntLevel(c.fCounts, c.fPlayerHunts), c.fLevel) << c.fWhat;
    }
}

TEST(FourTeamRules, TheShipsInPlayRateTeam0)
{
    struct tCase {
        std::int32_t fEnemy, fOwn, fLevel;
    };
    // With no enemy left, team 0 still needs a ship of its own for level 0: {0, 2} gives 0 but {0,
    // 0} gives 2.
    const tCase cases[] = {{0, 2, 0}, {0, 0, 2}, {1, 1, 1}, {1, 0, 2},
                           {2, 3, 3}, {2, 0, 4}, {3, 3, 4}, {4, 1, 4}};
    for (const tCase& c : cases) {
        EXPECT_EQ(nFourTeam::mShipsInPlayLevel(c.fEnemy, c.fOwn), c.fLevel)
            << "enemy " << c.fEnemy << ", own " << c.fOwn;
    }
}

TEST(FourTeamRules, TheFleetsFollowTeam0sRace)
{
    // A null fleet gives an empty string, so a team without a fleet can be listed as "". Designs
    // are joined in fleet order, which makes order and number part of the comparison.
    const auto designs = [](const nFourTeam::tFleet* fleet) {
        std::string all;
        for (std::int32_t k = 0; fleet && k < fleet->fCount; ++k) {
            all += std::string(all.empty() ? "" : " ") + fleet->fShips[k].fDesign;
        }
        return all;
    };
    const nFourTeam::tFourTeamVariant& wreck = kFourTeamVariant;
    const nFourTeam::tFourTeamVariant& roses = nDuel09::kFourTeamVariant;
    struct tCase {
        const nFourTeam::tFourTeamVariant* fVariant;
        std::int32_t fRace;
        std::string fTeams[nFourTeam::kTeams];
    };
    const std::string frigates = "J-SNAR J-SNAR J-SNAR J-SNAR J-SNAR J-SNAR";
    const std::string pardan = "D-PFWP D-PFT D-DWP D-DD";
    const std::string vuldran = "Z-CVA Z-DWD Z-MEC";
    const std::string fighters = "D-PF D-PF D-PF+ D-PFE";
    // Between races 2 and 5, or 3 and 7, the first two fleets trade places and the third moves to
    // the other of teams 2 and 3.
    const tCase cases[] = {
        {&wreck, 2, {"J-SPA+", "U-CCF", frigates, ""}},
        {&wreck, 5, {"U-CCF", "J-SPA+", "", frigates}},
        {&wreck, 1, {"", "", "", ""}},
        {&wreck, -1, {"", "", "", ""}},
        {&roses, 3, {pardan, vuldran, fighters, ""}},
        {&roses, 7, {vuldran, pardan, "", fighters}},
        {&roses, 0, {"", vuldran, "", ""}},
    };
    for (const tCase& c : cases) {
        for (std::int32_t team = 0; team < nFourTeam::kTeams; ++team) {
            EXPECT_EQ(designs(nFourTeam::mFleetOf(*c.fVariant, c.fRace, team)), c.fTeams[team])
                << (c.fVariant == &wreck ? "Duel05" : "Duel09") << " race " << c.fRace << " team " << team;
        }
    }
    // Compared with nullptr directly, because the joined string would be empty for a fleet of no
    // ships as well.
    EXPECT_EQ(nFourTeam::mFleetOf(wreck, 2, 4), nullptr);
    EXPECT_EQ(nFourTeam::mFleetOf(wreck, 2, -1), nullptr);
}

}  // namespace
