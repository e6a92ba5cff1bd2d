// The shipyard's dock count and the end rule it decides.
#include "ShipyardTally.h"

#include "ShipyardRules.h"

#include "Interface/ScriptInterface.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

#include <climits>

// Counts lost docks and turns that count, with the teams' active ships, into end results for the
// fighting teams. A dock loss has to be added before mEvaluate is called, since it reads the count
// as it stands. The lost shipyard is tested first and decides alone; only while it stands can the
// absence of active attackers end the battle. The count stops at INT32_MAX because a signed
// integer must not overflow.
void tShipyardTally::mAddDockLost()
{
    if (fDocksLost < INT32_MAX) {
        ++fDocksLost;
    }
}

void tShipyardTally::mEvaluate() const
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    bool active[kShipyardFightingTeams] = {};
    bool attackActive = false;
    for (std::int32_t i = 0; i < kShipyardFightingTeams; ++i) {
        active[i] = IsActiveTeam(roster->mGetTeam(i));
        attackActive = attackActive || (active[i] && IsShipyardAttackSlot(i));
    }
    if (mIsShipyardGone()) {
        for (std::int32_t i = 0; i < kShipyardFightingTeams; ++i) {
            const tTeamInfo* team = roster->mGetTeam(i);
            // A result already given stays, so another evaluation with the shipyard gone does not
            // replace it.
            if (!team || team->mGetResult() != 0) {
                continue;
            }
            if (team->mGetSide() == kShipyardAttackSide) {
                gScriptInterface.mSetTeamResult(i, active[i] ? kEndWon : kEndLost);
            } else if (team->mGetSide() == kShipyardDefendSide) {
                gScriptInterface.mSetTeamResult(i, kEndLost);
            }
        }
        return;
    }
    if (attackActive) {
        return;
    }
    for (std::int32_t i = 0; i < kShipyardFightingTeams; ++i) {
        const tTeamInfo* team = roster->mGetTeam(i);
        if (!team) {
            continue;
        }
        if (team->mGetSide() == kShipyardAttackSide) {
            gScriptInterface.mSetTeamResult(i, kEndLost);
        } else if (team->mGetSide() == kShipyardDefendSide) {
            gScriptInterface.mSetTeamResult(i, active[i] ? kEndWon : kEndLost);
        }
    }
}
