// The battle replay script: description, start, the one team, its ships and its victory.
#include "Rerun01.h"

#include "FamilyClasses.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/MissionData.h"
#include "Interface/ScriptInterface.h"
#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamRoster.h"

#include <new>
#include <vector>

// Sets up a replay with a single team and a level that stays at 2 whatever happens. The mission
// description names the team class, the team creates its victory condition, and that condition
// enters the state that listens for ship losses. That state can send team 0 an end result, while
// the team turns a level into its debrief text.
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerShip);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

namespace {

constexpr std::int32_t kTimerKind = 4;
constexpr std::int32_t kTimerID = 1000;
constexpr float kTimerSeconds = 20.0f;
constexpr std::int32_t kFirstDebrief = 4;
constexpr std::int32_t kLeftDebrief = 9;
constexpr std::int32_t kResultDestroyed = 0x20000;
constexpr std::int32_t kResultCaptured = 0x40000;
constexpr std::int32_t kResultDisengaged = 256;

bool mCounted(const tShipInfo* ship)
{
    // Both ends count: 100 and 102 pass, 99 and 103 do not. The ship is dereferenced, so callers
    // test it for null first.
    return ship->mGetCustomID() >= 100 && ship->mGetCustomID() <= 102;
}

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tRerun01;
}

void tRerun01::mFillMissionSpec(tMissionSpec& spec)
{
    spec.mFill({.fMissionName = tTeamRoster::mMissionText(0),
                .fBriefing = tTeamRoster::mMissionText(2),
                .fMissionKind = kMissionKindReplay,
                .fLocationSpec = {0, 4095, 63},
                .fRange2High = 60,
                .fSpecFlags = 8192});
    tTeamSpec team;
    mMakeTeamSpec(team, {.fTeamName = "Player Team",
                         .fPlayable = true,
                         .fTeamCountValue = 2,
                         .fTeamExtraValue = 1.0f,
                         .fTeamRaceMask = 0x3DFFFF,
                         .fSideMask = 0x60000,
                         .fClass = &typeid(tPlayerTeam),
                         .fTitleText = "Mystery?"});
    spec.mAddTeamSpec(team);
}

void tRerun01::mStartMission()
{
    // Read before the framework's start, which may change the answer. On a repeated call the
    // framework's start still runs, but the relations are not loaded again.
    const bool alreadyStarted = mIsStarted();
    tScript::mStartMission();
    if (alreadyStarted || !fRoster) {
        return;
    }
    static constexpr std::int32_t kTeams[1] = {0};
    static const char* const kCodes[1] = {"--"};
    fRoster->mLoadRelations(kTeams, kCodes, 1);
}

void tPlayerTeam::mStart()
{
    tTeamInfo::mStart();
    const std::vector<tShipInfo*>& ships = mGetShipList();
    // Only a human team gets a player ship, the first in its list; the empty test is needed
    // because front() on an empty vector is undefined.
    if (mIsHuman() && !ships.empty()) {
        ships.front()->mMakePlayerShip();
    }
}

void tPlayerTeam::mOnDebrief(std::int32_t level)
{
    if (!fRoster) {
        return;
    }
    // Level 2 selects text 4 + 2 = 6, "Draw". A level outside -1 to 4 leaves the team's text as it
    // was.
    if (level >= 0 && level <= 4) {
        fRoster->mSetTeamText(0, kFirstDebrief + level);
    } else if (level == -1) {
        fRoster->mSetTeamText(0, kLeftDebrief);
    }
}

void tBaseVictory::mOnRegistered()
{
    if (!EnterNewState<tBaseVictoryState>(*this)) {
        return;
    }
    mRequestTimer(kTimerKind, kTimerID, kTimerSeconds, -1);
}

void tBaseVictoryState::mEndIfLastShip(const tShipInfo* ship, std::int32_t result) const
{
    if (!ship || !fRoster || !fRoster->mGetTeam(0) || !mCounted(ship)) {
        return;
    }
    // Counts the ships of the lost ship's owner, though the result goes to team 0. If ships 100
    // and 101 are an owner's last two, losing 100 leaves a count of 1 and sends nothing; losing
    // 101 makes it 0 and sends the result.
    const tTeamInfo* owner = fRoster->mGetTeam(ship->mGetOwnerTeam());
    if (owner && owner->mCountOwnedShipsInPlay() == 0) {
        gScriptInterface.mSetTeamResult(0, result);
    }
}

void tBaseVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    mEndIfLastShip(ship, kResultDestroyed);
}

void tBaseVictoryState::mOnShipCaptured(tShipInfo* ship)
{
    mEndIfLastShip(ship, kResultCaptured);
}

void tBaseVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    // No count is taken here: the first counted ship to disengage sends the result, even with
    // others still in play.
    if (ship && fRoster && fRoster->mGetTeam(0) && mCounted(ship)) {
        gScriptInterface.mSetTeamResult(0, kResultDisengaged);
    }
}
