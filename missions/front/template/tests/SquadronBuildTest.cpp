// The squadron builds' world object and victory state: teams in play and captured losses, what a
// new battle's mission starts with, the two flagship charges, the levels, and the capture bonus.
#include "SquadronMission.h"
#include "SquadronRules.h"
#include "SquadronVictory.h"
#include "SquadronWorld.h"

#include "FrontTeams.h"

#include "Interface/ScriptInterface.h"
#include "Script/Script.h"
#include "Ship/ShipInfo.h"

#include <gtest/gtest.h>

#include <new>

namespace {

const tFrontMissionData kTestMission = {};

}  // namespace

// The mission of this program's battles (operation 0 builds it): a squadron action on the
// fixture's texts and maps.
tScript* CreateMissionScript()
{
    return new (std::nothrow)
        tSquadronMission(kTestMission, SquadronActionValues(), eSquadronBuild::kSquadronAction);
}

namespace {

class tTestShip : public tShipInfo {
public:
    tTestShip(std::int32_t owner, std::int32_t hullClass)
    {
        mSetOwnerTeam(owner);
        mSetHullClass(hullClass);
    }
};

void mAddHostShips(tWorldConditions& world, std::int32_t attack, std::int32_t defend)
{
    for (std::int32_t i = 0; i < attack; ++i) {
        world.mAddAttackHostShip();
    }
    for (std::int32_t i = 0; i < defend; ++i) {
        world.mAddDefendHostShip();
    }
}

TEST(SquadronWorld, ANewBattlesMissionHasNoTeamInPlayNoCaptureAndNoHostShip)
{
    gScriptInterface.mCreateScript();
    ASSERT_NE(SquadronBattleWorld(), nullptr);
    {
        tSquadronWorld& first = *SquadronBattleWorld();
        first.mAddTeam(true);
        first.mSetTeamInPlay(3, true);
        first.mMarkLostShipToCapture(4);
        mAddHostShips(first, 2, 1);
    }
    gScriptInterface.mCreateScript();
    ASSERT_NE(SquadronBattleWorld(), nullptr);
    tSquadronWorld& world = *SquadronBattleWorld();
    EXPECT_FALSE(world.mIsTeamInPlay(3));
    EXPECT_FALSE(world.mHasLostShipToCapture(4));
    EXPECT_EQ(world.mGetAttackHostShips(), 0);
    EXPECT_EQ(world.mGetDefendHostShips(), 0);
    EXPECT_EQ(world.mGetAttackTeamsCreated(), 0);
    // Teams 0 to 6 only; another index reads nothing and takes nothing.
    world.mSetTeamInPlay(7, true);
    world.mMarkLostShipToCapture(-1);
    EXPECT_FALSE(world.mIsTeamInPlay(7));
    EXPECT_FALSE(world.mHasLostShipToCapture(-1));
}

TEST(SquadronWorld, TheFleetActionChargesWhateverTheHostShipsTheSquadronActionOnlyWithBoth)
{
    const struct {
        eSquadronBuild fBuild;
        std::int32_t fCredit, fAttackHostShips, fDefendHostShips, fCharge;
    } cases[] = {
        {eSquadronBuild::kSquadronAction, 30, 1, 1, 18},  // 30 - 12 (hull class 6)
        {eSquadronBuild::kSquadronAction, 30, 0, 1, 0},
        {eSquadronBuild::kSquadronAction, 12, 1, 1, 0},  // equal to the cost
        {eSquadronBuild::kFleetAction, 30, 0, 1, 18},
        {eSquadronBuild::kFleetAction, 30, 0, 0, 18},
        {eSquadronBuild::kFleetAction, 12, 1, 1, 0},
    };
    for (const auto& c : cases) {
        tSquadronWorld world(SquadronActionValues(), c.fBuild);
        mAddHostShips(world, c.fAttackHostShips, c.fDefendHostShips);
        world.mSetCharge(2, c.fCredit);
        tTestShip flagship(2, 6);
        world.mChargeHostShip(flagship);
        EXPECT_EQ(world.mGetCharge(2), c.fCharge)
            << "credit " << c.fCredit << ", host ships " << c.fAttackHostShips << "/" << c.fDefendHostShips;
    }
}

// A new battle's mission (operation 0), first of all.
struct tNewBattle {
    tNewBattle() { gScriptInterface.mCreateScript(); }
    tSquadronWorld& mWorld() const { return *SquadronBattleWorld(); }
};

// A victory state of the squadron action's level values, in a new battle's mission.
struct tVictoryFixture {
    explicit tVictoryFixture(std::int32_t team)
    {
        fTeam.mInit(team, 0, true, 1);
        fVictory.mAddVictoryState(fState);
        fVictory.mChangeState<nSquadron::tBaseVictoryState>();
    }

    tNewBattle fBattle;
    tDefendTeam fTeam;
    nSquadron::tBaseVictory fVictory{&fTeam};
    nSquadron::tBaseVictoryState* fState =
        new nSquadron::tBaseVictoryState(FrontBattle()->mValues().fLevelValues);
};

TEST(SquadronVictory, LevelByPlayCapturedLossAndTheHostShipRatio)
{
    const struct {
        std::int32_t fTeam;
        bool fInPlay, fLostToCapture;
        std::int32_t fAttackHostShips, fDefendHostShips, fLevel;
    } cases[] = {
        {0, true, false, 2, 1, 0},   // defend side: attack / defend = 2
        {1, true, false, 1, 1, 1},   // ratio 1
        {2, true, false, 3, 2, 1},   // 3 / 2 = 1 in integers
        {0, true, false, 2, 0, 1},   // no defend host ship: ratio 0
        {3, true, false, 1, 2, 0},   // attack side: defend / attack = 2
        {5, true, false, 2, 1, 1},   // 1 / 2 = 0
        {0, true, true, 2, 1, 0},    // a team still in play keeps its level
        {4, false, false, 1, 2, 3},  // out of play
        {4, false, true, 1, 2, 4},   // out of play after a ship lost by capture
    };
    for (const auto& c : cases) {
        tVictoryFixture fixture(c.fTeam);
        tSquadronWorld& world = fixture.fBattle.mWorld();
        world.mSetTeamInPlay(c.fTeam, c.fInPlay);
        if (c.fLostToCapture) {
            world.mMarkLostShipToCapture(c.fTeam);
        }
        mAddHostShips(world, c.fAttackHostShips, c.fDefendHostShips);
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(fixture.fVictory.mGetResult(c.fTeam), c.fLevel)
                << "team " << c.fTeam << ", read " << read;
        }
        EXPECT_EQ(fixture.fVictory.mGetBonus(), 0);
    }
}

TEST(SquadronVictory, ACaptureAddsOneHundredTwentyToEachLevelOfTheCaptorOnly)
{
    tVictoryFixture fixture(1);
    tTestShip takenByOther(3, 5);
    fixture.fState->mOnShipCaptured(&takenByOther);
    tTestShip taken(1, 5);
    fixture.fState->mOnShipCaptured(&taken);
    fixture.fState->mOnShipCaptured(nullptr);
    const std::int32_t values[5] = {2920, 820, 270, 120, -30};
    for (std::int32_t level = 0; level < 5; ++level) {
        EXPECT_EQ(fixture.fVictory.mGetLevelValue(level), values[level]) << "level " << level;
    }
}

}  // namespace
