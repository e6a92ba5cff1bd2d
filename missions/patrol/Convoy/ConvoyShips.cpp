// The convoy raid's ships: their records, subscriptions and settings at the start, and what their
// base states record and hold back.
#include "ConvoyShips.h"

#include "MissionStatistics.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

// Gives each convoy ship its statistics record, subscriptions and starting settings, and handles
// the events its base state receives. The start is chosen by the team of the ship's class, and the
// computer settings depend on the record made just before. Losses and damage go from the states
// into the shared gMissionStatistics. The attackers' states request a timer on entry, and when it
// fires they slow the fast ships of the attacking teams.
REGISTER_CLASS_ALLOCATOR(tAttacker1Ship);
REGISTER_CLASS_ALLOCATOR(tDefender1Ship);
REGISTER_CLASS_ALLOCATOR(tAttacker2Ship);
REGISTER_CLASS_ALLOCATOR(tDefender2Ship);
REGISTER_CLASS_ALLOCATOR(tFreighterShip);
REGISTER_CLASS_ALLOCATOR(tQShipShip);

namespace {

constexpr std::int32_t kTimerKind = 4;
constexpr float kHoldBackDelay = 1.0f;
constexpr std::int32_t kVoiceClip = 65;
constexpr std::int32_t kFastLimit = 31;
constexpr std::int32_t kCrewLevel = 2;

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

// Every ship of the team whose answer to the 0x80 request is above the limit is slowed to it and
// gets the crew level; `then` runs for each such ship as well.
template <class tThen>
void mHoldBack(std::int32_t team, tThen then)
{
    tTeamRoster* roster = mRoster();
    const tTeamInfo* info = roster ? roster->mGetTeam(team) : nullptr;
    if (!info) {
        return;
    }
    for (tShipInfo* ship : info->mGetShipList()) {
        // The limit itself passes: an answer of 31 leaves the ship alone, while 32 gets it slowed
        // to 31. `then` runs last, on a ship already slowed.
        if (ship->mQueryGameRequest80() > kFastLimit) {
            ship->mSendGameRequest100(kFastLimit);
            ship->mSetCrewLevel(kCrewLevel);
            then(*ship);
        }
    }
}

// An attacker ship's state, when entered, asks for its hold-back timer a second later and plays
// the start voice clip.
void mArmHoldBack(tState& state, std::int32_t timerID)
{
    // The identifier tells the two attacker states' timers apart: Attacker1 uses 0 and Attacker2
    // uses 1, and each handler ignores other numbers. Without a roster only the voice clip is
    // skipped.
    state.mRequestTimer(kTimerKind, timerID, kHoldBackDelay);
    if (tTeamRoster* roster = mRoster()) {
        roster->mSendVoice0(kVoiceClip);
    }
}

}  // namespace

bool tConvoyShip::mWantsState() const
{
    const tTeamInfo* team = mFindClassTeam();
    // A missing team counts as no, so tCampaignShipOf then registers the ship without entering a
    // state.
    return team && team->mIsHuman() && gScriptInterface.mHasAuthority();
}

void tConvoyShip::mApplyComputerSettings()
{
    // Relies on mAddShip having run for this ship: without a record there is no telling who
    // controlled it at the start, and the settings are skipped.
    const tShipStatistics* record = gMissionStatistics.mFindShip(this);
    if (!record || record->mIsOriginallyHuman()) {
        return;
    }
    for (std::int32_t option = 0; option <= 12; ++option) {
        mSetOrderOption(option, 1);
    }
    for (std::int32_t item = 0; item <= 6; ++item) {
        mSetSystem(item, 4);
    }
}

void tConvoyShip::mOnStart()
{
    // Must come before the switch, since mApplyComputerSettings looks this record up in each
    // branch.
    gMissionStatistics.mAddShip(this);
    mSubscribe(kEvShipDamaged);
    switch (mGetClassTeam()) {
    case 0:
    case 2:
        mSubscribe(kEvTimer);
        mApplyComputerSettings();
        // The same request later carries the limit of 31 in mHoldBack, so this 500 holds for a
        // fast attacker only until a hold-back timer fires.
        mSendGameRequest100(500);
        break;
    case 1:
    case 3:
        // Among the convoy states only Defender2's overrides mOnCode200, where it replaces the 12
        // sent below with 15.
        mSubscribe(kEvCode200);
        mSetCrewLevel(kCrewLevel);
        mApplyComputerSettings();
        mSendGameRequest100(12);
        break;
    case 4:
        mSendValue8000(12);
        mApplyComputerSettings();
        mOrder2(1, 10);
        mSendGameRequest100(12);
        break;
    default:
        mApplyComputerSettings();
        mSendGameRequest100(12);
        break;
    }
}

void tConvoyShipBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    gMissionStatistics.mRecordStatus(ship, tShipStatistics::kDestroyed);
}

void tConvoyShipBaseState::mOnShipCaptured(tShipInfo* ship)
{
    gMissionStatistics.mRecordStatus(ship, tShipStatistics::kCaptured);
}

void tConvoyShipBaseState::mOnShipDisengaged(tShipInfo* ship)
{
    gMissionStatistics.mRecordStatus(ship, tShipStatistics::kDisengaged);
}

void tConvoyShipBaseState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/)
{
    // Any damage event is recorded as internal damage, whatever its kind or attacker.
    gMissionStatistics.mRecordStatus(ship, tShipStatistics::kInternalDamage);
}

void tAttacker1ShipBaseState::mOnEnter()
{
    mArmHoldBack(*this, 0);
}

void tAttacker1ShipBaseState::mOnTimer(std::int32_t timerID)
{
    if (timerID == 0) {
        // This timer covers both attacking teams, so Attacker2's ships are held back even when
        // that team is not human and has no states of its own.
        mHoldBack(0, [](tShipInfo&) {});
        mHoldBack(2, [](tShipInfo&) {});
    }
}

void tAttacker2ShipBaseState::mOnEnter()
{
    mArmHoldBack(*this, 1);
}

void tAttacker2ShipBaseState::mOnTimer(std::int32_t timerID)
{
    if (timerID == 1) {
        // Only team 2 is covered here, and each ship that gets slowed is also subscribed to timer
        // events again.
        mHoldBack(2, [](tShipInfo& ship) { ship.mSubscribe(kEvTimer); });
    }
}

void tDefender2ShipBaseState::mOnCode200(tShipInfo* ship, std::int32_t /*value*/)
{
    if (ship) {
        ship->mSendGameRequest100(15);
        ship->mSetCrewLevel(kCrewLevel);
    }
}
