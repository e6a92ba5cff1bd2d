// The story template's role classes: requests on the side with authority, the hail set-up, the
// scan remark and the owner test of first orders.
#include "StoryRoles.h"

#include "Interface/ScriptInterface.h"
#include "Team/TeamRoster.h"

namespace nStory {

namespace {

// Gives computer teams and role ships their shared behaviour, driven by the tables of the roster's
// mission. A role ship looks its role up by number at each use, and a missing role simply means no
// menu and no remark. Scans start or cancel a timer on the ship's state, and the remark appears
// only when that timer fires.
constexpr std::int32_t kPlayerTeam = 0;

}  // namespace

void tRoleTeamBase::mCreateShips()
{
    if (gScriptInterface.mHasAuthority()) {
        mRequestRoleShips();
    }
}

const tShipRole& tRoleShipBase::mGetRole() const
{
    return mShipRole(mTables(fRoster), fRole);
}

void tRoleShipBase::mAfterRegistered()
{
    // The result is ignored because a role without a hail menu is a normal case.
    mAddHailMenu(mGetRole().fStartLevel);
}

bool tRoleShipBase::mAddHailMenu(std::int32_t startLevel)
{
    const tShipRole& role = mGetRole();
    if (role.fHailCount <= 0 || !role.fHail) {
        return false;
    }
    // The nStory:: qualifier is needed, since the member of the same name hides the namespace
    // function.
    return nStory::mAddHailMenu(fRoster, fHostID, role.fHail, role.fHailCount, startLevel);
}

void mOnRemarkScan(::tState& state, const tShipInfo* own, tShipInfo* scanner, std::uint8_t scanning)
{
    // Scans by a ship whose counterpart is not this one are ignored, so they neither start nor
    // cancel its remark.
    if (!scanner || !own || scanner->mQueryCounterpart() != own->mGetHostID()) {
        return;
    }
    if (scanning) {
        state.mRequestTimer(kTimerKindOnce, kRemarkTimer, kRemarkDelay);
    } else {
        // A scan broken off before the 0.75 delay has run therefore shows nothing.
        state.mRequestTimer(kTimerCancel, kRemarkTimer, 0.0f);
    }
}

void mOnRemarkTimer(const ::tState& state, const tRoleShipBase* own, std::int32_t timerID)
{
    if (own) {
        mOnRemarkTimer(state, own->mGetRole().fRemarkText, timerID);
    }
}

void mOnRemarkTimer(const ::tState& state, std::int32_t remarkText, std::int32_t timerID)
{
    if (timerID != kRemarkTimer || !state.mGetRoster() || remarkText == kNoText) {
        return;
    }
    state.mGetRoster()->mShowText(kPlayerTeam, remarkText, kTextReport, nullptr);
}

void mSetTeamHailLevel(const tTeamRoster* roster, std::int32_t team, std::int32_t level, eTeamShips which)
{
    const tTeamInfo* ships = roster ? roster->mGetTeam(team) : nullptr;
    if (!ships || !roster->mGetTeam(kPlayerTeam)) {
        return;
    }
    for (const tShipInfo* ship : ships->mGetShipList()) {
        if (ship && (which == eTeamShips::kEvery || ship->mIsInPlay())) {
            mSetPlayerHailLevel(roster, ship, level);
        }
    }
}

void mRequestThreeEscorts(tTeamInfo& team, const tBudgetRule& rule, tRequestedShip escort)
{
    const tTeamRoster* roster = team.mGetRoster();
    // No budget means no team 0 and no requests; a budget of 0 still requests three escorts.
    const auto budget = roster ? mTeam0Budget(*roster, rule) : std::nullopt;
    if (!budget) {
        return;
    }
    constexpr std::int32_t kEscorts = 3;
    escort.fValueBudget = mShare(*budget, kEscorts);
    escort.fMinHullClass = kClassFrigate;
    escort.fMaxHullClass = kClassBattleship;
    for (std::int32_t k = 0; k < kEscorts; ++k) {
        team.mRequestShips(escort);
        // The escort is a by-value copy, so the caller's id stays as it was; a first id of 4 gives
        // 4, 5 and 6.
        ++escort.fCustomID;
    }
}

}  // namespace nStory
