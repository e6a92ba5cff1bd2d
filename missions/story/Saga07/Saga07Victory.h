// Saga07's victory: the slave ship captured and taken out of the system (primary objective) and
// its three escorts (secondary) decide.
#pragma once

#include "Saga07Rules.h"
#include "StoryPlayerTeam.h"
#include "StoryVictory.h"

class tBaseVictoryState;

class tBaseVictory final : public nStory::tStoryVictory<nSaga07::tCounters, tBaseVictoryState> {
public:
    using tStoryVictory::tStoryVictory;
};

// Team 0, the player's, judged by this mission's condition.
class tPlayerTeam final : public nStory::tStoryPlayerTeamOf<tBaseVictory> {};

class tBaseVictoryState final : public nStory::tStoryVictoryState<tBaseVictory> {
    MISSION_STATE(tBaseVictoryState)

protected:
    // Team 0 has lost its warships once none is left in play, or only the captured slave ship.
    void mOnPlayerShipLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind) override;
    void mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind) override;

private:
    void mOnSlaveShipLoss(tShipInfo& ship, nStory::eLossKind kind);
};
