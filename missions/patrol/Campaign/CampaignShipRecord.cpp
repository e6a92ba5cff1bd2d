// The start values every campaign statistics record reads from its ship.
#include "CampaignShipRecord.h"

#include "CodeTables.h"

#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

// Fills `start` from the live ship, reading the owner first because the owner team, and from it
// the human flag, depend on it. With no roster or no such team, the owner team is null and the
// flag false; a null class name becomes "".
void ReadCampaignShipStart(tShipInfo& ship, tTeamRoster* roster, tCampaignShipStart& start)
{
    start.fRace = ship.mGetRace();
    start.fHullClass = HullClassIndex(static_cast<std::uint32_t>(ship.mGetHullClass()));
    const char* className = ship.mQueryName();
    start.fClassName = className ? className : "";
    start.fShipName = ship.mGetName();
    start.fBPV = ship.mGetBPV();
    start.fCustomID = ship.mGetCustomID();
    start.fOwner = ship.mGetOwnerTeam();
    start.fOwnerTeam = roster ? roster->mGetTeam(start.fOwner) : nullptr;
    start.fOriginallyHuman = start.fOwnerTeam && start.fOwnerTeam->mIsHuman();
    start.fStartDamage = ship.mQueryDamage();
}
