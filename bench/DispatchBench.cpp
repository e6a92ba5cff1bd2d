// Dispatch of one kEvShipDestroyed through a full registry of 64 actors (the mission, two teams
// and 61 ships), against a bare loop of 64 virtual calls doing what the actors' states do: filter
// the event by the ship's team. The event removes its ship, so each iteration files and registers
// a fresh one first, outside the measured time: a plain ship without states, as the host supplies
// them, so that filing it sends no state-change notices through the registry before each dispatch.
#include "Bench.h"

#include "Actor/ActorRegistry.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/ScriptInterface.h"
#include "Network/NetMsgClass.h"
#include "Script/Script.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

// ---- The benchmark's own mission: nothing but actors in one state each --------------------------

const char* const kMissionTexts[] = {"Dispatch Benchmark"};
const std::int32_t kMissionTextCount = 1;
const std::int32_t kMapVariantCount = 0;
const char* const kMapVariantNames[] = {nullptr};
const char* const kMapTextLines[] = {"DispatchBenchmark", nullptr};

namespace {

constexpr std::int32_t kTeams = 2;
constexpr std::int32_t kVictimTeam = 1;
// The mission, the teams and the ships that stay: one slot is left for the ship each event removes.
constexpr std::int32_t kStayingShips = tActorRegistry::kMaxActors - 1 - kTeams - 1;

// Counts the losses of one team, as a mission state reacting to a destroyed ship does.
class tLossState : public tState {
    MISSION_STATE(tLossState)
public:
    explicit tLossState(std::int32_t team) : fTeam(team) {}
    void mOnShipDestroyed(tShipInfo* ship) override
    {
        if (ship && ship->mGetOwnerTeam() == fTeam) {
            ++fLosses;
        }
    }
    std::int32_t fTeam;
    std::int64_t fLosses = 0;
};

class tBenchMission : public tScript {
public:
    std::int32_t mChooseMapVariant(const tMissionSetup&) override { return 1; }
    void mOnShipAdded(tShipInfo*) override {}
    void mFillMissionSpec(tMissionSpec&) override {}
    void mOnRegistered() override
    {
        mAddNewState<tLossState>(-1);
        mChangeState<tLossState>();
    }
};

class tBenchTeam : public tTeamInfo {
public:
    void mOnRegistered() override
    {
        mAddNewState<tLossState>(mGetIndex());
        mChangeState<tLossState>();
    }
};
REGISTER_CLASS_ALLOCATOR(tBenchTeam);

class tBenchShip : public tShipInfo {
public:
    void mOnRegistered() override
    {
        mAddNewState<tLossState>(mGetOwnerTeam());
        mChangeState<tLossState>();
    }
};

// The host's side: every message is taken and left alone, as a host that only listens would.
void MISSION_CALLBACK mIgnoreMessage(tShipSystemsInfo*)
{
}

// The mission with its teams and staying ships, started (every actor registered), built once.
class tDispatchFixture {
public:
    static tDispatchFixture& mInstance()
    {
        static tDispatchFixture fixture;
        return fixture;
    }

    // Files a fresh plain ship of the victim team and registers it into the last free slot.
    tShipInfo* mFreshShip()
    {
        tShipInfo* ship = new tShipInfo;
        mFile(ship, kVictimTeam);
        if (tActorRegistry::mRegister(ship) < 0) {
            std::fprintf(stderr, "dispatch benchmark: the registry has no free slot\n");
            std::abort();
        }
        return ship;
    }

    static tShipSystemsInfo mDestroyed(const tShipInfo* ship)
    {
        tShipSystemsInfo event(kEvShipDestroyed);
        event.fShip = ship->mGetHostID();
        event.fTeam = ship->mGetOwnerTeam();
        return event;
    }

private:
    tDispatchFixture()
    {
        gScriptInterface.mSetSendMsg(&mIgnoreMessage);
        gScriptInterface.mCreateScript();
        tScript* mission = gScriptInterface.mGetScript();
        tTeamRoster* roster = gScriptInterface.mGetRoster();
        for (std::int32_t team = 0; team < kTeams; ++team) {
            roster->mCreateTeam(team, team, 0, team == 0, &typeid(tBenchTeam));
        }
        for (std::int32_t i = 0; i < kStayingShips; ++i) {
            mFile(new tBenchShip, i % kTeams);
        }
        mission->mStartMission();
        if (tActorRegistry::mCountActors() != tActorRegistry::kMaxActors - 1) {
            std::fprintf(stderr, "dispatch benchmark: %d actors registered, expected %d\n",
                         tActorRegistry::mCountActors(), tActorRegistry::kMaxActors - 1);
            std::abort();
        }
    }

    void mFile(tShipInfo* ship, std::int32_t team)
    {
        ship->mInit(team, 0, fNextHostID, kNoStartSlot, 0, "", 0, 0, 0, 0, 0);
        ship->mSetHostID(fNextHostID++);
        ship->mSetStatus(kShipCreated, eSwitch::kOn);
        ship->mSetEventMask(kDefaultShipEventMask);
        gScriptInterface.mGetRoster()->mGetTeam(team)->mFileShip(ship);
    }

    std::int32_t fNextHostID = 101;
};

void BM_DispatchShipDestroyed(benchmark::State& state)
{
    tDispatchFixture& fixture = tDispatchFixture::mInstance();
    for (auto _ : state) {
        const tShipSystemsInfo event = tDispatchFixture::mDestroyed(fixture.mFreshShip());
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(tActorRegistry::mDispatch(event));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    // The event reached every actor and removed its ship: the registry is back to 63 actors.
    if (tActorRegistry::mCountActors() != tActorRegistry::kMaxActors - 1) {
        state.SkipWithError("the destroyed ship was not removed");
    }
}
BENCHMARK(BM_DispatchShipDestroyed)->UseManualTime()->Apply(nBench::mRepeated);

// What the manual timing of one dispatch adds to it: two clock reads.
void BM_ClockReadPair(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_ClockReadPair)->UseManualTime()->Apply(nBench::mRepeated);

// The baseline: 64 objects of two classes behind one virtual operation taking the same arguments as
// an actor's, each doing the state's filtering.
class tBareActor {
public:
    virtual ~tBareActor() = default;
    virtual void mOnEvent(tShipInfo* ship, tScriptEvent& event) = 0;
};

class tBareTeamActor : public tBareActor {
public:
    explicit tBareTeamActor(std::int32_t team) : fTeam(team) {}
    void mOnEvent(tShipInfo* ship, tScriptEvent& event) override
    {
        if (event.fCode == kEvShipDestroyed && ship && ship->mGetOwnerTeam() == fTeam) {
            ++fLosses;
        }
    }
    std::int32_t fTeam;
    std::int64_t fLosses = 0;
};

class tBareShipActor : public tBareTeamActor {
public:
    using tBareTeamActor::tBareTeamActor;
    void mOnEvent(tShipInfo* ship, tScriptEvent& event) override
    {
        if (event.fCode == kEvShipDestroyed && ship && ship->mGetOwnerTeam() == fTeam) {
            fLosses += 2;
        }
    }
};

void BM_BareVirtualCalls64(benchmark::State& state)
{
    std::vector<std::unique_ptr<tBareActor>> actors;
    for (std::int32_t i = 0; i < tActorRegistry::kMaxActors; ++i) {
        if (i % 2) {
            actors.push_back(std::make_unique<tBareShipActor>(i % kTeams));
        } else {
            actors.push_back(std::make_unique<tBareTeamActor>(i % kTeams));
        }
    }
    tBenchShip ship;
    ship.mInit(kVictimTeam, 0, 1, kNoStartSlot, 0, "", 0, 0, 0, 0, 0);
    tScriptEvent event;
    event.fCode = kEvShipDestroyed;
    for (auto _ : state) {
        tShipInfo* target = &ship;
        benchmark::DoNotOptimize(target);
        for (const std::unique_ptr<tBareActor>& actor : actors) {
            actor->mOnEvent(target, event);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareVirtualCalls64)->Apply(nBench::mRepeated);

}  // namespace

tScript* CreateMissionScript()
{
    return new tBenchMission;
}
