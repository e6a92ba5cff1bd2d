// Team 0 of every mission on story template B (the human player's) and its ships. The team's ships
// come from the host's ship records; its debrief text and result record are read from the tables of
// the team's mission. A deliverable binds the team to its victory condition in one line:
//
//   class tPlayerTeam final : public nStoryB::tStoryBPlayerTeamOf<tBaseVictory> {};
#pragma once

#include "FamilyClasses.h"
#include "StoryBTables.h"
#include "StoryCommon.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"

#include <cstdint>

class tPlayerTeamBaseState;
class tPlayerShipBaseState;

class tPlayerShip final : public tEntersBaseState<tShipInfo, tPlayerShipBaseState> {
public:
    // Loads the mission's shipment and follows the transfers, where the mission has them.
    void mOnStart() override;
};

class tPlayerShipBaseState final : public tChildActorState<tPlayerShip> {
    MISSION_STATE(tPlayerShipBaseState)

public:
    // A delivered transfer ends the ship's subscription: it subscribes again, so that every
    // transfer is reported.
    void mOnShipTransfer(tShipInfo* first, tShipInfo* second, std::int32_t kind) override;
};

namespace nStoryB {

class tStoryBPlayerTeam : public nStory::tCommandedTeam {
public:
    // One player ship per host ship record, with the record's design, value and ship name.
    bool mAddShipFromRecord(const tShipRecord* record) override;
    // The debrief text of the level; the forfeit text for a team that left.
    void mOnDebrief(std::int32_t level) override;
    // The result record: level, its value, bonus, reward 300, the next mission and the awards.
    void mOnFinalReport(tVictoryCondition* victory) override;
};

template <class V>
using tStoryBPlayerTeamOf = tCreatesVictory<tEntersBaseState<tStoryBPlayerTeam, tPlayerTeamBaseState>, V>;

}  // namespace nStoryB

// Team 0's one state: the ship's log on its timer after entry, and the mission's follow-up text.
class tPlayerTeamBaseState final : public tChildActorState<nStoryB::tStoryBPlayerTeam> {
    MISSION_STATE(tPlayerTeamBaseState)

public:
    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
};
