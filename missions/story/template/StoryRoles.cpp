// The story template's role classes: requests on the side with authority, the hail set-up, the
// scan remark and the owner test of first orders.
#include "StoryRoles.h"

#include "Interface/ScriptInterface.h"
#include "Team/TeamRoster.h"

namespace nStory {

namespace {

constexpr std::int32_t kPlayerTeam = 0;
constexpr std::int32_t kRemarkMode = 1;

}  // namespace

void tRoleTeamBase::mCreateShips()
{
    if (gScriptInterface.mHasAuthority()) {
        mRequestRoleShips();
    }
}

void tRoleShipBase::mAfterRegistered()
{
    const tShipRole& role = mGetRole();
    if (role.fHailCount <= 0 || !role.fHail || !fRoster) {
        return;
    }
    tTeamInfo* player = fRoster->mGetTeam(kPlayerTeam);
    if (!player) {
        return;
    }
    for (std::int32_t i = 0; i < role.fHailCount; ++i) {
        const tHailRow& row = role.fHail[i];
        player->mAddHailEntry(row.fLevel, row.fNextLevel, fHostID, row.fLabel, row.fReply, row.fLastReply,
                              row.fMode);
    }
    player->mSetHailLevel(fHostID, role.fStartLevel, -1);
}

void mOnRemarkScan(::tState& state, const tShipInfo* own, tShipInfo* scanner, std::uint8_t scanning)
{
    if (!scanner || !own || scanner->mQueryCounterpart() != own->mGetHostID()) {
        return;
    }
    if (scanning) {
        state.mRequestTimer(kRemarkTimerKind, kRemarkTimer, kRemarkDelay);
    } else {
        state.mRequestTimer(kCancelTimerKind, kRemarkTimer, 0.0f);
    }
}

void mOnRemarkTimer(const ::tState& state, const tRoleShipBase* own, std::int32_t timerID)
{
    if (timerID != kRemarkTimer || !own || !state.mGetRoster() || own->mGetRole().fRemarkText == kNoText) {
        return;
    }
    state.mGetRoster()->mShowText(kPlayerTeam, own->mGetRole().fRemarkText, kRemarkMode, nullptr);
}

bool mOwnerIsComputer(const tShipInfo& ship)
{
    const tTeamRoster* roster = ship.mGetRoster();
    const tTeamInfo* owner = roster ? roster->mGetTeam(ship.mGetOwnerTeam()) : nullptr;
    return owner && !owner->mIsHuman();
}

}  // namespace nStory
