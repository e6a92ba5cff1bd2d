// The convoy raid's victory conditions and states, one pair per team. Every state records each
// loss and runs the referee's end check; the warship teams' states rate their team from the
// objectives, the freighter and disguised-warship states always rate a draw.
#pragma once

#include "CampaignTemplate.h"

#include "Victory/VictoryState.h"

#include <cstdint>

class tShipInfo;

namespace nConvoyVictory {

// The level of team 0..5: a warship team's from its side's objectives, a draw for the convoy's
// own two teams.
std::int32_t mLevelOf(std::int32_t team);
void mHandOver(std::int32_t team, tVictoryState* state);
void mOnLoss(tShipInfo* ship, std::int32_t status);

} // namespace nConvoyVictory

template <class tCondition, std::int32_t kTeam>
class tConvoyVictoryStateOf : public tChildActorVictoryState<tCondition> {
public:
    using tChildActorVictoryState<tCondition>::tChildActorVictoryState;

    void mOnEnter() override { nConvoyVictory::mHandOver(kTeam, this); }
    void mOnShipDestroyed(tShipInfo* ship) override { nConvoyVictory::mOnLoss(ship, 32); }
    void mOnShipCaptured(tShipInfo* ship) override { nConvoyVictory::mOnLoss(ship, 8); }
    void mOnShipDisengaged(tShipInfo* ship) override { nConvoyVictory::mOnLoss(ship, 16); }
    std::int32_t mGetResult(std::int32_t /*team*/) override { return nConvoyVictory::mLevelOf(kTeam); }
};

#define CONVOY_VICTORY(team, condition, state)                                  \
    class condition;                                                            \
    class state : public tConvoyVictoryStateOf<condition, team> {               \
        MISSION_STATE(state)                                                    \
    public:                                                                     \
        using tConvoyVictoryStateOf<condition, team>::tConvoyVictoryStateOf;    \
    };                                                                          \
    class condition : public tCampaignVictoryOf<state> {                        \
    public:                                                                     \
        using tCampaignVictoryOf<state>::tCampaignVictoryOf;                    \
    }

CONVOY_VICTORY(0, tAttacker1Victory, tAttacker1VictoryState);
CONVOY_VICTORY(1, tDefender1Victory, tDefender1VictoryBaseState);
CONVOY_VICTORY(2, tAttacker2Victory, tAttacker2VictoryBaseState);
CONVOY_VICTORY(3, tDefender2Victory, tDefender2VictoryBaseState);
CONVOY_VICTORY(4, tFreighterVictory, tFreighterVictoryBaseState);
CONVOY_VICTORY(5, tQShipVictory, tQShipVictoryBaseState);

#undef CONVOY_VICTORY
