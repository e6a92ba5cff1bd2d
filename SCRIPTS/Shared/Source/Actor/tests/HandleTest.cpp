// Handles to actors and states: each reads its object while it exists and none once any of the
// framework's ways of deleting it has run (a destroyed ship removed by its team, a team slot the
// host fills again, the mission rebuilt), and the deletion frees the registry slot on the way.
// A small mission of this file supplies the data the framework reads.
#include "Actor/ActorRegistry.h"
#include "Actor/Handle.h"
#include "Actor/State.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/ScriptInterface.h"
#include "Network/NetMsgClass.h"
#include "Script/Script.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// ---- Mission data of this test program ------------------------------------------------------------

const char* const kMissionTexts[] = {"Handles"};
const std::int32_t kMissionTextCount = 1;
const std::int32_t kMapVariantCount = 1;
const char* const kMapVariantNames[] = {"Small"};
const char* const kMapTextLines[] = {
    "Handles", "// Handles Small", " +____1_+", " |..G...|", " +------+", "  123456", "///", "///", nullptr,
};

namespace {

class tHandleMission : public tScript {
public:
    std::int32_t mChooseMapVariant(const tMissionSetup& /*setup*/) override { return 1; }
    void mOnShipAdded(tShipInfo* /*ship*/) override {}
    void mFillMissionSpec(tMissionSpec& /*spec*/) override {}
};

// A ship that spends its life in one state.
class tWatchShipState final : public tChildActorState<tShipInfo> {
    MISSION_STATE(tWatchShipState)
};
class tWatchShip final : public tShipInfo {
public:
    void mOnRegistered() override
    {
        mAddNewState<tWatchShipState>();
        mChangeState<tWatchShipState>();
    }
};

// A second state of the watched ship that counts the timers it is handed.
class tTimedShipState final : public tChildActorState<tShipInfo> {
    MISSION_STATE(tTimedShipState)
public:
    void mOnTimer(std::int32_t timerID) override { fTimers.push_back(timerID); }
    std::vector<std::int32_t> fTimers;
};

class tWatchVictoryState final : public tVictoryState {
    MISSION_STATE(tWatchVictoryState)
public:
    tWatchVictoryState() : tVictoryState(10, 5, 0, -5, -10, 0) {}
    std::int32_t mGetResult(std::int32_t /*team*/) override { return 2; }
};
class tWatchVictory final : public tVictoryCondition {
public:
    using tVictoryCondition::tVictoryCondition;
    void mOnRegistered() override
    {
        auto* state = new tWatchVictoryState;
        if (!mAddVictoryState(state)) {
            delete state;
            return;
        }
        mChangeState<tWatchVictoryState>();
    }
};

}  // namespace

tScript* CreateMissionScript()
{
    return new tHandleMission;
}

namespace {

void MISSION_CALLBACK mIgnore(tShipSystemsInfo* /*message*/)
{
}

// Team 0 with two ships (the first in a state of its own) and a victory condition with its state,
// all registered as the start registers them.
class Handles : public testing::Test {
public:
    void SetUp() override
    {
        gScriptInterface.mSetSendMsg(&mIgnore);
        gScriptInterface.mCreateScript();
        fRoster = gScriptInterface.mGetRoster();
        ASSERT_NE(fRoster, nullptr);
        tTeamInfo* team = fRoster->mCreateTeam(0, 0, 1, true, &typeid(tTeamInfo));
        ASSERT_NE(team, nullptr);
        for (std::int32_t id : {101, 102}) {
            tShipInfo* ship = id == 101 ? new tWatchShip : new tShipInfo;
            ship->mInit(0, 1, id, kNoStartSlot, id, "ship", 0, 0, -1, -1, 0);
            ship->mSetHostID(id);
            team->mFileShip(ship);
        }
        auto* victory = new tWatchVictory(team);
        team->mSetVictory(victory);
        fActorsBefore = tActorRegistry::mCountActors();
        team->mStart();
        tActorRegistry::mRegister(victory);

        fTeam = team;
        fShip = team->mFindShipByHostID(101);
        fOtherShip = team->mFindShipByHostID(102);
        fShipState = fShip.mGet()->mGetCurrentState();
        fVictory = victory;
        fVictoryState = victory->mGetVictoryState();
    }
    // The next SetUp rebuilds the mission, which deletes this one.
    void TearDown() override {}

    std::int32_t mDestroy(std::int32_t hostID)
    {
        tShipSystemsInfo event(kEvShipDestroyed);
        event.fShip = hostID;
        event.fTeam = 0;
        return gScriptInterface.mHandleEvent(&event);
    }

    tTeamRoster* fRoster = nullptr;
    std::int32_t fActorsBefore = 0;
    tHandle<tTeamInfo> fTeam;
    tHandle<tShipInfo> fShip;
    tHandle<tShipInfo> fOtherShip;
    tHandle<tState> fShipState;
    tHandle<tVictoryCondition> fVictory;
    tHandle<tVictoryState> fVictoryState;
};

TEST_F(Handles, EachDeletionPathEndsTheHandlesOfWhatItDeletes)
{
    struct tCase {
        const char* fWhat;
        std::function<void(Handles&)> fDelete;
        bool fShipGone, fOtherShipGone, fTeamGone, fVictoryGone;
    };
    const tCase cases[] = {
        {"a destroyed ship, removed by its team after its event",
         [](Handles& t) { EXPECT_EQ(t.mDestroy(101), 1); }, true, false, false, false},
        {"the team's slot filled again by the host",
         [](Handles& t) { t.fRoster->mCreateTeam(0, 0, 1, true, &typeid(tTeamInfo)); }, true, true, true,
         true},
        {"the mission rebuilt (interface operation 0)", [](Handles&) { gScriptInterface.mCreateScript(); },
         true, true, true, true},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.fWhat);
        TearDown();
        SetUp();
        ASSERT_TRUE(fShip && fOtherShip && fTeam && fVictory && fShipState && fVictoryState);
        c.fDelete(*this);
        EXPECT_EQ(!fShip, c.fShipGone);
        EXPECT_EQ(!fShipState, c.fShipGone) << "a state goes with its actor";
        EXPECT_EQ(!fOtherShip, c.fOtherShipGone);
        EXPECT_EQ(!fTeam, c.fTeamGone);
        EXPECT_EQ(!fVictory, c.fVictoryGone);
        EXPECT_EQ(!fVictoryState, c.fVictoryGone);
    }
}

TEST_F(Handles, ADeletedActorLeavesItsRegistrySlot)
{
    // The mission is not started here: team, two ships and the victory condition hold slots.
    ASSERT_EQ(tActorRegistry::mCountActors(), fActorsBefore + 4);
    const std::int32_t slot = fShip.mGet()->mGetActorID();
    ASSERT_EQ(tActorRegistry::mGetActor(slot), fShip.mGet());
    mDestroy(101);
    EXPECT_EQ(tActorRegistry::mGetActor(slot), nullptr);
    EXPECT_EQ(tActorRegistry::mCountActors(), fActorsBefore + 3);
    fRoster->mCreateTeam(0, 0, 1, true, &typeid(tTeamInfo));
    EXPECT_EQ(tActorRegistry::mCountActors(), fActorsBefore) << "the old team took its ship and victory";
}

TEST_F(Handles, ANewObjectNeverAnswersForAGoneOne)
{
    // Whatever the allocator does with the freed memory, the old handle stays none.
    mDestroy(101);
    std::vector<std::unique_ptr<tShipInfo>> fresh;
    for (int i = 0; i < 16; ++i) {
        fresh.push_back(std::make_unique<tShipInfo>());
        EXPECT_EQ(fShip.mGet(), nullptr);
        EXPECT_FALSE(fShip.mRefersTo(fresh.back().get()));
    }
}

// A timer belongs to the state that asked for it: once its actor has changed state, a timer that
// names the state it left does nothing; one that names the current state, or none (-1), is handled.
TEST_F(Handles, ATimerForAStateThatWasLeftDoesNothing)
{
    tShipInfo* ship = fShip.mGet();
    ASSERT_NE(ship, nullptr);
    auto* timed = ship->mAddNewState<tTimedShipState>();
    ASSERT_NE(timed, nullptr);
    const std::int32_t left = fShipState.mGet()->mGetIndex();
    ship->mChangeState<tTimedShipState>();
    ASSERT_NE(timed->mGetIndex(), left);
    for (std::int32_t state : {left, timed->mGetIndex(), -1}) {
        tShipSystemsInfo event(kEvTimer);
        event.fShip = -1;
        event.fTeam = 20;
        event.fA[0] = ship->mGetActorID();
        event.fA[1] = state;
        event.fA[2] = 40 + state;
        gScriptInterface.mHandleEvent(&event);
    }
    EXPECT_EQ(timed->fTimers, (std::vector<std::int32_t>{40 + timed->mGetIndex(), 39}));
}

TEST_F(Handles, CopiesEmptyHandlesAndReset)
{
    const tHandle<tShipInfo> copy = fOtherShip;
    tHandle<tShipInfo> reset = fOtherShip;
    reset.mReset();
    const tHandle<tShipInfo> none;
    const tHandle<tShipInfo> ofNull(nullptr);
    EXPECT_TRUE(copy.mRefersTo(fOtherShip.mGet()));
    EXPECT_FALSE(copy.mRefersTo(fShip.mGet()));
    EXPECT_FALSE(copy.mRefersTo(nullptr));
    EXPECT_EQ(reset.mGet(), nullptr);
    EXPECT_EQ(none.mGet(), nullptr);
    EXPECT_EQ(ofNull.mGet(), nullptr);
    EXPECT_TRUE(fOtherShip) << "resetting a copy leaves the original";
    fRoster->mCreateTeam(0, 0, 1, true, &typeid(tTeamInfo));
    EXPECT_EQ(copy.mGet(), nullptr) << "every copy sees the object go";
}

}  // namespace
