// The foray teams: their counting, host ships, victory conditions, debriefs and opening logs, and
// the pirate team's ship.
#include "ForayTeams.h"

#include "ForayClasses.h"
#include "ForayData.h"
#include "ForayRules.h"
#include "ForayWorld.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Team/TeamRoster.h"

#include <climits>

REGISTER_CLASS_ALLOCATOR(tDefendTeam);
REGISTER_CLASS_ALLOCATOR(tDefendTeam2);
REGISTER_CLASS_ALLOCATOR(tDefendTeam3);
REGISTER_CLASS_ALLOCATOR(tAttackTeam);
REGISTER_CLASS_ALLOCATOR(tAttackTeam2);
REGISTER_CLASS_ALLOCATOR(tAttackTeam3);
REGISTER_CLASS_ALLOCATOR(tCorsanTeam);

namespace {

// The start slots of the host ships, by team class: the maps' 'G', 'H', 'I' and 'W', 'X', 'Y'.
constexpr std::int32_t kStartSlots[kRoleCount] = {0, 1, 2, 16, 17, 18};
constexpr float kOpeningDelay = 5.0f;
constexpr std::int32_t kMaxDraw = 7;  // every timer event of a team state first draws Random(0, 7)

// The pirate ship: a plain ship the host chooses at the map's 'Z'.
constexpr std::int32_t kPirateLowHull = 3;
constexpr std::int32_t kPirateHighHull = 12;
constexpr std::int32_t kPirateSlot = 19;
constexpr std::int32_t kPirateFlags = 0x12000;
constexpr std::int32_t kReferenceTeam = 0;

const char* mTextOrEmpty(const char* text)
{
    return text ? text : "";
}

}  // namespace

// ---- tForayTeam ------------------------------------------------------------------------------------

tForayTeam::tForayTeam(eFrontRole role) : fRole(role)
{
    World().mAddTeam(mIsAttackRole(role));
}

std::int32_t ForayStartSlot(eFrontRole role)
{
    return role >= 0 && role < kRoleCount ? kStartSlots[role] : kStartSlots[0];
}

bool tForayRules::mAddTeamShip(tForayTeam& team, const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    const eFrontRole role = team.mGetRole();
    return team.mRequestShip(team.mIsAttackSide() ? typeid(tAttackTeamShip) : typeid(tDefendTeamShip),
                             mTextOrEmpty(record->fDesignName), ForayStartSlot(role), record->fRecordValue,
                             -1, 0, 0, -1, -1, mTextOrEmpty(record->fShipName),
                             role == kRoleAttack ? ForayData().fAttackTeamFlags : kForayRecordFlags);
}

bool tForayTeam::mAddShipFromRecord(const tShipRecord* record)
{
    return ForayRules().mAddTeamShip(*this, record);
}

void tForayTeam::mCreateShips()
{
    ForayRules().mCreateTeamShips(*this);
}

void tForayTeam::mOnDebrief(std::int32_t level)
{
    mShowDebrief(level, mIsAttackSide() ? nForayText::kAttackDebrief : nForayText::kDefendDebrief,
                 nForayText::kForfeit);
}

// ---- tForayTeamState -------------------------------------------------------------------------------

void tForayTeamState::mOnEnter()
{
    mRequestTimer(kTimerKindDefault, kOpeningTimer, kOpeningDelay);
}

void tForayTeamState::mOnTimer(std::int32_t timerID)
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    roster->mRandom(0, kMaxDraw);
    if (timerID != kOpeningTimer || !fOwnerT) {
        return;
    }
    const tTeamInfo* team = roster->mGetTeam(fOwnerT->mGetIndex());
    const std::int32_t race = team ? team->mGetRace() : -1;
    if (race >= 0 && race < nForayText::kOpeningRaces) {
        roster->mShowText(team->mGetIndex(), nForayText::kOpeningLog + race, ForayRules().fOpeningMode,
                          nullptr);
    }
}

// ---- tCorsanTeam -----------------------------------------------------------------------------------

std::int32_t PirateBudget(std::int32_t reference, std::int32_t difficulty)
{
    if (difficulty < 0 || difficulty >= tForayData::kDifficulties) {
        return 0;
    }
    const double budget = reference * ForayData().fPirateShares[difficulty];
    return budget >= INT_MAX ? INT_MAX : budget <= INT_MIN ? INT_MIN : static_cast<std::int32_t>(budget);
}

void tCorsanTeam::mCreateShips()
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster || !gScriptInterface.mHasAuthority()) {
        return;
    }
    const std::int32_t difficulty = roster->mQueryGameInfo();
    const tTeamInfo* reference = roster->mGetTeam(kReferenceTeam);
    const std::int32_t value = reference ? reference->mGetTotalBPV() : 0;
    if (roster->mRandom(1, 100) <= ForayData().fPirateRoll) {
        return;
    }
    World().mSetPirateActive(true);
    mRequestGeneratedShip(typeid(tShipInfo), PirateBudget(value, difficulty), kPirateLowHull, kPirateHighHull,
                          0, kPirateSlot, -1, 0, 0, -1, -1, nullptr, kPirateFlags);
}

bool tCorsanTeam::mAddShipFromRecord(const tShipRecord* /*record*/)
{
    return false;
}
