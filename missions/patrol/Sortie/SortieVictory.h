// The campaign-map patrol's victory conditions and states, one pair per team. Every state hands
// each loss to the statistics recorder, ends the teams on the recorder's result timer and rates
// its team from the two sides' objectives.
#pragma once

#include "CampaignTemplate.h"

#include "Victory/VictoryState.h"

#include <cstdint>

class tShipInfo;

namespace nSortieVictory {

// The level of a team of `side` from the objective flags of both sides.
std::int32_t mLevelOf(std::int32_t side);
// The recorder keeps the victory state of team 0..5.
void mHandOver(std::int32_t team, tVictoryState* state);
void mOnLoss(tShipInfo* ship, std::int32_t status);
void mOnScan(std::int32_t team, std::uint8_t scanFlag);
void mOnTeamLeft();
void mOnTimer(std::int32_t timerID);

} // namespace nSortieVictory

// The victory state of team kTeam, owned by a condition of class tCondition.
template <class tCondition, std::int32_t kTeam>
class tSortieVictoryStateOf : public tChildActorVictoryState<tCondition> {
public:
    using tChildActorVictoryState<tCondition>::tChildActorVictoryState;

    void mOnEnter() override { nSortieVictory::mHandOver(kTeam, this); }
    void mOnShipDestroyed(tShipInfo* ship) override { nSortieVictory::mOnLoss(ship, 32); }
    void mOnShipCaptured(tShipInfo* ship) override { nSortieVictory::mOnLoss(ship, 8); }
    void mOnShipDisengaged(tShipInfo* ship) override { nSortieVictory::mOnLoss(ship, 16); }
    void mOnScan(tShipInfo* /*ship*/, std::uint8_t scanFlag) override { nSortieVictory::mOnScan(kTeam, scanFlag); }
    // A team that leaves takes its ships out of play: the battle may be over.
    void mOnTeamLeft(std::int32_t /*a0*/, std::int32_t /*a1*/) override { nSortieVictory::mOnTeamLeft(); }
    void mOnTimer(std::int32_t timerID) override { nSortieVictory::mOnTimer(timerID); }
    std::int32_t mGetResult(std::int32_t /*team*/) override { return nSortieVictory::mLevelOf(kTeam % 2); }
};

#define SORTIE_VICTORY(team, condition, state)                                  \
    class condition;                                                            \
    class state : public tSortieVictoryStateOf<condition, team> {               \
        MISSION_STATE(state)                                                    \
    public:                                                                     \
        using tSortieVictoryStateOf<condition, team>::tSortieVictoryStateOf;    \
    };                                                                          \
    class condition : public tCampaignVictoryOf<state> {                        \
    public:                                                                     \
        using tCampaignVictoryOf<state>::tCampaignVictoryOf;                    \
    }

SORTIE_VICTORY(0, tAttacker1Victory, tAttacker1VictoryState);
SORTIE_VICTORY(2, tAttacker2Victory, tAttacker2VictoryBaseState);
SORTIE_VICTORY(4, tAttacker3Victory, tAttacker3VictoryBaseState);
SORTIE_VICTORY(1, tDefender1Victory, tDefender1VictoryBaseState);
SORTIE_VICTORY(3, tDefender2Victory, tDefender2VictoryBaseState);
SORTIE_VICTORY(5, tDefender3Victory, tDefender3VictoryBaseState);

#undef SORTIE_VICTORY
