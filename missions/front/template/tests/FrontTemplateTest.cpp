// The front template's fixed tables, budgets and world bookkeeping, and the victory state in a
// mission built as the framework builds one for a battle.
#include "BaseVictory.h"
#include "FrontMission.h"
#include "FrontRules.h"
#include "FrontTeams.h"
#include "FrontTables.h"
#include "WorldConditions.h"

#include "Interface/MissionData.h"
#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"

#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <string>

namespace {

const tFrontMissionData kTestMission = {};

}  // namespace

// The mission of this program's battles (operation 0 builds it): a planet assault on the
// fixture's texts and maps.
tScript* CreateMissionScript()
{
    // With std::nothrow a failed allocation gives a null pointer instead of an exception, so tests
    // that use the mission directly assert FrontBattle() first.
    return new (std::nothrow) tInstallationMission<>(kTestMission, PlanetAssaultValues());
}

namespace {

using namespace nFrontTables;

TEST(FrontTables, HullCostByClassWithFourteenOutsideTheTable)
{
    // Classes 3 to 13 pin the table's values, while 14, -1 and INT_MAX pin the fallback. Classes 0
    // and 2 cost 14 as well, but from their own entries.
    const std::pair<std::int32_t, std::int32_t> costs[] = {
        {3, 8},   {4, 10},  {5, 12},  {6, 12}, {7, 12}, {8, 14},  {9, 14},  {10, 16},
        {11, 18}, {12, 18}, {13, 20}, {0, 14}, {2, 14}, {14, 14}, {-1, 14}, {INT_MAX, 14},
    };
    for (const auto& [hullClass, cost] : costs) {
        EXPECT_EQ(mHullCost(hullClass), cost) << "hull class " << hullClass;
    }
}

TEST(FrontTables, InstallationGroupByVariantModFourAndZeroAboveFifteen)
{
    // Variants 4, 6 and 13 show the remainder at work (13 % 4 = 1, so 56). 15 is the last one
    // accepted and 16 the first refused; the negative ones must give 0 and not a wrapped index.
    const std::pair<std::int32_t, std::int32_t> groups[] = {
        {0, 7},   {1, 56},    {2, 448}, {3, 3584}, {4, 7},       {6, 448},
        {13, 56}, {15, 3584}, {16, 0},  {-1, 0},   {INT_MIN, 0},
    };
    for (const auto& [variant, group] : groups) {
        EXPECT_EQ(mInstallationGroup(variant), group) << "variant " << variant;
    }
}

TEST(FrontTables, InstallationBitByVariantModFiveAndZeroOutsideTheFifteenMaps)
{
    // The limit is one lower than for the groups: variant 15 has an installation group but no bit,
    // so the two functions cannot share a range check.
    const std::pair<std::int32_t, std::int32_t> bits[] = {
        {0, 16}, {1, 8},  {2, 4},  {3, 2},  {4, 1},  {5, 16},
        {8, 2},  {12, 4}, {14, 1}, {15, 0}, {-1, 0}, {INT_MIN, 0},
    };
    for (const auto& [variant, bit] : bits) {
        EXPECT_EQ(mInstallationBit(variant), bit) << "variant " << variant;
    }
}

TEST(FrontTables, ModelKeysByRaceAndGroup)
{
    // Races 9 and -1 take the fallback letter and planet. Group 3584 gives "N-ABPh" whatever the
    // race, while the installation key beside it keeps the race's letter. Groups 0 and 12345 end
    // in the same row.
    const struct {
        std::int32_t fRace, fGroup;
        const char *fInstallation, *fPlanet;
    } keys[] = {
        {1, 56, "T-BATS", "T-PLPh1"}, {0, 7, "V-SB", "V-PE"},       {1, 7, "T-SB", "T-PTV"},
        {2, 7, "J-SB", "J-PSO"},      {3, 7, "D-SB", "D-PPA"},      {4, 7, "E-SB", "E-PKE"},
        {5, 7, "U-SB", "U-PS1"},      {6, 7, "Q-SB", "Q-PQ1"},      {7, 7, "Z-SB", "Z-PV1"},
        {9, 7, "W-SB", "W-PE"},       {-1, 7, "W-SB", "W-PE"},      {2, 448, "J-BS", "J-PLPh0"},
        {4, 3584, "E-DEF", "N-ABPh"}, {7, 3584, "Z-DEF", "N-ABPh"}, {6, 0, "Q-DEF", "Q-PL0"},
        {5, 12345, "U-DEF", "U-PL0"},
    };
    for (const auto& key : keys) {
        // The trace names the race and group in a failure message, as the two expectations below
        // do not print them.
        SCOPED_TRACE("race " + std::to_string(key.fRace) + ", group " + std::to_string(key.fGroup));
        EXPECT_EQ(mInstallationKey(key.fRace, key.fGroup), key.fInstallation);
        EXPECT_EQ(mPlanetKey(key.fRace, key.fGroup), key.fPlanet);
    }
    const std::string letters = "VTJDEUQZ";
    // The loop runs one step past each end, so both edges of the letter table are tried along with
    // its eight races.
    for (std::int32_t race = -1; race <= 8; ++race) {
        const char letter = race >= 0 && race < 8 ? letters[race] : 'W';
        EXPECT_EQ(mSatelliteKey(race), std::string(1, letter) + "-DEF") << race;
        EXPECT_EQ(mDockKey(race), std::string(1, letter) + "-FRD") << race;
    }
}

TEST(FrontTables, CuesOnlyForRacesZeroToSeven)
{
    // Race 3 is read from two tables to catch a mix-up between them; races 0 and 7 are the ends of
    // a row, and 8 and -1 lie just outside.
    EXPECT_EQ(mCue(kMercenaryLostCues, 3), 1779);
    EXPECT_EQ(mCue(kMercenaryReturnCues, 3), 1731);
    EXPECT_EQ(mCue(kFirstTaskForceCues, 0), 1750);
    EXPECT_EQ(mCue(kTaskForceCues, 7), 1716);
    EXPECT_EQ(mCue(kTaskForceCues, 8), -1);
    EXPECT_EQ(mCue(kTaskForceCues, -1), -1);
}

TEST(FrontBudget, SharesAreTakenMultiplicationFirstAndTruncated)
{
    // The order of the arithmetic shows in 750 x 5 / 8: 3750 / 8 gives 468, while dividing first
    // would give 93 x 5 = 465. The result is cut toward zero, so -45 / 8 is -5 and not -6. A zero
    // denominator gives 0, and a product too large for 32 bits ends at INT_MAX or INT_MIN.
    const struct {
        std::int32_t fValue, fNumerator, fDenominator, fShare;
    } shares[] = {
        {1000, 3, 4, 750},
        {750, 11, 8, 1031},
        {750, 7, 8, 656},
        {750, 5, 8, 468},
        {7, 5, 8, 4},
        {-9, 5, 8, -5},
        {100, 1, 0, 0},
        {INT_MAX, 11, 8, INT_MAX},
        {INT_MIN, 11, 8, INT_MIN},
    };
    for (const auto& share : shares) {
        EXPECT_EQ(BudgetShare(share.fValue, share.fNumerator, share.fDenominator), share.fShare)
            << share.fValue << " x " << share.fNumerator << " / " << share.fDenominator;
    }
}

// A ship carrying just the two values these tests vary: the team whose charge is settled and the
// hull class that sets the cost.
class tTestShip : public tShipInfo {
public:
    tTestShip(std::int32_t owner, std::int32_t hullClass)
    {
        mSetOwnerTeam(owner);
        mSetHullClass(hullClass);
    }
};

TEST(FrontWorld, ChargeKeepsTheCreditOverTheHullCostOnlyWithHostShipsOnBothSides)
{
    const struct {
        std::int32_t fCredit, fHullClass, fAttackHostShips, fDefendHostShips, fCharge;
    } cases[] = {
        {30, 10, 1, 1, 14},  // 30 - 16
        {16, 10, 1, 1, 0},   // equal to the cost
        {10, 10, 1, 1, 0},   // below it
        {30, 10, 0, 1, 0},   // no attack host ship
        {30, 10, 1, 0, 0},   // no defend host ship
        {30, 99, 2, 1, 16},  // a class outside the table costs 14
    };
    for (const auto& c : cases) {
        // Each case needs its own world, because the host ship counts only go up here and would
        // carry over into the next case.
        tWorldConditions world{tFrontValues{}};
        for (std::int32_t i = 0; i < c.fAttackHostShips; ++i) {
            world.mAddAttackHostShip();
        }
        for (std::int32_t i = 0; i < c.fDefendHostShips; ++i) {
            world.mAddDefendHostShip();
        }
        // The same entry serves twice: it holds the credit before mChargeHostShip and what is left
        // of it afterwards.
        world.mSetCharge(4, c.fCredit);
        tTestShip flagship(4, c.fHullClass);
        world.mChargeHostShip(flagship);
        EXPECT_EQ(world.mGetCharge(4), c.fCharge)
            << "credit " << c.fCredit << ", hull class " << c.fHullClass;
        // The call marks the battle rated in every case, even where the charge drops to 0; the
        // rating does not depend on credit left over or on host ships.
        EXPECT_TRUE(world.mIsRated());
    }
}

TEST(FrontWorld, ASmallHostShipKeepsTheBattleUnrated)
{
    tWorldConditions world{tFrontValues{}};
    // The flag has to be set before the charge, since mChargeHostShip is the call that would
    // otherwise mark the battle rated.
    world.mSetSmallHostShip(true);
    tTestShip flagship(0, 12);
    world.mChargeHostShip(flagship);
    EXPECT_FALSE(world.mIsRated());
}

TEST(FrontWorld, RatedBattleNeedsTheChargeEqualHostShipsAndEqualShipCounts)
{
    // Each refused case breaks one condition. Equal counts are not enough for host ships, as 0
    // against 0 is refused, but they are for ordinary ships: the last case is rated with 0 against
    // 0.
    const struct {
        bool fCharged;
        std::int32_t fAttackHost, fDefendHost, fAttackShips, fDefendShips;
        bool fRated;
    } cases[] = {
        {true, 1, 1, 3, 3, true},  {false, 1, 1, 3, 3, false}, {true, 0, 0, 3, 3, false},
        {true, 2, 1, 3, 3, false}, {true, 1, 1, 4, 3, false},  {true, 2, 2, 0, 0, true},
    };
    for (const auto& c : cases) {
        tWorldConditions world{tFrontValues{}};
        // Sets the mark directly, so the case does not depend on a flagship, its credit or its
        // hull class.
        world.mSetRated(c.fCharged);
        for (std::int32_t i = 0; i < c.fAttackHost; ++i) {
            world.mAddAttackHostShip();
        }
        for (std::int32_t i = 0; i < c.fDefendHost; ++i) {
            world.mAddDefendHostShip();
        }
        for (std::int32_t i = 0; i < c.fAttackShips; ++i) {
            world.mAddAttackShip();
        }
        for (std::int32_t i = 0; i < c.fDefendShips; ++i) {
            world.mAddDefendShip();
        }
        EXPECT_EQ(world.mIsRatedBattle(), c.fRated)
            << c.fCharged << " " << c.fAttackHost << "/" << c.fDefendHost << " " << c.fAttackShips << "/"
            << c.fDefendShips;
    }
}

TEST(FrontWorld, TablesOutsideTheirSevenEntriesReadZeroAndTakeNothing)
{
    tWorldConditions world{tFrontValues{}};
    // Just below the table, just past its end and far past it. The write comes first, so a value
    // stored out of range would show up in the read.
    for (std::int32_t index : {-1, 7, 1000}) {
        world.mSetPoints(index, 5);
        world.mSetCharge(index, 5);
        EXPECT_EQ(world.mGetPoints(index), 0);
        EXPECT_EQ(world.mGetCharge(index), 0);
    }
    // Index 6 is the last entry and must still take a value, which pins the limit from the inside.
    world.mSetPoints(6, 5);
    EXPECT_EQ(world.mGetPoints(6), 5);
}

TEST(FrontWorld, AMissionRebuiltForANewBattleHoldsAFreshWorldObject)
{
    gScriptInterface.mCreateScript();
    // An assertion that ends the test, because the next lines dereference the pointer.
    ASSERT_NE(FrontBattle(), nullptr);
    {
        // The reference lives in its own block because the world it names goes away with the old
        // mission at the next mCreateScript; it must not be used after that.
        tWorldConditions& first = FrontBattle()->mWorld();
        first.mAddAttackTeam();
        first.mAddDefendShip();
        first.mAddAttackHostShip();
        first.mSetInstallationLost(true);
        first.mSetRated(true);
        first.mSetSmallHostShip(true);
        first.mSetPoints(1, 500);
        first.mSetCharge(0, 30);
        // mOnceDone changes what it reports: the first call returns false and every later one here
        // true. Calling it twice uses up the first battle's turn, so the check after the rebuild
        // means something.
        EXPECT_FALSE(first.mOnceDone());
        EXPECT_TRUE(first.mOnceDone());
        // The variant is read through a free function, not through the world object, so its reset
        // is checked separately at the end.
        SetMissionVariant(5);
    }
    // Operation 0 of the next battle: the old mission goes with its world object.
    gScriptInterface.mCreateScript();
    ASSERT_NE(FrontBattle(), nullptr);
    // Fetched anew from the rebuilt mission, as the earlier reference no longer names a living
    // object.
    tWorldConditions& world = FrontBattle()->mWorld();
    // A new battle requests its once-per-battle objective again.
    EXPECT_FALSE(world.mOnceDone());
    EXPECT_TRUE(world.mOnceDone());
    EXPECT_FALSE(world.mIsInstallationLost());
    EXPECT_FALSE(world.mIsRated());
    EXPECT_FALSE(world.mHasSmallHostShip());
    EXPECT_EQ(world.mGetPoints(1), 0);
    EXPECT_EQ(world.mGetCharge(0), 0);
    EXPECT_EQ(world.mGetAttackTeamsCreated(), 0);
    EXPECT_EQ(world.mGetDefendShipsCreated(), 0);
    EXPECT_EQ(world.mGetAttackHostShips(), 0);
    EXPECT_EQ(GetMissionVariant(), 0) << "no set-up has chosen this battle's variant yet";
}

TEST(FrontLayouts, SidesAndClassesOfBothLayouts)
{
    const struct {
        const tFrontLayout& fLayout;
        // Indexed by role, with the team number as the value. In kFrontLayout the second role is
        // team 2 and the fourth is team 1, so role and team must not be used for each other; in
        // kSquadronLayout they happen to be equal.
        std::int32_t fTeams[kRoleCount];  // by role
    } layouts[] = {{kFrontLayout, {0, 2, 3, 1, 4, 5}}, {kSquadronLayout, {0, 1, 2, 3, 4, 5}}};
    for (const auto& l : layouts) {
        for (std::int32_t role = 0; role < kRoleCount; ++role) {
            const std::int32_t team = l.fLayout.mTeamOf(static_cast<eFrontRole>(role));
            EXPECT_EQ(team, l.fTeams[role]);
            // This relies on the order of eFrontRole: the defend roles come before kRoleAttack and
            // the attack roles from it onward.
            EXPECT_EQ(l.fLayout.mIsAttackSide(team), role >= kRoleAttack);
            EXPECT_EQ(l.fLayout.mIsDefendSide(team), role < kRoleAttack);
        }
        // Team 6 has no role in either layout and so belongs to neither side; "not attack" must
        // not be read as "defend".
        EXPECT_FALSE(l.fLayout.mIsAttackSide(6) || l.fLayout.mIsDefendSide(6));
    }
}

// A new battle's mission (operation 0), first of all.
struct tNewBattle {
    // Builds the mission in the constructor, so a fixture holding this as its first member has a
    // fresh world before its other members exist.
    tNewBattle() { gScriptInterface.mCreateScript(); }
    tWorldConditions& mWorld() const { return FrontBattle()->mWorld(); }
};

// A defend team of index 0 with its victory condition and state, in a new battle's mission.
struct tVictoryFixture {
    tVictoryFixture()
    {
        // The team is initialised first, then the state is added, and only then made current by
        // its type; mChangeState is given no object, so the state must have been added before.
        fTeam.mInit(0, 0, true, 1);
        fVictory.mAddVictoryState(fState);
        fVictory.mChangeState<tBaseVictoryState>();
    }

    // Members are built in the order declared, so the new mission comes first, and fVictory can
    // take the address of fTeam, which stands above it. Keep this order.
    tNewBattle fBattle;
    tDefendTeam fTeam;
    tBaseVictory fVictory{&fTeam};
    // Initialised before the constructor's body runs, which is why the body can already hand it to
    // fVictory. The five numbers are the values of levels 0 to 4; the 1000 of level 1 is what the
    // rating bonus is worked out from.
    tBaseVictoryState* fState = new tBaseVictoryState(4000, 1000, 150, 0, -150);
};

TEST(FrontVictory, TheBonusHoldsTheTeamsPointsOnceAndReadingTheResultChangesNothing)
{
    tVictoryFixture fixture;
    fixture.fBattle.mWorld().mSetPoints(0, 500);
    fixture.fState->mAddBonus(120);
    // Three reads must all give 500 + 120 = 620. If reading added the points to the stored bonus,
    // the second read would give 1120.
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(fixture.fVictory.mGetResult(0), 1);
        EXPECT_EQ(fixture.fVictory.mGetBonus(), 620) << "read " << read;
    }
    // The total is worked out afresh on each read, so lowering the points takes the earlier 500
    // out again and leaves the 120 of mAddBonus.
    fixture.fBattle.mWorld().mSetPoints(0, -40);  // negative points add nothing
    EXPECT_EQ(fixture.fVictory.mGetBonus(), 120);
}

TEST(FrontVictory, RatingBonusIsTwiceLevelOneOverTheDefendShipsAndZeroWithoutAny)
{
    tVictoryFixture fixture;
    EXPECT_EQ(fixture.fBattle.mWorld().mGetDefendShipsCreated(), 0) << "a new battle has no ship yet";
    // With no defend ship the divisor would be 0, so this case has to be answered before the
    // division.
    EXPECT_EQ(fixture.fState->mRatingBonus(), 0);
    for (std::int32_t ships = 1; ships <= 3; ++ships) {
        fixture.fBattle.mWorld().mAddDefendShip();
        // Level 1 is worth 1000, so the bonus is 2000, 1000 and then 666 as ships are added, the
        // last cut to a whole number.
        EXPECT_EQ(fixture.fState->mRatingBonus(), 2000 / ships) << ships << " defend ships";
    }
}

}  // namespace
