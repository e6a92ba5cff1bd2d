// The convoy raid's victory conditions and states, one pair per team. Every state records each
// loss and runs the referee's end check; the warship teams' states rate their team from the
// objectives, the freighter and disguised-warship states always rate a draw.
#pragma once

#include "CampaignTemplate.h"
#include "CampaignVictory.h"
#include "MissionStatistics.h"

#include <cstdint>

namespace nConvoyVictory {

// The level of team 0..5: a warship team's from its side's objectives, a draw for the convoy's
// own two teams.
std::int32_t mLevelOf(std::int32_t team);

}  // namespace nConvoyVictory

// The victory state of team kTeam, owned by a condition of class tCondition, with the referee and
// the campaign prestige.
template <class tCondition, std::int32_t kTeam>
class tConvoyVictoryStateOf : public tCampaignVictoryStateOf<tCondition, kTeam> {
public:
    tConvoyVictoryStateOf()
        : tCampaignVictoryStateOf<tCondition, kTeam>(gMissionStatistics, kCampaignPrestige)
    {
    }

    std::int32_t mGetResult(std::int32_t /*team*/) override { return nConvoyVictory::mLevelOf(kTeam); }
    // A team that leaves takes its ships out of play without a loss event.
    void mOnTeamLeft(std::int32_t /*a0*/, std::int32_t /*a1*/) override { gMissionStatistics.mOnTeamLeft(); }
};

class tAttacker1VictoryState;
class tDefender1VictoryBaseState;
class tAttacker2VictoryBaseState;
class tDefender2VictoryBaseState;
class tFreighterVictoryBaseState;
class tQShipVictoryBaseState;

class tAttacker1Victory final : public tCampaignVictoryOf<tAttacker1VictoryState> {
public:
    using tCampaignVictoryOf::tCampaignVictoryOf;
};
class tDefender1Victory final : public tCampaignVictoryOf<tDefender1VictoryBaseState> {
public:
    using tCampaignVictoryOf::tCampaignVictoryOf;
};
class tAttacker2Victory final : public tCampaignVictoryOf<tAttacker2VictoryBaseState> {
public:
    using tCampaignVictoryOf::tCampaignVictoryOf;
};
class tDefender2Victory final : public tCampaignVictoryOf<tDefender2VictoryBaseState> {
public:
    using tCampaignVictoryOf::tCampaignVictoryOf;
};
class tFreighterVictory final : public tCampaignVictoryOf<tFreighterVictoryBaseState> {
public:
    using tCampaignVictoryOf::tCampaignVictoryOf;
};
class tQShipVictory final : public tCampaignVictoryOf<tQShipVictoryBaseState> {
public:
    using tCampaignVictoryOf::tCampaignVictoryOf;
};

class tAttacker1VictoryState final : public tConvoyVictoryStateOf<tAttacker1Victory, 0> {
    MISSION_STATE(tAttacker1VictoryState)
};
class tDefender1VictoryBaseState final : public tConvoyVictoryStateOf<tDefender1Victory, 1> {
    MISSION_STATE(tDefender1VictoryBaseState)
};
class tAttacker2VictoryBaseState final : public tConvoyVictoryStateOf<tAttacker2Victory, 2> {
    MISSION_STATE(tAttacker2VictoryBaseState)
};
class tDefender2VictoryBaseState final : public tConvoyVictoryStateOf<tDefender2Victory, 3> {
    MISSION_STATE(tDefender2VictoryBaseState)
};
class tFreighterVictoryBaseState final : public tConvoyVictoryStateOf<tFreighterVictory, 4> {
    MISSION_STATE(tFreighterVictoryBaseState)
};
class tQShipVictoryBaseState final : public tConvoyVictoryStateOf<tQShipVictory, 5> {
    MISSION_STATE(tQShipVictoryBaseState)
};
