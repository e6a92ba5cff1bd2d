// What the victory states of the campaign-map patrol and of the convoy raid share: every ship
// loss, whichever team's ship it is, goes to the mission's statistics recorder, which then checks
// whether the battle is over (tCampaignVictoryStateOf); and CAMPAIGN_VICTORY, which declares one
// team's victory state, handing itself to the recorder when entered, and its victory condition.
// The recorder is the one of the mission being built: gMissionStatistics of its own
// MissionStatistics.h.
#pragma once

#include "CampaignTemplate.h"
#include "MissionStatistics.h"

#include "Actor/State.h"
#include "Victory/VictoryState.h"

#include <cstdint>

class tShipInfo;

// A victory state of team kTeam, owned by a condition of class tCondition.
template <class tCondition, std::int32_t kTeam>
class tCampaignVictoryStateOf : public tChildActorVictoryState<tCondition> {
public:
    using tChildActorVictoryState<tCondition>::tChildActorVictoryState;
    // The recorder no longer hands a bonus to the state.
    ~tCampaignVictoryStateOf() override { gMissionStatistics.mForgetVictoryState(this); }

    void mOnShipDestroyed(tShipInfo* ship) override { mOnLoss(ship, tShipStatistics::kDestroyed); }
    void mOnShipCaptured(tShipInfo* ship) override { mOnLoss(ship, tShipStatistics::kCaptured); }
    void mOnShipDisengaged(tShipInfo* ship) override { mOnLoss(ship, tShipStatistics::kDisengaged); }

private:
    static void mOnLoss(tShipInfo* ship, std::int32_t status)
    {
        gMissionStatistics.mRecordStatus(ship, status);
        gMissionStatistics.mCheckSides();
    }
};

// Declares the victory state `state` of team `team` on base<condition, team> (a
// tCampaignVictoryStateOf), which hands itself to the recorder with its setter `handOver` when
// entered, and the victory condition `condition` whose one state it is.
#define CAMPAIGN_VICTORY(base, team, condition, state, handOver)                                             \
    class condition;                                                                                         \
    class state : public base<condition, team> {                                                             \
        MISSION_STATE(state)                                                                                 \
    public:                                                                                                  \
        using base<condition, team>::base;                                                                   \
        void mOnEnter() override { gMissionStatistics.handOver(this); }                                      \
    };                                                                                                       \
    class condition : public tCampaignVictoryOf<state> {                                                     \
    public:                                                                                                  \
        using tCampaignVictoryOf<state>::tCampaignVictoryOf;                                                 \
    }
