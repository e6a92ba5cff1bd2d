// Saga06's victory: the base station (primary objective) and its three escorts (secondary) decide;
// the allies are reported only.
#pragma once

#include "Saga06Rules.h"
#include "StoryPlayerTeam.h"
#include "StoryVictory.h"

class tBaseVictoryState;

class tBaseVictory final : public nStory::tStoryVictory<nSaga06::tCounters, tBaseVictoryState> {
public:
    using tStoryVictory::tStoryVictory;
};

// Team 0, the player's, judged by this mission's condition.
class tPlayerTeam final : public nStory::tStoryPlayerTeamOf<tBaseVictory> {};

class tBaseVictoryState final : public nStory::tStoryVictoryState<tBaseVictory> {
    MISSION_STATE(tBaseVictoryState)

protected:
    // An escort that team 0 owns by now is no longer counted when it is destroyed or disengages.
    bool mTargetLossCounts(const nStory::tSlotRow& row, const tShipInfo& ship,
                           nStory::eLossKind kind) const override;
    void mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind) override;
};
