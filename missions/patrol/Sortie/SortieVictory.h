// The campaign-map patrol's victory conditions and states, one pair per team. Every state hands
// each loss to the statistics recorder, ends the teams on the recorder's result timer and rates
// its team from the two sides' objectives.
#pragma once

#include "CampaignTemplate.h"
#include "CampaignVictory.h"
#include "MissionStatistics.h"

#include <cstdint>

class tShipInfo;

namespace nSortieVictory {

// The level of a team of `side` from the objective flags of both sides.
std::int32_t mLevelOf(std::int32_t side);
void mOnScan(std::int32_t team, std::uint8_t scanFlag);
void mOnTeamLeft();
void mOnTimer(std::int32_t timerID);

}  // namespace nSortieVictory

// The victory state of team kTeam, owned by a condition of class tCondition, with the recorder as
// its referee and the campaign prestige.
template <class tCondition, std::int32_t kTeam>
class tSortieVictoryStateOf : public tCampaignVictoryStateOf<tCondition, kTeam> {
public:
    tSortieVictoryStateOf()
        : tCampaignVictoryStateOf<tCondition, kTeam>(gMissionStatistics, kCampaignPrestige)
    {
    }

    void mOnScan(tShipInfo* /*ship*/, std::uint8_t scanFlag) override
    {
        nSortieVictory::mOnScan(kTeam, scanFlag);
    }
    // A team that leaves takes its ships out of play: the battle may be over.
    void mOnTeamLeft(std::int32_t /*a0*/, std::int32_t /*a1*/) override { nSortieVictory::mOnTeamLeft(); }
    void mOnTimer(std::int32_t timerID) override { nSortieVictory::mOnTimer(timerID); }
    std::int32_t mGetResult(std::int32_t /*team*/) override { return nSortieVictory::mLevelOf(kTeam % 2); }
};

class tAttacker1VictoryState;
class tAttacker2VictoryBaseState;
class tAttacker3VictoryBaseState;
class tDefender1VictoryBaseState;
class tDefender2VictoryBaseState;
class tDefender3VictoryBaseState;

class tAttacker1Victory final : public tCampaignVictoryOf<tAttacker1VictoryState> {
public:
    using tCampaignVictoryOf::tCampaignVictoryOf;
};
class tAttacker2Victory final : public tCampaignVictoryOf<tAttacker2VictoryBaseState> {
public:
    using tCampaignVictoryOf::tCampaignVictoryOf;
};
class tAttacker3Victory final : public tCampaignVictoryOf<tAttacker3VictoryBaseState> {
public:
    using tCampaignVictoryOf::tCampaignVictoryOf;
};
class tDefender1Victory final : public tCampaignVictoryOf<tDefender1VictoryBaseState> {
public:
    using tCampaignVictoryOf::tCampaignVictoryOf;
};
class tDefender2Victory final : public tCampaignVictoryOf<tDefender2VictoryBaseState> {
public:
    using tCampaignVictoryOf::tCampaignVictoryOf;
};
class tDefender3Victory final : public tCampaignVictoryOf<tDefender3VictoryBaseState> {
public:
    using tCampaignVictoryOf::tCampaignVictoryOf;
};

class tAttacker1VictoryState final : public tSortieVictoryStateOf<tAttacker1Victory, 0> {
    MISSION_STATE(tAttacker1VictoryState)
};
class tAttacker2VictoryBaseState final : public tSortieVictoryStateOf<tAttacker2Victory, 2> {
    MISSION_STATE(tAttacker2VictoryBaseState)
};
class tAttacker3VictoryBaseState final : public tSortieVictoryStateOf<tAttacker3Victory, 4> {
    MISSION_STATE(tAttacker3VictoryBaseState)
};
class tDefender1VictoryBaseState final : public tSortieVictoryStateOf<tDefender1Victory, 1> {
    MISSION_STATE(tDefender1VictoryBaseState)
};
class tDefender2VictoryBaseState final : public tSortieVictoryStateOf<tDefender2Victory, 3> {
    MISSION_STATE(tDefender2VictoryBaseState)
};
class tDefender3VictoryBaseState final : public tSortieVictoryStateOf<tDefender3Victory, 5> {
    MISSION_STATE(tDefender3VictoryBaseState)
};
