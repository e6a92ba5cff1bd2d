// The last-side walk, for any record's idea of which teams are alive.
#pragma once

#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

namespace nArena {

template <class tAlive>
bool mSidesRemain(const tTeamRoster& roster, const tAlive& isAlive)
{
    const tTeamInfo* last = nullptr;
    for (std::int32_t i = 0; i < tTeamRoster::kSlots; ++i) {
        const tTeamInfo* team = roster.mGetTeam(i);
        if (!team || !isAlive(i)) {
            continue;
        }
        if (last && team->mGetSide() != last->mGetSide()) {
            return true;
        }
        last = team;
    }
    return false;
}

template <class tTeam, class tRecord>
void mCountLoss(tRecord& record, const tTeamRoster* roster, const tTeamInfo* stateTeam, const tShipInfo& ship,
                std::int32_t charged)
{
    const auto* team = roster ? dynamic_cast<const tTeam*>(roster->mGetTeam(charged)) : nullptr;
    if (!team || !stateTeam || charged != stateTeam->mGetIndex() || ship.mGetCustomID() < 200 ||
        ship.mGetCustomID() > 202) {
        return;
    }
    record.mAddLoss(charged);
    if (record.mGetLosses(charged) != team->mGetShipsAdded()) {
        return;
    }
    roster->mShowText(charged, 5, kTextAnnouncement, nullptr);
    gScriptInterface.mSetTeamResult(charged, kResultLost);
    record.mSetAlive(charged, false);
    record.mCheckLastSideStanding();
}

template <class tTeam>
std::int32_t mLossLevel(const tSideLedger& ledger, const tTeamRoster* roster, std::int32_t team)
{
    const auto* common = roster ? dynamic_cast<const tTeam*>(roster->mGetTeam(team)) : nullptr;
    if (!common) {
        return 2;
    }
    return ledger.mGetLosses(team) == common->mGetShipsAdded() ? 3 : 1;
}

}  // namespace nArena
