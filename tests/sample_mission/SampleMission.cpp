// A test-only mission plug-in that exercises the framework through the headless host: teams and
// ships of its own classes, states that arm and cancel timers, and a trace of what every actor sees
// (shown as texts to team 99, which no real team uses).
#include "Actor/ActorRegistry.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/MissionSetup.h"
#include "Interface/ScriptInterface.h"
#include "Script/Script.h"
#include "Ship/ShipInfo.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

#include <string>
#include <vector>

// ---- Mission data -------------------------------------------------------------------------------

const char* const kMissionTexts[] = {
    "Sample Mission",                      // 0
    "A mission that exercises the framework.", // 1
    "Player Team",                         // 2
    "Enemy Team",                          // 3
    "Hold the line",                       // 4
    "Team two, race zero",                 // 5
};
const std::int32_t kMissionTextCount = sizeof kMissionTexts / sizeof kMissionTexts[0];

const std::int32_t kMapVariantCount = 4;
const char* const kMapVariantNames[] = {"Alpha Map", "Bravo Map", "Charlie Map", "Delta Map"};

const char* const kMapTextLines[] = {
    "SampleMission",
    "// SampleMission Alpha Map",
    " +____1_+",
    " |G....h|",
    " |......|",
    " +------+",
    "  123456",
    "///",
    "// SampleMission Bravo Map",
    " +____1_+",
    " |......|",
    " |....G.|",
    " |.....H|",
    " +------+",
    "  123456",
    "///",
    "// SampleMission Charlie Map",
    " +____1_+",
    " |..1...|",
    " +------+",
    "  123456",
    "///",
    "// SampleMission Delta Map",
    " +____1_+",
    " |.....K|",
    " +------+",
    "  123456",
    "///",
    "///",
    nullptr,
};

namespace {

constexpr std::int32_t kTraceTeam = 99;

// Test modes chosen by the set-up record's year field (which the framework does not read).
enum eSampleMode : std::int32_t {
    kModeNormal = 0,
    kModeAnswerZero = 1,     // the mission answers variant 0 (1-based): out of range
    kModeAnswerHigh = 2,     // the mission answers variant 99
    kModeRollVariant = 3,    // the mission rolls Random(1, 4) for its answer
    kModeFillTables = 4,     // at the start the mission fills its state table and the registry
};
std::int32_t gMode = kModeNormal;

void mTrace(const std::string& text)
{
    gScriptInterface.mShowText(kTraceTeam, text.c_str(), 0, 0);
}

std::string mWho(const tActor* actor);

// A state that traces every event it sees; derived states add their own behaviour.
class tTraceState : public tState {
    MISSION_STATE(tTraceState)
public:
    void mOnEnter() override { mTrace(mWho(fOwner) + " enter " + mGetName()); }
    void mOnExit() override { mTrace(mWho(fOwner) + " exit " + mGetName()); }
    void mOnStateChanged(tActor* actor, tState* state, std::int32_t entered) override
    {
        mTrace(mWho(fOwner) + " saw " + mWho(actor) + (entered ? " entered " : " left ") +
               (state ? state->mGetName() : "none"));
    }
    void mOnTimer(std::int32_t timerID) override
    {
        mTrace(mWho(fOwner) + " timer " + std::to_string(timerID) + " in " + mGetName());
    }
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnTeamCreated(tTeamInfo* team) override
    {
        mTrace(mWho(fOwner) + " team created " + (team ? std::to_string(team->mGetIndex()) : "none"));
    }
    void mOnTeamLeft(std::int32_t a0, std::int32_t a1) override
    {
        mTrace(mWho(fOwner) + " team left " + std::to_string(a0) + " " + std::to_string(a1));
    }
    void mOnAuthorityGranted() override { mTrace(mWho(fOwner) + " authority"); }
    void mOnCode8000() override { mTrace(mWho(fOwner) + " code8000"); }
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override
    {
        mTrace(mWho(fOwner) + " damaged " + mWho(ship) + " by " + mWho(attacker) + " kind " + std::to_string(kind));
    }
    void mOnStoresReport(tShipInfo* ship, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override
    {
        mTrace(mWho(fOwner) + " stores " + mWho(ship));
    }
    void mOnStoresReport2(tShipInfo* ship, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override
    {
        mTrace(mWho(fOwner) + " stores2 " + mWho(ship));
    }
};

// ---- Ships --------------------------------------------------------------------------------------

class tSampleShip : public tShipInfo {
public:
    void mOnRegistered() override
    {
        mAddNewState<tTraceState>();
        mChangeState<tTraceState>();
    }
    void mOnStart() override { mTrace(mWho(this) + " start"); }
};

// ---- Teams --------------------------------------------------------------------------------------

// Arms timers 1 (5 s) and 2 (20 s); timer 1 moves the team to tAlertState.
class tWaitingState : public tTraceState {
    MISSION_STATE(tWaitingState)
public:
    void mOnEnter() override
    {
        tTraceState::mOnEnter();
        mRequestTimer(kTimerKindDefault, 1, 5.0f);
        mRequestTimer(kTimerKindDefault, 2, 20.0f);
    }
    void mOnTimer(std::int32_t timerID) override;
};

// Arms timer 3 (5 s).
class tAlertState : public tTraceState {
    MISSION_STATE(tAlertState)
public:
    void mOnEnter() override
    {
        tTraceState::mOnEnter();
        mRequestTimer(kTimerKindDefault, 3, 5.0f);
    }
};

void tWaitingState::mOnTimer(std::int32_t timerID)
{
    tTraceState::mOnTimer(timerID);
    if (timerID == 1) {
        fOwner->mChangeState<tAlertState>();
    }
}

// The ship with this custom identifier survives its destruction: its team clears the event's code.
constexpr std::int32_t kImmortalCustomID = 77;

class tSampleTeam : public tTeamInfo {
public:
    void mOnRegistered() override
    {
        mAddNewState<tWaitingState>();
        mAddNewState<tAlertState>();
        mChangeState<tWaitingState>();
    }
    void mCreateShips() override
    {
        // Two ships per team, filed as the ship-creation code would file them; the host confirms
        // them by their script identifiers.
        for (std::int32_t k = 0; k < 2; ++k) {
            auto* ship = new tSampleShip;
            ship->mInit(fTeamIndex, fRace, fNextScriptID++, kNoStartSlot, fTeamIndex == 1 && k == 1 ? kImmortalCustomID : k,
                        "sample", 0, 0, -1, -1, k == 0 ? kShipFlagRemoveWhenDisengaged : 0);
            mFileShip(ship);
        }
    }
    void mOnEvent(tShipInfo* ship, tScriptEvent& event) override
    {
        tTeamInfo::mOnEvent(ship, event);
        if (event.fCode == kEvShipDestroyed && ship && ship->mGetCustomID() == kImmortalCustomID) {
            event.fCode = 0;
        }
    }
};

// ---- Mission ------------------------------------------------------------------------------------

// kEvCode8000 makes team 0 file one more ship (script identifier 50), which the host then confirms
// after the start.
class tMissionState : public tTraceState {
    MISSION_STATE(tMissionState)
public:
    void mOnCode8000() override
    {
        tTraceState::mOnCode8000();
        if (tTeamInfo* team = fRoster->mGetTeam(0)) {
            auto* ship = new tSampleShip;
            ship->mInit(0, team->mGetRace(), 50, kNoStartSlot, -1, "late", 0, 0, -1, -1, 0);
            team->mFileShip(ship);
        }
    }
};

class tSampleMission : public tScript {
public:
    // The registry deletes nothing at unload: the actors this mission registered itself go here.
    ~tSampleMission() override
    {
        for (tActor* extra : fExtraActors) {
            tActorRegistry::mUnregisterActor(extra);
        }
    }

    std::int32_t mChooseMapVariant(const tMissionSetup& setup) override
    {
        gMode = setup.fSetupYear;
        switch (gMode) {
        case kModeAnswerZero: return 0;
        case kModeAnswerHigh: return 99;
        case kModeRollVariant: return fRoster->mRandom(1, 4);
        default: return 2;
        }
    }
    void mOnShipAdded(tShipInfo* ship) override { mTrace("mission ship added " + mWho(ship)); }
    void mFillMissionSpec(tMissionSpec& spec) override
    {
        spec.fMissionName = kMissionTexts[0];
        spec.fBriefing = kMissionTexts[1];
        spec.fRaceMask = kRaceMask;
        spec.fRaceMask2 = 0x0F;   // the second race comes from races 0 to 3
        spec.fSpecValue = 0x1F5;
        spec.fSpecFlags = 0x120;
        tTeamSpec team("", 0, 0.0f, false, 0, 0.0f, tStrength(), 0, 0, -1, -1, "", nullptr, 0);
        mMakeTeamSpec(team, kMissionTexts[2], 0, 1.0f, true, 1, 0.0f, 0xFFFF, 0x60000, typeid(tSampleTeam), -1,
                      kMissionTexts[4]);
        spec.mAddTeamSpec(team);
        mMakeTeamSpec(team, kMissionTexts[3], 1, 1.0f, true, 1, 0.0f, 0xFFFF, 0x20000, typeid(tSampleTeam), -1,
                      kMissionTexts[4]);
        spec.mAddTeamSpec(team);
        mMakeTeamSpec(team, "Third Team", 2, 1.0f, false, 0, 0.0f, 0xFFFF, 0x20000, typeid(tSampleTeam), -1, "");
        spec.mAddTeamSpec(team);
    }
    void mFillCatalogue(tMapCatalogue& catalogue) override { catalogue.fCatalogueValues['G'] = 16; }
    tLocationMask mGetLocationMask(std::int32_t variant) override
    {
        return variant == 1 ? tLocationMask(0x3F, 0xFFF, 0x1F) : tScript::mGetLocationMask(variant);
    }
    void mFillNameIndex() override
    {
        fRaceTextIndex[2][0] = 5;
        fRaceTextIndex[3][1] = 500;   // beyond the text table: loads nothing
    }
    void mFillStrengths() override
    {
        for (std::int32_t k = 0; k < 3; ++k) {
            mAddStrength(0, 0, 12, 0, 0x7FFF);
        }
        mAddStrength(1, 2, 9, 0.5f, 1.25f);
        mAddStrength(25, 0, 12, 0, 0x7FFF);   // no such team: ignored
    }
    void mSetMapVariant(std::int32_t variant) override
    {
        mTrace("mission map variant " + std::to_string(variant));
        std::int32_t column = 0;
        std::int32_t row = 0;
        gScriptInterface.mFindMapChar('G', column, row);
        mTrace("mission finds G at " + std::to_string(column) + "," + std::to_string(row));
    }
    void mOnRegistered() override
    {
        mAddNewState<tMissionState>();
        mChangeState<tMissionState>();
        if (gMode == kModeFillTables) {
            std::int32_t added = 1;
            while (mAddNewState<tTraceState>()) {
                ++added;
            }
            mTrace("mission states " + std::to_string(mGetStateCount()) + " of " + std::to_string(added + 1));
            mChangeState<tTraceState>();   // the last state added under that name
            mTrace("mission in state " + std::to_string(mGetCurrentState()->mGetIndex()));
            std::int32_t registered = 0;
            for (;;) {
                auto* extra = new tSampleShip;
                if (tActorRegistry::mRegister(extra) < 0) {
                    delete extra;
                    break;
                }
                fExtraActors.push_back(extra);
                ++registered;
            }
            mTrace("mission registered " + std::to_string(registered) + " more, then -1");
        }
    }

private:
    std::vector<tActor*> fExtraActors;
};

std::string mWho(const tActor* actor)
{
    if (!actor) {
        return "none";
    }
    if (auto* ship = dynamic_cast<const tShipInfo*>(actor)) {
        return "ship" + std::to_string(ship->mGetHostID()) + "@" + std::to_string(actor->mGetActorID());
    }
    if (auto* team = dynamic_cast<const tTeamInfo*>(actor)) {
        return "team" + std::to_string(team->mGetIndex()) + "@" + std::to_string(actor->mGetActorID());
    }
    return "mission@" + std::to_string(actor->mGetActorID());
}

void tTraceState::mOnShipDestroyed(tShipInfo* ship)
{
    // Whether the ship's team still holds it while this actor sees the event.
    tTeamInfo* team = fRoster && ship ? fRoster->mGetTeam(ship->mGetStartTeam()) : nullptr;
    const bool held = team && team->mFindShipByHostID(ship->mGetHostID()) == ship;
    mTrace(mWho(fOwner) + " destroyed " + mWho(ship) + (held ? " held" : " gone"));
}

void tTraceState::mOnShipCaptured(tShipInfo* ship)
{
    mTrace(mWho(fOwner) + " captured " + mWho(ship) + " owner " + (ship ? std::to_string(ship->mGetOwnerTeam()) : "?"));
}

REGISTER_CLASS_ALLOCATOR(tSampleTeam);
REGISTER_CLASS_ALLOCATOR(tSampleShip);

} // namespace

tScript* CreateMissionScript()
{
    return new tSampleMission;
}
