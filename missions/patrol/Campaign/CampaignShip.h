// tCampaignShip: a ship of one of a campaign mission's ship classes, each of which belongs to one
// team of the mission (the class's team, not the ship's current owner).
#pragma once

#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamRoster.h"

#include <cstdint>

class tCampaignShip : public tShipInfo {
public:
    // The team of the ship's class (not its current owner).
    std::int32_t mGetClassTeam() const { return fClassTeam; }

protected:
    explicit tCampaignShip(std::int32_t classTeam) : fClassTeam(classTeam) {}

    // The roster's team of the ship's class; none when it does not exist.
    const tTeamInfo* mFindClassTeam() const
    {
        tTeamRoster* roster = gScriptInterface.mGetRoster();
        return roster ? roster->mGetTeam(fClassTeam) : nullptr;
    }

private:
    std::int32_t fClassTeam;
};
