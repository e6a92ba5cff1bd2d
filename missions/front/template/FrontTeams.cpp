// The front teams: their counting, the flagship from the host's record, the debrief and result
// record, and the team states, each step by the rules of the battle's mission.
#include "FrontTeams.h"

#include "FrontMission.h"
#include "FrontRules.h"
#include "FrontShips.h"
#include "WorldConditions.h"

#include "Actor/ActorRegistry.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionSetup.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Team/RequestedShip.h"
#include "Team/TeamRoster.h"

#include <cstdint>

// Connects the team classes to the current battle: each team or state event looks up the battle
// and passes the work to its rules or values, and does nothing when no battle exists. A team
// counts itself in the world on construction, and its role then selects its ship class, flagship
// slot and id, and debrief. Ship creation and the recount also need authority, while a flagship
// from a record needs a human team.
REGISTER_CLASS_ALLOCATOR(tDefendTeam);
REGISTER_CLASS_ALLOCATOR(tDefendTeam2);
REGISTER_CLASS_ALLOCATOR(tDefendTeam3);
REGISTER_CLASS_ALLOCATOR(tAttackTeam);
REGISTER_CLASS_ALLOCATOR(tAttackTeam2);
REGISTER_CLASS_ALLOCATOR(tAttackTeam3);

namespace {

constexpr std::int32_t kMaxDraw = 7;  // the draw that opens a timer event of some classes

// Turns a null name in a ship record into an empty string before it goes into the ship request.
const char* mTextOrEmpty(const char* text)
{
    return text ? text : "";
}

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

}  // namespace

// ---- tFrontTeam ------------------------------------------------------------------------------------

tFrontTeam::tFrontTeam(eFrontRole role) : fRole(role)
{
    if (tFrontMission* battle = FrontBattle()) {
        battle->mWorld().mAddTeam(mIsAttackRole(role));
    }
}

const std::type_info& tFrontTeam::mShipClass() const
{
    return mIsAttackSide() ? typeid(tAttackTeamShip) : typeid(tDefendTeamShip);
}

bool tFrontTeam::mWantsState() const
{
    return mIsHuman() || gScriptInterface.mHasAuthority();
}

void tFrontTeam::mStart()
{
    // The base class starts first, so the rules see a team whose own start has already run.
    tSideTeam::mStart();
    if (tFrontMission* battle = FrontBattle()) {
        battle->mRules().mOnTeamStart(*this);
    }
}

void tFrontTeam::mCreateVictory()
{
    if (tFrontMission* battle = FrontBattle()) {
        // Unlike mCreateShips, this does not ask for authority.
        battle->mRules().mCreateVictory(*this);
    }
}

void tFrontTeam::mCreateShips()
{
    tFrontMission* battle = FrontBattle();
    if (battle && gScriptInterface.mHasAuthority()) {
        battle->mRules().mCreateTeamShips(*this);
    }
}

bool tFrontTeam::mAddShipFromRecord(const tShipRecord* record)
{
    tFrontMission* battle = FrontBattle();
    if (!record || !mIsHuman() || !battle) {
        return false;
    }
    const tFrontTeamValues& values = battle->mValues().fTeams[fRole];
    // The request yields a count, and anything above 0 is reported as created. Slot and custom id
    // come from the values of this team's role, so each role can place its flagship differently.
    const bool created = mRequestShips({.fClass = &mShipClass(),
                                        .fDesign = mTextOrEmpty(record->fDesignName),
                                        .fStartSlot = values.fFlagshipSlot,
                                        .fRecordValue = record->fRecordValue,
                                        .fCustomID = values.fFlagshipID,
                                        .fName = mTextOrEmpty(record->fShipName),
                                        .fFlags = kShipFlagsFlagship}) > 0;
    // The search runs whether or not the request made a ship. A ship already holding the flagship
    // id is still made the player's ship and passed to the rules, while the result stays false.
    if (tShipInfo* flagship = mFindShipByCustomID(values.fFlagshipID)) {
        flagship->mMakePlayerShip();
        battle->mRules().mOnFlagship(*this, *flagship);
    }
    return created;
}

void tFrontTeam::mOnDebrief(std::int32_t level)
{
    if (const tFrontMission* battle = FrontBattle()) {
        const tFrontValues& values = battle->mValues();
        mShowDebrief(level, mIsAttackSide() ? values.fAttackDebrief : values.fDefendDebrief,
                     values.fForfeitText);
    }
}

// ---- tFrontTeamState -------------------------------------------------------------------------------

void tFrontTeamState::mOnEnter()
{
    if (tFrontMission* battle = FrontBattle()) {
        battle->mRules().mOnTeamStateEnter(*this);
    }
}

void tFrontTeamState::mOnShipDestroyed(tShipInfo* ship)
{
    mOnShipLost(ship, true);
}

void tFrontTeamState::mOnShipCaptured(tShipInfo* ship)
{
    mOnShipLost(ship, false);
}

void tFrontTeamState::mOnShipLost(tShipInfo* ship, bool destroyed)
{
    if (const tFrontMission* battle = FrontBattle()) {
        // Only the announcement is told whether the ship was destroyed or captured; the mercenary
        // rule is called the same way for both.
        AnnounceLoss(battle->mValues(), fRole, ship, destroyed);
        OnMercenaryLost(battle->mValues(), *this, ship);
    }
}

void tFrontTeamState::mOnAuthorityGranted()
{
    tFrontMission* battle = FrontBattle();
    // The recount covers the whole world object, so it runs only for a team whose index matches
    // the one its role's values name.
    if (battle && gScriptInterface.mHasAuthority() && fOwnerT &&
        fOwnerT->mGetIndex() == battle->mValues().fTeams[fRole].fRecountIndex) {
        battle->mWorld().mRecount();
    }
}

void tFrontTeamState::mOnTimer(std::int32_t timerID)
{
    tFrontMission* battle = FrontBattle();
    if (!battle) {
        return;
    }
    if (battle->mValues().fTeams[fRole].fDrawAtTimers) {
        if (tTeamRoster* roster = mRoster()) {
            // The drawn number is dropped, but the draw happens on every timer of such a role and
            // before the rules run. Moving or removing it could change what later draws from the
            // roster return.
            roster->mRandom(0, kMaxDraw);
        }
    }
    battle->mRules().mOnTeamTimer(*this, timerID);
}
