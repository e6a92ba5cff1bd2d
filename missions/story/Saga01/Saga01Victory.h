// Saga01's victory: the starbase (primary objective) and the six fighter ships (secondary) decide;
// the allies and fellow pirates are reported in groups, each freighter lost adds to the bonus.
#pragma once

#include "Saga01Rules.h"
#include "StoryPlayerTeam.h"
#include "StoryVictory.h"

class tBaseVictoryState;

class tBaseVictory final : public nStory::tStoryVictory<nSaga01::tCounters, tBaseVictoryState> {
public:
    using tStoryVictory::tStoryVictory;
};

// Team 0, the player's, judged by this mission's condition.
class tPlayerTeam final : public nStory::tStoryPlayerTeamOf<tBaseVictory> {};

class tBaseVictoryState final : public nStory::tStoryVictoryState<tBaseVictory> {
    MISSION_STATE(tBaseVictoryState)

protected:
    void mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind) override;
};
