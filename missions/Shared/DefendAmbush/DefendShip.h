// The defending ship's first state, which most members of the family share: it keeps the flag of
// the last scan report and subscribes to the next one. The ship classes derive from
// nDefend::tDefendShipBase and give their own start.
#pragma once

#include "FamilyClasses.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"

#include <cstdint>

class tDefendTeamShipInitialState;

namespace nDefend {

class tDefendShipBase : public tEntersBaseState<tShipInfo, tDefendTeamShipInitialState> {};

}  // namespace nDefend

class tDefendTeamShipInitialState final : public tChildActorState<nDefend::tDefendShipBase> {
    MISSION_STATE(tDefendTeamShipInitialState)

public:
    void mOnScan(tShipInfo* ship, std::uint8_t flag) override;
    bool mScanReported() const { return fScanReported != 0; }

private:
    std::uint8_t fScanReported = 0;
};
