// The player team of every story and bonus mission (team 0, the human player's) and its ships.
// nStory::tStoryPlayerTeam is the team's behaviour; what differs from mission to mission (where
// the ships come from, the level words, the result record) is read from the tables of the team's
// mission. A deliverable binds it to its victory condition in one line:
//
//   class tPlayerTeam final : public nStory::tStoryPlayerTeamOf<tBaseVictory> {};
#pragma once

#include "FamilyClasses.h"
#include "StoryCommon.h"
#include "StoryRoles.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"

#include <cstdint>

class tPlayerTeamBaseState;
class tPlayerShipBaseState;

class tPlayerShip final : public tEntersBaseState<tShipInfo, tPlayerShipBaseState> {
public:
    // Subscribes the events the mission's player ships follow.
    void mOnStart() override;
};

class tPlayerShipBaseState final : public tChildActorState<tPlayerShip> {
    MISSION_STATE(tPlayerShipBaseState)
};

namespace nStory {

// The team start (the first ship becomes the player's ship when the team is human) is the one
// every story template's player team has.
class tStoryPlayerTeam : public tCommandedTeam {
public:
    // A bonus mission's three named ships from the design keys of its text table.
    void mCreateShips() override;
    // One player ship per host ship record, numbered by the player-ship counter; none where the
    // mission names its ships itself.
    bool mAddShipFromRecord(const tShipRecord* record) override;
    // The level word and the debrief text of the level; "Disconnect.\n" alone for a team that left.
    void mOnDebrief(std::int32_t level) override;
    // The result record of a story mission: level, its value, bonus, reward, the next mission and
    // the awards.
    void mOnFinalReport(tVictoryCondition* victory) override;
};

// The player team of a mission whose victory condition is V.
template <class V>
using tStoryPlayerTeamOf = tCreatesVictory<tEntersBaseState<tStoryPlayerTeam, tPlayerTeamBaseState>, V>;

}  // namespace nStory

class tPlayerTeamBaseState final : public tChildActorState<nStory::tStoryPlayerTeam> {
    MISSION_STATE(tPlayerTeamBaseState)

public:
    // Shows the ship's log to team 0.
    void mOnEnter() override;
};
