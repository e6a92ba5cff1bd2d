// The stargate assault on the shipyard template: slot 6 holds an enemy starbase (custom id 1003)
// and a stargate (1007) instead of docks, with an escort when humans bring enough ships; the
// defenders may start with their systems restricted (the passive defence); the teams' victory
// states count the starbase's loss and the configuration's bonuses, and one battle-wide end reason
// goes to every team through the configuration kit's recording.
#pragma once

#include "MissionConfig.h"
#include "ShipyardRules.h"

#include "Actor/Handle.h"
#include "Ship/ShipInfo.h"

#include <cstdint>

// tStargateTally: the state of one battle: the stargate once it has started, the human ships handed
// in, the passive defence, the defenders' custom ids and whether the starbase is lost, with the
// configuration record, which is the plug-in's for its life. The stargate rules hold it, so a new
// battle has no stargate, no human ship, the passive defence on, defender ids from 950 and the
// starbase standing.
class tStargateTally {
public:
    static constexpr std::int32_t kStarbaseID = 1003;
    static constexpr std::int32_t kStargateID = 1007;
    static constexpr std::int32_t kFirstDefenderID = 950;

    explicit tStargateTally(tMissionConfig& config) : fConfig(config) {}

    // The end rule: one end reason for every team of slots 0 to 6 (through the kit's recording):
    // 4096 when the attackers are gone while the starbase team has an active ship, 0x80000 when
    // both are gone, 8 when the starbase team and the defenders are gone, 4096 when no human team
    // of slots 0 to 5 has an active ship; else nothing.
    void mEvaluate();
    void mSetStarbaseLost() { fStarbaseLost = true; }
    bool mIsStarbaseLost() const { return fStarbaseLost; }

    tMissionConfig& fConfig;
    tHandle<tShipInfo> fStargate;
    std::int32_t fHumanShipCount = 0;
    bool fPassiveDefence = true;
    std::int32_t fNextDefenderID = kFirstDefenderID;
    bool fStarbaseLost = false;
};

class tStargateRules final : public tShipyardRules {
public:
    explicit tStargateRules(tMissionConfig& config);

    tStargateTally fStargate;

    // Computer teams' actors get their states only on the side with authority.
    bool mWantsState(const tTeamInfo* team) const override;
    // The escort (below); the starbase and stargate come from the host's records.
    // The escort, when the humans brought more than one ship's worth (authority only).
    void mCreateShipyardShips(tOTDTeam& team) override;
    // Each record for slot 6: the starbase from the record, and the stargate.
    bool mAddShipyardShip(tOTDTeam& team, const tShipRecord* record) override;
    // An attacker as the template requests it, counted; a defender with an id from 950.
    bool mAddTeamShip(tShipyardTeam& team, const tShipRecord* record) override;
    // The stargate is kept once it starts; an attacker ship sends its two start values.
    void mOnShipStart(tShipInfo& ship) override;
    // The stargate's start code, and the restricted start of the starbase, the stargate and the
    // defender ships while the passive defence holds.
    void mOnShipStateEnter(tShipInfo& ship) override;
    // The starbase and the stargate announce themselves as the starbase.
    void mAnnounceLoss(eShipyardRole shipClass, eShipLoss loss) override;
    void mOnVictoryEnter(tBaseVictoryState& state) override;
    void mOnVictoryShipDestroyed(tBaseVictoryState& state, tShipInfo* ship) override;
    void mOnVictoryShipCaptured(tBaseVictoryState& state, tShipInfo* ship) override;
    void mOnVictoryShipDisengaged(tBaseVictoryState& state, tShipInfo* ship) override;
    // The state's own team lost its last ship by disengaging.
    bool mOwnTeamLost(const tBaseVictoryState& state) const override;
    // The starbase lost.
    bool mIsTargetLost() const override { return fStargate.mIsStarbaseLost(); }
    void mEvaluate() override { fStargate.mEvaluate(); }

    // The escort's budget for a human ship count: 67 a count, and above 180 the remainder of 40
    // plus 140.
    static std::int32_t EscortBudget(std::int32_t humanShipCount);

private:
    static constexpr std::int32_t kTeams = 7;
    // The own team of a state lost its last ship by disengaging: it rates 3 whatever else happens.
    bool fOwnShipsGone[kTeams] = {};
};
