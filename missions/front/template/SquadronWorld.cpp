// The squadron builds' world object: teams in play, captures, the flagship charge and the recount.
#include "SquadronWorld.h"

#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

namespace {

constexpr std::int32_t kCode20Charge = 2;  // sent to the host before a flagship is charged
constexpr std::int32_t kStoreDrones = 0;   // the stores a charged flagship asks for afterwards
constexpr std::int32_t kStoreDronesSet = 1;

}  // namespace

tSquadronWorld::tSquadronWorld(const tFrontValues& values, eSquadronBuild build)
    : tWorldConditions(values), fBuild(build)
{
}

void tSquadronWorld::mRecount()
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    mCountSides(*roster);
    if (fDefendTeamsAlive > 0 && fAttackTeamsAlive > 0) {
        return;
    }
    mEndTeams(*roster, kTeams);
}

std::int32_t tSquadronWorld::mRecountReason(std::int32_t team) const
{
    return mIsTeamInPlay(team) ? kEndWon : kEndLost;
}

void tSquadronWorld::mChargeHostShip(tShipInfo& flagship)
{
    if (tTeamRoster* roster = gScriptInterface.mGetRoster()) {
        roster->mSendCode20(kCode20Charge);
    }
    const std::int32_t team = flagship.mGetOwnerTeam();
    const std::int32_t credit = mGetCharge(team);
    const std::int32_t cost = mGetHullCost(flagship.mGetHullClass());
    const bool fleet = fBuild == eSquadronBuild::kFleetAction;
    const bool charged = credit > cost && (fleet || (fDefendHostShips > 0 && fAttackHostShips > 0));
    mSetCharge(team, charged ? credit - cost : 0);
    if (!fleet) {
        flagship.mQueryStores(kStoreDrones);
        flagship.mQueryStores(kStoreDronesSet);
    }
}
