// tMissionStatistics in the battle: records for starting ships and the decided end check, which
// hands the bonuses to the warship teams' victory states once per battle.
#include "MissionStatistics.h"

#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryState.h"

#include <new>

tShipStatistics::tStartValues tShipStatistics::mReadStart(tShipInfo* ship)
{
    tStartValues start;
    if (ship) {
        ReadCampaignShipStart(*ship, gScriptInterface.mGetRoster(), start);
    }
    return start;
}

bool tMissionStatistics::mAddShip(tShipInfo* ship)
{
    // A record that cannot be allocated is not appended.
    mAppend(new (std::nothrow) tShipStatistics(ship, tShipStatistics::mReadStart(ship)));
    return true;
}

bool tMissionStatistics::mCheckSides()
{
    if (!mCountSides()) {
        return false;
    }
    mSetObjectives();
    mRefreshDamage();
    mScoreEnd();
    mAddWarshipBonuses();
    mSetResults();
    return true;
}

void tMissionStatistics::mOnTeamLeft()
{
    // Before any ship has started there is no battle to decide.
    if (fShips) {
        mCheckSides();
    }
}

void tMissionStatistics::mAddWarshipBonuses()
{
    // Every decided run scores the same table again; the states take it once, so that every side
    // reports the same bonus. The freighter and disguised-warship states get nothing.
    if (fBonusesAdded) {
        return;
    }
    const std::int32_t warshipTeams[] = {0, 2, 1, 3};
    mAddBonuses(warshipTeams);
    fBonusesAdded = true;
}
