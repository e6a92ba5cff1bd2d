// tMissionStatistics in the battle: records for starting ships and the decided end check, which
// hands the bonuses to the warship teams' victory states once per battle.
#include "MissionStatistics.h"

#include "CodeTables.h"

#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryState.h"

#include <new>
#include <utility>

tShipStatistics::tStartValues tShipStatistics::mReadStart(tShipInfo* ship)
{
    tStartValues start;
    if (!ship) {
        return start;
    }
    start.fRace = ship->mGetRace();
    start.fHullClass = HullClassIndex(static_cast<std::uint32_t>(ship->mGetHullClass()));
    const char* className = ship->mQueryName();
    start.fClassName = className ? className : "";
    start.fCustomID = ship->mGetCustomID();
    start.fShipName = ship->mGetName();
    start.fDamage = ship->mQueryDamage();
    start.fBPV = ship->mGetBPV();
    start.fOwner = ship->mGetOwnerTeam();
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    start.fOwnerTeam = roster ? roster->mGetTeam(start.fOwner) : nullptr;
    start.fOriginallyHuman = start.fOwnerTeam && start.fOwnerTeam->mIsHuman();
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
    mAddBonuses();
    mSetResults();
    return true;
}

void tMissionStatistics::mAddBonuses()
{
    // Every decided run scores the same table again; the states take it once, so that every side
    // reports the same bonus.
    if (fBonusesAdded) {
        return;
    }
    const std::pair<tVictoryState*, std::int32_t> bonuses[] = {
        {fAttacker1VictoryState, 0}, {fAttacker2VictoryState, 2}, {fDefender1VictoryState, 1},
        {fDefender2VictoryState, 3}};
    for (const auto& entry : bonuses) {
        if (entry.first) {
            entry.first->mAddBonus(fBonusPrestige[entry.second]);
        }
    }
    fBonusesAdded = true;
}
