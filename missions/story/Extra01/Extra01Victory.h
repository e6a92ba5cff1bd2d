// Extra01's victory: the gangster supership and the four pirate ships must all be neutralized;
// hitting the planet rates nothing.
#pragma once

#include "Extra01Rules.h"
#include "StoryPlayerTeam.h"
#include "StoryVictory.h"

class tBaseVictoryState;

class tBaseVictory final : public nStory::tStoryVictory<nExtra01::tCounters, tBaseVictoryState> {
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
