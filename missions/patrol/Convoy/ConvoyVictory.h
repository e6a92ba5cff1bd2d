// The convoy raid's victory conditions and states, one pair per team. Every state records each
// loss and runs the referee's end check; the warship teams' states rate their team from the
// objectives, the freighter and disguised-warship states always rate a draw.
#pragma once

#include "CampaignVictory.h"

#include <cstdint>

namespace nConvoyVictory {

// The level of team 0..5: a warship team's from its side's objectives, a draw for the convoy's
// own two teams.
std::int32_t mLevelOf(std::int32_t team);

}  // namespace nConvoyVictory

template <class tCondition, std::int32_t kTeam>
class tConvoyVictoryStateOf : public tCampaignVictoryStateOf<tCondition, kTeam> {
public:
    using tCampaignVictoryStateOf<tCondition, kTeam>::tCampaignVictoryStateOf;

    std::int32_t mGetResult(std::int32_t /*team*/) override { return nConvoyVictory::mLevelOf(kTeam); }
    // A team that leaves takes its ships out of play without a loss event.
    void mOnTeamLeft(std::int32_t /*a0*/, std::int32_t /*a1*/) override { gMissionStatistics.mOnTeamLeft(); }
};

CAMPAIGN_VICTORY(tConvoyVictoryStateOf, 0, tAttacker1Victory, tAttacker1VictoryState,
                 mSetAttacker1VictoryState);
CAMPAIGN_VICTORY(tConvoyVictoryStateOf, 1, tDefender1Victory, tDefender1VictoryBaseState,
                 mSetDefender1VictoryState);
CAMPAIGN_VICTORY(tConvoyVictoryStateOf, 2, tAttacker2Victory, tAttacker2VictoryBaseState,
                 mSetAttacker2VictoryState);
CAMPAIGN_VICTORY(tConvoyVictoryStateOf, 3, tDefender2Victory, tDefender2VictoryBaseState,
                 mSetDefender2VictoryState);
CAMPAIGN_VICTORY(tConvoyVictoryStateOf, 4, tFreighterVictory, tFreighterVictoryBaseState,
                 mSetFreighterVictoryState);
CAMPAIGN_VICTORY(tConvoyVictoryStateOf, 5, tQShipVictory, tQShipVictoryBaseState, mSetQShipVictoryState);
