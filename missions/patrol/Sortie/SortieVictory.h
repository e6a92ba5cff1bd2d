// The campaign-map patrol's victory conditions and states, one pair per team. Every state hands
// each loss to the statistics recorder, ends the teams on the recorder's result timer and rates
// its team from the two sides' objectives.
#pragma once

#include "CampaignVictory.h"

#include <cstdint>

class tShipInfo;

namespace nSortieVictory {

// The level of a team of `side` from the objective flags of both sides.
std::int32_t mLevelOf(std::int32_t side);
void mOnScan(std::int32_t team, std::uint8_t scanFlag);
void mOnTeamLeft();
void mOnTimer(std::int32_t timerID);

}  // namespace nSortieVictory

// The victory state of team kTeam, owned by a condition of class tCondition.
template <class tCondition, std::int32_t kTeam>
class tSortieVictoryStateOf : public tCampaignVictoryStateOf<tCondition, kTeam> {
public:
    using tCampaignVictoryStateOf<tCondition, kTeam>::tCampaignVictoryStateOf;

    void mOnScan(tShipInfo* /*ship*/, std::uint8_t scanFlag) override
    {
        nSortieVictory::mOnScan(kTeam, scanFlag);
    }
    // A team that leaves takes its ships out of play: the battle may be over.
    void mOnTeamLeft(std::int32_t /*a0*/, std::int32_t /*a1*/) override { nSortieVictory::mOnTeamLeft(); }
    void mOnTimer(std::int32_t timerID) override { nSortieVictory::mOnTimer(timerID); }
    std::int32_t mGetResult(std::int32_t /*team*/) override { return nSortieVictory::mLevelOf(kTeam % 2); }
};

CAMPAIGN_VICTORY(tSortieVictoryStateOf, 0, tAttacker1Victory, tAttacker1VictoryState,
                 mSetAttacker1VictoryState);
CAMPAIGN_VICTORY(tSortieVictoryStateOf, 2, tAttacker2Victory, tAttacker2VictoryBaseState,
                 mSetAttacker2VictoryState);
CAMPAIGN_VICTORY(tSortieVictoryStateOf, 4, tAttacker3Victory, tAttacker3VictoryBaseState,
                 mSetAttacker3VictoryState);
CAMPAIGN_VICTORY(tSortieVictoryStateOf, 1, tDefender1Victory, tDefender1VictoryBaseState,
                 mSetDefender1VictoryState);
CAMPAIGN_VICTORY(tSortieVictoryStateOf, 3, tDefender2Victory, tDefender2VictoryBaseState,
                 mSetDefender2VictoryState);
CAMPAIGN_VICTORY(tSortieVictoryStateOf, 5, tDefender3Victory, tDefender3VictoryBaseState,
                 mSetDefender3VictoryState);
