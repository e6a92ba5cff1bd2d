// The foray teams: their counting, host ships, victory conditions, debriefs and opening logs, and
// the pirate team's ship.
#include "ForayTeams.h"

#include "ForayClasses.h"
#include "ForayData.h"
#include "ForayMission.h"
#include "ForayRules.h"
#include "ForayWorld.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Team/RequestedShip.h"
#include "Team/TeamRoster.h"

#include <climits>

// These are the same seven classes that ForayTeamSpecs names by typeid.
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
// The pirate's budget is measured against this team alone, not against a whole side.
constexpr std::int32_t kReferenceTeam = 0;

}  // namespace

// ---- tForayTeam ------------------------------------------------------------------------------------

tForayTeam::tForayTeam(eFrontRole role) : fRole(role)
{
    // A team constructed outside a battle is counted nowhere. The victory state's mLeaveSide later
    // takes a counted team off its side again.
    if (tForayMission* battle = ForayBattle()) {
        battle->mWorld().mAddTeam(mIsAttackRole(role));
    }
}

std::int32_t ForayStartSlot(eFrontRole role)
{
    // A role outside the table falls back to slot 0 instead of reading past its end.
    return role >= 0 && role < kRoleCount ? kStartSlots[role] : kStartSlots[0];
}

bool tForayTeam::mAddShipFromRecord(const tShipRecord* record)
{
    tForayMission* battle = ForayBattle();
    // Without a battle there are no rules to ask, and the record is refused.
    return battle && battle->mRules().mAddTeamShip(*this, record);
}

void tForayTeam::mCreateShips()
{
    if (tForayMission* battle = ForayBattle()) {
        battle->mRules().mCreateTeamShips(*this);
    }
}

void tForayTeam::mOnDebrief(std::int32_t level)
{
    // The side picks the first text and the level counts on from it: level 2 is text 14 for an
    // attack team and 19 for a defend team.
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
    const tForayMission* battle = ForayBattle();
    if (!roster || !battle) {
        return;
    }
    // The result is thrown away, but the draw comes before the timer is checked, so that every
    // event reaching this point uses up one number. Moving it below the check would change how
    // many numbers are drawn.
    roster->mRandom(0, kMaxDraw);
    if (timerID != kOpeningTimer || !fOwnerT) {
        return;
    }
    const tTeamInfo* team = roster->mGetTeam(fOwnerT->mGetIndex());
    // A missing team gets race -1, which fails the range check below and so also keeps the null
    // pointer from being used.
    const std::int32_t race = team ? team->mGetRace() : -1;
    if (race >= 0 && race < nForayText::kOpeningRaces) {
        // Race 3 shows text 6. The range check matters because race 8 would land on text 11,
        // kWipedOut.
        roster->mShowText(team->mGetIndex(), nForayText::kOpeningLog + race, battle->mValues().fOpeningMode,
                          nullptr);
    }
}

// ---- tCorsanTeam -----------------------------------------------------------------------------------

std::int32_t PirateBudget(const tForayData& data, std::int32_t reference, std::int32_t difficulty)
{
    if (difficulty < 0 || difficulty >= tForayData::kDifficulties) {
        return 0;
    }
    const double budget = reference * data.fPirateShares[difficulty];
    // The product is clamped before the cast, since converting a double outside the int range is
    // undefined. A reference of 1001 at a share of 0.25 gives 250.25, truncated to 250.
    return budget >= INT_MAX ? INT_MAX : budget <= INT_MIN ? INT_MIN : static_cast<std::int32_t>(budget);
}

void tCorsanTeam::mCreateShips()
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    tForayMission* battle = ForayBattle();
    // Only the side with authority rolls and requests, so the ship is not requested a second time
    // elsewhere.
    if (!roster || !battle || !gScriptInterface.mHasAuthority()) {
        return;
    }
    const std::int32_t difficulty = roster->mQueryGameInfo();
    const tTeamInfo* reference = roster->mGetTeam(kReferenceTeam);
    // Without team 0 the value is 0, and so is the budget.
    const std::int32_t value = reference ? reference->mGetTotalBPV() : 0;
    // A fPirateRoll of 90 lets the ship come on 91 to 100, ten rolls in a hundred; the default of
    // 100 never does.
    if (roster->mRandom(1, 100) <= battle->mData().fPirateRoll) {
        return;
    }
    // The flag stays set until an attack team's victory state finds the pirates without a ship in
    // play.
    battle->mWorld().mSetPirateActive(true);
    // The pirate leads its team and leaves play when it is captured.
    mRequestShips({.fValueBudget = PirateBudget(battle->mData(), value, difficulty),
                   .fMinHullClass = kPirateLowHull,
                   .fMaxHullClass = kPirateHighHull,
                   .fStartSlot = kPirateSlot,
                   .fFlags = kShipFlagLead | kShipFlagRemoveWhenCaptured});
}

bool tCorsanTeam::mAddShipFromRecord(const tShipRecord* /*record*/)
{
    return false;
}
