// The teams of a lesson: the pupil's team with its lesson and outcome states, and the teams whose
// ships come from the lesson's lists (targets, opponents, props). The pupil's and the targets'
// ship classes are declared here; each lesson defines their start hooks.
#pragma once

#include "Actor/State.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"

#include <cstdint>

// The pupil's team (team 0). Its states: the lesson, then the outcome states the course victory
// state watches.
class tPlayerTeam : public tTeamInfo {
public:
    // Creates the lesson state, the loser state, the fired-early state and the winner state (each
    // when the lesson has one), and enters the lesson.
    void mOnRegistered() override;
    // Creates the lesson's course victory condition for this team and registers it.
    void mCreateVictory() override;
    // Requests the lesson's list of pupil ships.
    void mCreateShips() override;
    // The team's start, then its first ship becomes the player's ship when the team is human.
    void mStart() override;
    // Level 0: the pass text becomes the standing text, any other level the fail text.
    void mOnDebrief(std::int32_t level) override;
};

// A team whose ships are the lesson's list for its index, requested in list order.
class tCourseListTeam : public tTeamInfo {
public:
    void mCreateShips() override;
};

// Team 1 of the lessons with targets; team 2 of every lesson. Neither has a victory condition.
class tTargetTeam final : public tCourseListTeam {
public:
    // Enters the course's target state (the spawner of the simulator lessons), when it has one.
    void mOnRegistered() override;
};
class tPropTeam final : public tCourseListTeam {};

// Requests a lesson's list of ships for a team: extra 0, custom identifier -1, cells (0, 0) and
// the lesson's second cell, no ship name. A ship the host refuses is left out.
void mRequestCourseShips(tTeamInfo& team);

// The pupil's ship and the targets; each lesson that has them defines their start hooks.
class tPlayerTeamShip : public tShipInfo {
public:
    void mOnStart() override;
};

class tTargetTeamShip : public tShipInfo {
public:
    void mOnStart() override;
};

// Outcome markers of the pupil's team: entering one is what the course victory state watches.
class tPlayerTeamLoserState final : public tChildActorState<tTeamInfo> {
    MISSION_STATE(tPlayerTeamLoserState)
};

class tPlayerTeamFiredEarlyState final : public tChildActorState<tTeamInfo> {
    MISSION_STATE(tPlayerTeamFiredEarlyState)
};

class tPlayerTeamWinnerState final : public tChildActorState<tTeamInfo> {
    MISSION_STATE(tPlayerTeamWinnerState)
};
