// A test-only mission plug-in that exercises the framework through the headless host: teams and
// ships of its own classes requested from the host, states that arm and cancel timers, a trace of
// what every actor sees (shown as texts to team 99, which no real team uses), and commands the host
// gives it through kEvCode8000 (a0 selects one, see eSampleCommand).
#include "Actor/ActorRegistry.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/MissionSetup.h"
#include "Interface/ScriptInterface.h"
#include "Script/Script.h"
#include "Ship/ShipInfo.h"
#include "Ship/ShipIterator.h"
#include "Ship/ShipRequest.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryCondition.h"

#include <string>
#include <vector>

// ---- Mission data -------------------------------------------------------------------------------

const char* const kMissionTexts[] = {
    "Sample Mission",                           // 0
    "A mission that exercises the framework.",  // 1
    "Player Team",                              // 2
    "Enemy Team",                               // 3
    "Hold the line",                            // 4
    "Team two, race zero",                      // 5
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
    kModeAnswerZero = 1,   // the mission answers variant 0 (1-based): out of range
    kModeAnswerHigh = 2,   // the mission answers variant 99
    kModeRollVariant = 3,  // the mission rolls Random(1, 4) for its answer
    kModeFillTables = 4,   // at the start the mission fills its state table and the registry
    kModeGroups = 5,       // before the start team 2 requests the ships of mRequestGroupScript
    kModeVictory = 6,      // every team gets a victory condition with the default rules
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
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override
    {
        mTrace(mWho(fOwner) + " hail chosen " + std::to_string(option) + " by " + mWho(ship) + " for " +
               mWho(other));
    }
    void mOnCode8000() override { mTrace(mWho(fOwner) + " code8000"); }
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override
    {
        mTrace(mWho(fOwner) + " damaged " + mWho(ship) + " by " + mWho(attacker) + " kind " +
               std::to_string(kind));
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

// A ship class that never enters the class registry: requests for it must be refused.
class tUnlistedShip : public tShipInfo {};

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
    // In the victory mode: the default rules, team 0 against team 1 and every other team against
    // team 0.
    void mCreateVictory() override
    {
        if (gMode != kModeVictory) {
            return;
        }
        auto* victory = new tVictoryCondition(this);
        const std::int32_t levels[tVictoryCondition::kLevels] = {500, 300, 0, -150, -250};
        victory->mSetDefaultRules(fTeamIndex, fTeamIndex == 0 ? 1 : 0, 25, levels);
        mSetVictory(victory);
        tActorRegistry::mRegister(victory);
    }
    void mSetResult(std::int32_t endReason) override
    {
        mTrace("team " + std::to_string(fTeamIndex) + " result " + std::to_string(endReason));
        tTeamInfo::mSetResult(endReason);
    }
    void mOnDebrief(std::int32_t level) override
    {
        mTrace("team " + std::to_string(fTeamIndex) + " debrief " + std::to_string(level));
        fRoster->mSetTeamText(fTeamIndex, 4);
    }
    void mOnFinalReport(tVictoryCondition* victory) override
    {
        mTrace("team " + std::to_string(fTeamIndex) + " final report reason " + std::to_string(fEndReason) +
               " entry " + std::to_string(fRoster->mGetResultEntry(fTeamIndex)) + " level " +
               std::to_string(fLevel));
        fResult.fLevelValue = victory ? victory->mGetLevelValue(fLevel) : 0;
        fResult.fReward = 10 + fTeamIndex;
        fResult.fMedals = 2;
        fResult.fExtraAward = 3;
        fResult.fNextMission = fTeamIndex == 0 ? "Sample Mission Two" : "";
    }

    void mCreateShips() override
    {
        // Teams 0 and 1 request two named ships each; the others start without ships, except team
        // 2 in the group mode.
        if (fTeamIndex == 2 && gMode == kModeGroups) {
            mRequestGroupScript();
        }
        if (fTeamIndex > 1) {
            return;
        }
        for (std::int32_t k = 0; k < 2; ++k) {
            const std::int32_t custom = fTeamIndex == 1 && k == 1 ? kImmortalCustomID : k;
            mRequestShip(typeid(tSampleShip), "Sample Design", kNoStartSlot, 0, custom, 0, 0, -1, -1, nullptr,
                         k == 0 ? kShipFlagRemoveWhenDisengaged : 0);
        }
    }
    // Named requests and generated groups for start slots, made before the team starts.
    void mRequestGroupScript()
    {
        struct tNamed {
            std::int32_t fSlot;
            std::int32_t fFlags;
            std::int32_t fCount;
        };
        const tNamed named[] = {
            {2, 0x1001, 3}, {4, 0x1001, 1}, {5, 0x1031, 1}, {5, 0x30, 1}, {6, 0x1001, 10}};
        for (const tNamed& n : named) {
            for (std::int32_t k = 0; k < n.fCount; ++k) {
                mRequestShip(typeid(tSampleShip), "Slot Design", n.fSlot, 0, -1, 0, 0, -1, -1, nullptr,
                             n.fFlags);
            }
        }
        // Three ships for slots 0, 1 and 2 at slot 0's letters; three for slots 18 and 19.
        mRequestShips(typeid(tSampleShip), 3, 200, kClassFrigate, kClassDestroyer, 0, 0, 6, 0, 0, -1, -1,
                      nullptr, 0x1001, kTeamRace);
        mRequestShips(typeid(tSampleShip), 3, 200, kClassFrigate, kClassDestroyer, 0, 18, 6, 0, 0, -1, -1,
                      nullptr, 0x1, kTeamRace);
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

// Commands the host gives through kEvCode8000, by a0; the other arguments as listed.
enum eSampleCommand : std::int32_t {
    kFileLateShip = 0,      // team 0 files script ship 50 itself, which the host confirms later
    kNamedRequest = 1,      // team a1: one named ship, slot a2, custom a3, flags a4, cells b0..b3,
                            // record value b4
    kGroupRequest = 2,      // team a1: a2 generated ships, slot a3, flags a4, cells b0..b3, budget b4
    kUnlistedRequest = 3,   // team a1: one named ship of a class the registry does not know
    kTraceCounts = 4,       // traces every team's ship counts
    kShipCommands = 5,      // the ship with host identifier a1 sends each of its commands once, with
                            // the ship a2 as target
    kSetResult = 6,         // team a1 gets end reason a2
    kLoadRelations = 7,     // the relation table a1 of kRelationTables
    kSetRelation = 8,       // teams a1 and a2: relation a3, stance a4, weight b0 (float bits), both
                            // ways when b1 is not 0
    kAddHailEntry = 9,      // team a1's menu: level a2, next level a3, option a4, ship b0, replies
                            // b1 and b2, display parameter b3
    kSetHailLevel = 10,     // team a1's menu: ship a2 to level a3 with value a4
    kTraceHailLevel = 11,   // traces team a1's menu level of ship a2
    kPlayerTexts = 12,      // texts for teams a1 and a2 (with the ship of host identifier a3) and a
                            // voice clip
    kMoves = 13,            // the ship with host identifier a1 moves to cell (a2, a3), at speed to
                            // it, and is ordered (sub-order 5) to the ship a4 there
    kTracePlayerShip = 14,  // traces team a1's player ship
};

// Relation tables: team indexes and an n x n table of codes.
struct tRelationTable {
    std::int32_t fCount;
    std::int32_t fIndexes[3];
    const char* fCodes[9];
};
const tRelationTable kRelationTables[] = {
    {2, {0, 3, 0}, {"--", "WD", "AI", "--"}},
    {3, {0, 1, 2}, {"--", "AI", "FC", "NX", "HD", "W-", "P?", "Z", nullptr}},
    {2, {0, 1, 0}, {"ai", "", "AIX", "-D"}},
};

tTeamInfo* mTeam(std::int32_t index)
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    return roster ? roster->mGetTeam(index) : nullptr;
}

void mRunCommand(const tScriptEvent& event)
{
    const std::int32_t* a = event.fA;
    const std::int32_t* b = event.fB;
    tTeamInfo* team = mTeam(a[1]);
    switch (a[0]) {
    case kNamedRequest:
        if (team) {
            const bool created = team->mRequestShip(typeid(tSampleShip), "Sample Design", a[2], b[4], a[3],
                                                    b[0], b[1], b[2], b[3], "Named One", a[4]);
            mTrace("named request " + std::to_string(created ? 1 : 0));
        }
        break;
    case kGroupRequest:
        if (team) {
            team->mRequestShips(typeid(tSampleShip), a[2], b[4], kClassFrigate, kClassHeavyCruiser, 15, a[3],
                                5, b[0], b[1], b[2], b[3], nullptr, a[4], kTeamRace);
        }
        break;
    case kUnlistedRequest:
        if (team) {
            const bool created = team->mRequestShip(typeid(tUnlistedShip), "Unlisted Design", kNoStartSlot, 0,
                                                    -1, 1, 1, 1, 1, nullptr, 0);
            mTrace("unlisted request " + std::to_string(created ? 1 : 0));
        }
        break;
    case kTraceCounts:
        for (std::int32_t i = 0; i < kMaxTeams; ++i) {
            if (const tTeamInfo* counted = mTeam(i)) {
                const tShipInPlayEval inPlay;
                const tShipCustomIDEval custom5(5);
                tShipIterator ships = counted->mGetShips();
                ships.mAddFilter(&inPlay);
                ships.mAddFilter(&custom5);
                std::int32_t customInPlay = 0;
                for (; ships.mHasMore(); ships.mNext()) {
                    ++customInPlay;
                }
                mTrace("counts " + std::to_string(i) + ": play " +
                       std::to_string(counted->mCountShipsInPlay()) + " owned " +
                       std::to_string(counted->mCountOwnedShipsInPlay()) + " custom5 " +
                       std::to_string(customInPlay) + " confirmed " +
                       std::to_string(counted->mAllShipsConfirmed() ? 1 : 0));
            }
        }
        break;
    case kShipCommands: {
        tTeamRoster* roster = gScriptInterface.mGetRoster();
        tShipInfo* ship = roster ? roster->mFindShipByHostID(a[1]) : nullptr;
        const tShipInfo* target = roster ? roster->mFindShipByHostID(a[2]) : nullptr;
        if (!ship) {
            break;
        }
        ship->mResetOrders();
        ship->mOrderAttack(target, 11);
        ship->mOrderEscort(target, 12);
        ship->mOrder7(target, 13);
        ship->mOrderAttack(nullptr, 14);  // sends nothing
        ship->mSetOrderOption(3, 0x1FF);
        ship->mSendGameRequest1();
        ship->mSetSystem(4, 9);
        ship->mSetStoresFlag(2, 30, 0x101);
        ship->mSetStores(6, 7, 8);
        ship->mQueryStores(9);
        ship->mQueryStoresInitial(10);
        ship->mOfferHailOption(0, 4, 0x102, 55);
        ship->mOfferHailOption(0, 500, 1, 2);  // no such text: an empty label
        ship->mWithdrawHailOption(0, 4);
        ship->mSubscribe(0x80);
        ship->mSubscribe(0);
        ship->mMakePlayerShip();
        mTrace("player ship of " + std::to_string(ship->mGetOwnerTeam()) + ": " +
               mWho(mTeam(ship->mGetOwnerTeam()) ? mTeam(ship->mGetOwnerTeam())->mGetPlayerShip() : nullptr));
        break;
    }
    case kSetResult: gScriptInterface.mSetTeamResult(a[1], a[2]); break;
    case kLoadRelations:
        if (a[1] >= 0 &&
            a[1] < static_cast<std::int32_t>(sizeof kRelationTables / sizeof kRelationTables[0])) {
            const tRelationTable& table = kRelationTables[a[1]];
            gScriptInterface.mGetRoster()->mLoadRelations(table.fIndexes, table.fCodes, table.fCount);
        }
        break;
    case kSetRelation: {
        tScriptEvent weights = event;
        gScriptInterface.mGetRoster()->mSetRelation(
            a[1], a[2], static_cast<eRelation>(a[3]), static_cast<eStance>(a[4]), weights.mGetBFloat(0),
            b[1] != 0 ? eRelationWay::kBothWays : eRelationWay::kOneWay);
        break;
    }
    case kAddHailEntry:
        if (team) {
            team->mAddHailEntry(a[2], a[3], b[0], a[4], b[1], b[2], b[3]);
        }
        break;
    case kSetHailLevel:
        if (team) {
            team->mSetHailLevel(a[2], a[3], a[4]);
        }
        break;
    case kTraceHailLevel:
        if (team) {
            mTrace("hail level " + std::to_string(team->mGetHailLevel(a[2])));
        }
        break;
    case kPlayerTexts: {
        tTeamRoster* roster = gScriptInterface.mGetRoster();
        const tShipInfo* ship = roster->mFindShipByHostID(a[3]);
        for (const std::int32_t to : {a[1], a[2]}) {
            roster->mShowText(to, 1, 4, ship);
            roster->mShowText(to, 999, 0, nullptr);  // no such text: an empty one
            roster->mShowTextRaw(to, "raw text", 2, nullptr);
            roster->mSetTeamTextRaw(to, "standing");
            roster->mClearTeamText(to);
        }
        roster->mPlayVoice(7, 0x101);
        mTrace("voice playing " + std::to_string(roster->mIsVoicePlaying()));
        break;
    }
    case kMoves: {
        tTeamRoster* roster = gScriptInterface.mGetRoster();
        tShipInfo* ship = roster ? roster->mFindShipByHostID(a[1]) : nullptr;
        if (ship) {
            ship->mMoveTo(a[2], a[3]);
            ship->mMoveAtSpeed(2.5f, a[2], a[3], eCourse::kForward);
            ship->mOrder5(roster->mFindShipByHostID(a[4]), a[2], a[3], 6);
        }
        break;
    }
    case kTracePlayerShip:
        if (team) {
            mTrace("player ship of " + std::to_string(a[1]) + ": " + mWho(team->mGetPlayerShip()));
        }
        break;
    default: break;
    }
}

class tMissionState : public tTraceState {
    MISSION_STATE(tMissionState)
public:
    void mOnCode200000a(tTeamInfo* team, std::int32_t level, std::int32_t entered) override
    {
        mTrace("hail a " + mWho(team) + " " + std::to_string(level) + " " + std::to_string(entered));
    }
    void mOnCode200000b(tTeamInfo* team, std::int32_t level, std::int32_t value,
                        std::int32_t entered) override
    {
        mTrace("hail b " + mWho(team) + " " + std::to_string(level) + " " + std::to_string(value) + " " +
               std::to_string(entered));
    }
};

class tSampleMission : public tScript {
public:
    // The registry deletes nothing at unload: the actors this mission registered itself go here
    // (each leaves its registry slot as it goes).
    ~tSampleMission() override
    {
        for (tActor* extra : fExtraActors) {
            tActor::mDeleteActor(extra);
        }
    }

    // Runs the host's commands before the mission's state sees the event.
    void mOnEvent(tShipInfo* ship, tScriptEvent& event) override
    {
        if (event.fCode == kEvCode8000) {
            if (event.fA[0] == kFileLateShip) {
                if (tTeamInfo* team = fRoster->mGetTeam(0)) {
                    auto* late = new tSampleShip;
                    late->mInit(0, team->mGetRace(), 50, kNoStartSlot, -1, "late", 0, 0, -1, -1, 0);
                    team->mFileShip(late);
                }
            } else {
                // A command is the mission's alone: no later actor sees it.
                mRunCommand(event);
                event.fCode = 0;
            }
        }
        tScript::mOnEvent(ship, event);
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
        spec.fRaceMask2 = 0x0F;  // the second race comes from races 0 to 3
        spec.fSpecValue = 0x1F5;
        spec.fSpecFlags = 0x120;
        tTeamSpec team("", 0, 0.0f, false, 0, 0.0f, tStrength(), 0, 0, -1, -1, "", nullptr, 0);
        mMakeTeamSpec(team, kMissionTexts[2], 0, 1.0f, true, 1, 0.0f, 0xFFFF, 0x60000, typeid(tSampleTeam),
                      -1, kMissionTexts[4]);
        spec.mAddTeamSpec(team);
        mMakeTeamSpec(team, kMissionTexts[3], 1, 1.0f, true, 1, 0.0f, 0xFFFF, 0x20000, typeid(tSampleTeam),
                      -1, kMissionTexts[4]);
        spec.mAddTeamSpec(team);
        mMakeTeamSpec(team, "Third Team", 2, 1.0f, false, 0, 0.0f, 0xFFFF, 0x20000, typeid(tSampleTeam), -1,
                      "");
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
        fRaceTextIndex[3][1] = 500;  // beyond the text table: loads nothing
    }
    void mFillStrengths() override
    {
        for (std::int32_t k = 0; k < 3; ++k) {
            mAddStrength(0, 0, 12, 0, 0x7FFF);
        }
        mAddStrength(1, 2, 9, 0.5f, 1.25f);
        mAddStrength(25, 0, 12, 0, 0x7FFF);  // no such team: ignored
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
            mChangeState<tTraceState>();  // the last state added under that name
            mTrace("mission in state " + std::to_string(mGetCurrentState()->mGetIndex()));
            std::int32_t registered = 0;
            for (;;) {
                auto* extra = new tSampleShip;
                if (tActorRegistry::mRegister(extra) < 0) {
                    tActor::mDeleteActor(extra);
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
    mTrace(mWho(fOwner) + " captured " + mWho(ship) + " owner " +
           (ship ? std::to_string(ship->mGetOwnerTeam()) : "?"));
}

REGISTER_CLASS_ALLOCATOR(tSampleTeam);
REGISTER_CLASS_ALLOCATOR(tSampleShip);

}  // namespace

tScript* CreateMissionScript()
{
    return new tSampleMission;
}
