// The campaign-map patrols on the foray template (Foray01, Foray02, Foray03): their rules and the
// mission class they share, which holds the battle's world object (the foray layout with the
// pirate team) and the patrols' rules over the patrol's data. Each patrol's mission class derives
// from tPatrolMission with its own tForayData.
#pragma once

#include "ForayMission.h"
#include "ForayRules.h"
#include "ForayWorld.h"

// The patrols' rules: every team's ships come from the host's records (requested at once as ships
// of the team's side at its class's start slot), every ship gets its state, and a team is rated by
// the template's damage rating.
class tPatrolRules final : public tForayRules {
public:
    explicit tPatrolRules(const tForayData& data) : tForayRules(tForayValues{}), fData(data) {}

    bool mAddTeamShip(tForayTeam& team, const tShipRecord* record) override;
    void mCreateTeamShips(tForayTeam& /*team*/) override {}
    bool mWantsShipState(const tForayShip& /*ship*/) const override { return true; }
    void mOnShipStateEnter(tForayShip& /*ship*/) override {}
    void mOnShipAuthorityGranted(tForayShip& /*ship*/) override {}
    void mOnVictoryEnter(tForayVictoryState& /*state*/) override {}
    void mBeforeVictoryLoss(tForayVictoryState& /*state*/, tShipInfo& /*ship*/, eForayLoss /*loss*/) override
    {
    }
    std::int32_t mLevelOf(const tForayVictoryState& state, std::int32_t team) const override;

private:
    const tForayData& fData;
};

class tPatrolMission : public tForayMission {
public:
    explicit tPatrolMission(const tForayData& data)
        : tForayMission(data, fRules, fWorld), fWorld(kForayLayout, kForayPirateTeam), fRules(data)
    {
    }

private:
    tWorldConditions fWorld;
    tPatrolRules fRules;
};
