// Saga09's victory: the rival neutralized (primary objective) and told who set the trap
// (secondary) decide; losing the bait fails the mission, and the civilians move the bonus.
#pragma once

#include "Saga09Rules.h"
#include "StoryPlayerTeam.h"
#include "StoryVictory.h"

class tBaseVictoryState;

class tBaseVictory final : public nStory::tStoryVictory<nSaga09::tCounters, tBaseVictoryState> {
public:
    using tStoryVictory::tStoryVictory;
};

// Team 0, the player's, judged by this mission's condition.
class tPlayerTeam final : public nStory::tStoryPlayerTeamOf<tBaseVictory> {};

class tBaseVictoryState final : public nStory::tStoryVictoryState<tBaseVictory> {
    MISSION_STATE(tBaseVictoryState)

public:
    // "Notify" chosen marks the secondary objective; a civilian's last "Inquire" earns a bonus.
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;

protected:
    void mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind) override;
};
