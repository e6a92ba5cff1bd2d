// The story templates' shared actions.
#include "StoryCommon.h"

#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamRoster.h"

namespace nStory {

namespace {

// Helpers that act on team 0 or look up a ship's owner or a team's first ship. Teams are looked up
// through the roster on each call, and a missing roster or team leads to no action, false or null.
// mAddHailMenu files rows under a host ID, and mSetPlayerHailLevel later moves the menu by the
// ship's host ID, so the two IDs must match.
constexpr std::int32_t kPlayerTeam = 0;
constexpr std::int32_t kNoHailValue = -1;

}  // namespace

void tCommandedTeam::mStart()
{
    tTeamInfo::mStart();
    // front() needs at least one ship, hence the test for an empty list.
    if (mIsHuman() && !fShipList.empty()) {
        fShipList.front()->mMakePlayerShip();
    }
}

bool mAddHailMenu(const tTeamRoster* roster, std::int32_t hostID, const tHailRow* rows, std::int32_t count,
                  std::int32_t startLevel)
{
    tTeamInfo* player = roster ? roster->mGetTeam(kPlayerTeam) : nullptr;
    if (!player) {
        return false;
    }
    // Null rows add no entries, yet the level is still set and true returned: the result tells
    // only that team 0 exists.
    for (std::int32_t i = 0; rows && i < count; ++i) {
        const tHailRow& row = rows[i];
        player->mAddHailEntry(row.fLevel, row.fNextLevel, hostID, row.fLabel, row.fReply, row.fLastReply,
                              row.fMode);
    }
    player->mSetHailLevel(hostID, startLevel, kNoHailValue);
    return true;
}

void mSetPlayerHailLevel(const tTeamRoster* roster, const tShipInfo* ship, std::int32_t level)
{
    tTeamInfo* player = roster ? roster->mGetTeam(kPlayerTeam) : nullptr;
    if (player && ship) {
        player->mSetHailLevel(ship->mGetHostID(), level, kNoHailValue);
    }
}

bool mOwnerIsComputer(const tShipInfo& ship)
{
    const tTeamRoster* roster = ship.mGetRoster();
    const tTeamInfo* owner = roster ? roster->mGetTeam(ship.mGetOwnerTeam()) : nullptr;
    // A missing owner also gives false, so false does not prove a human owner.
    return owner && !owner->mIsHuman();
}

tShipInfo* mFirstShipOf(const tTeamRoster* roster, std::int32_t team)
{
    const tTeamInfo* owner = roster ? roster->mGetTeam(team) : nullptr;
    return owner ? owner->mGetShips().mCurrent() : nullptr;
}

void mShowToPlayer(const tTeamRoster* roster, std::int32_t text, eTextMode mode)
{
    if (roster && text != kNoText) {
        roster->mShowText(kPlayerTeam, text, mode, nullptr);
    }
}

void mEndPlayerTeam(const tTeamRoster* roster, std::int32_t endReason)
{
    const tTeamInfo* team = roster ? roster->mGetTeam(kPlayerTeam) : nullptr;
    // Only a result of 0 counts as undecided; with any other result the new reason is dropped.
    if (team && team->mGetResult() == 0) {
        gScriptInterface.mSetTeamResult(kPlayerTeam, endReason);
    }
}

}  // namespace nStory
