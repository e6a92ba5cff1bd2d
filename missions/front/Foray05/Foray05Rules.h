// tForay05Rules: the shipyard assault's rules on the shipyard template. The shipyard team requests
// three docks; the host's ships of the fighting teams come with their teams' custom ids; every
// actor gets its state; a ship's loss is announced (a dock's with the shipyard's fall); the owner's
// victory state counts a loss, with bonuses by role and side, ends an owner left without ships and
// runs the end rule of the dock count (tShipyardTally), which these rules keep for the battle.
#pragma once

#include "ShipyardRules.h"
#include "ShipyardTally.h"

class tForay05Rules final : public tShipyardRules {
public:
    tForay05Rules() : tShipyardRules(tShipyardValues{}) {}

    const tShipyardTally& mGetTally() const { return fTally; }

    bool mWantsState(const tTeamInfo* /*team*/) const override { return true; }
    // Three docks, on the side with authority.
    void mCreateShipyardShips(tOTDTeam& team) override;
    // None is created.
    bool mAddShipyardShip(tOTDTeam& /*team*/, const tShipRecord* /*record*/) override { return false; }
    bool mAddTeamShip(tShipyardTeam& team, const tShipRecord* record) override;
    void mOnShipStart(tShipInfo& /*ship*/) override {}
    void mOnShipStateEnter(tShipInfo& /*ship*/) override {}
    void mAnnounceLoss(eShipyardRole shipClass, eShipLoss loss) override;
    void mOnVictoryEnter(tBaseVictoryState& /*state*/) override {}
    void mOnVictoryShipDestroyed(tBaseVictoryState& state, tShipInfo* ship) override;
    void mOnVictoryShipCaptured(tBaseVictoryState& state, tShipInfo* ship) override;
    void mOnVictoryShipDisengaged(tBaseVictoryState& state, tShipInfo* ship) override;
    bool mOwnTeamLost(const tBaseVictoryState& /*state*/) const override { return false; }
    // The shipyard gone.
    bool mIsTargetLost() const override { return fTally.mIsShipyardGone(); }
    void mEvaluate() override { fTally.mEvaluate(); }

private:
    // What the owner's victory state counts for a ship destroyed or captured.
    struct tLossValues {
        std::int32_t fOwnSideBonus = 0;    // the owner holds a slot of the ship's own side
        std::int32_t fOtherSideBonus = 0;  // the owner is of the other side
        std::int32_t fDockBonus = 0;       // a dock, when the owner is an attack team
        std::int32_t fEndReason = 0;       // of an owner left without ships
    };

    // A team out of ships after its own loss: the spectate hint, then the end reason.
    void mEndOutOfShips(tTeamInfo& owner, std::int32_t endReason) const;
    // A ship destroyed or captured, as its owner's condition counts it; then the end rule.
    void mCountLoss(tBaseVictoryState& state, tTeamInfo& owner, const tShipInfo& ship,
                    const tLossValues& values);

    tShipyardTally fTally;
};
