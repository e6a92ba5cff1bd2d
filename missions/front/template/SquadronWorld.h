// tSquadronWorld: the world object of the squadron builds (the fleet and squadron actions): the
// squadron layout (defend side 0, 1, 2; attack side 3, 4, 5; map team 6), which teams are still in
// play and which lost a ship by capture, the flagship charge of the build, and the recount that
// ends every team once one side has no active ship left. The squadron mission holds it: a new
// battle has a new one, with no team in play, no captured loss and no host ship.
#pragma once

#include "BoundedTable.h"
#include "WorldConditions.h"

#include <cstdint>

// What the two builds differ in beyond their tables: the fleet action charges a flagship whatever
// the host-ship counts and queries no stores after it, and its victory states start no recount when
// authority is granted.
enum class eSquadronBuild : std::int32_t { kSquadronAction, kFleetAction };

class tSquadronWorld : public tWorldConditions {
public:
    static constexpr std::int32_t kTeams = 7;  // the recount ends teams 0 to 6

    tSquadronWorld(const tFrontValues& values, eSquadronBuild build);

    // When one side has no active ship left, every existing team without an end reason gets one:
    // won (8) while it is in play, lost (0x1000) otherwise.
    void mRecount() override;
    // The flagship's credit less its hull cost (squadron action: only while both sides have host
    // ships; then it queries its stores of kinds 0 and 1).
    void mChargeHostShip(tShipInfo& flagship) override;

    eSquadronBuild mGetBuild() const { return fBuild; }
    void mSetTeamInPlay(std::int32_t team, bool inPlay) { fTeamInPlay.mSet(team, inPlay ? 1 : 0); }
    bool mIsTeamInPlay(std::int32_t team) const { return fTeamInPlay.mGet(team) != 0; }
    void mMarkLostShipToCapture(std::int32_t team) { fLostShipToCapture.mSet(team, 1); }
    bool mHasLostShipToCapture(std::int32_t team) const { return fLostShipToCapture.mGet(team) != 0; }

protected:
    std::int32_t mRecountReason(std::int32_t team) const override;

private:
    eSquadronBuild fBuild;
    tBoundedTable<0, kTeams - 1> fLostShipToCapture;
    tBoundedTable<0, kTeams - 1> fTeamInPlay;
};
