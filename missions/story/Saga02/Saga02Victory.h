// Saga02's victory: the convoy freighters (primary objective) and the escorts (secondary) decide;
// a freighter that reaches the colony is lost to the raid.
#pragma once

#include "Saga02Rules.h"
#include "StoryPlayerTeam.h"
#include "StoryVictory.h"

class tBaseVictoryState;

class tBaseVictory final : public nStory::tStoryVictory<nSaga02::tCounters, tBaseVictoryState> {
public:
    using tStoryVictory::tStoryVictory;
};

// Team 0, the player's, judged by this mission's condition.
class tPlayerTeam final : public nStory::tStoryPlayerTeamOf<tBaseVictory> {};

class tBaseVictoryState final : public nStory::tStoryVictoryState<tBaseVictory> {
    MISSION_STATE(tBaseVictoryState)

public:
    // A freighter's arrival at the colony, counted once per freighter and only on an event after
    // the one that marked it arrived.
    void mOnShipArrived(tShipInfo* ship) override;

protected:
    void mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind) override;
};
