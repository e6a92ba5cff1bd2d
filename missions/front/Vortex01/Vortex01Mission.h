// tVortex01Mission: the stargate assault. Attack teams 0 to 2 must destroy the starbase of the
// starbase team 6, whose loss takes the stargate out of play; defend teams 3 to 5 hold it. The
// battle runs on the stargate rules (StargateRules.h) and the configuration kit.
#pragma once

#include "ShipyardMission.h"
#include "StargateRules.h"

class tVortex01Mission : public tShipyardMission {
public:
    // The stargate rules of this battle, with the plug-in's configuration record.
    tVortex01Mission();

    // The table's values; the spec's bytes 116 and 120 keep what the record had.
    void mFillMissionSpec(tMissionSpec& spec) override;
    tLocationMask mGetLocationMask(std::int32_t variant) override;
    // The attackers' briefing for teams 0 to 2, the defenders' for teams 3 to 6.
    void mFillNameIndex() override;
    void mFillStrengths() override;
    // The framework's start; the configuration (read once a battle), the battle-log header and
    // the integrity check; the relations; then the end rule once.
    void mStartMission() override;

private:
    std::int32_t fStarbaseStrength = 16;
    tStargateRules fStargateRules;
};
