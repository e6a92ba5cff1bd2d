// Saga05's victory: the princess taken out of the battle (primary objective) and the three escorts
// (secondary) decide; the state follows the princess from ship to ship.
#pragma once

#include "Saga05Rules.h"
#include "StoryPlayerTeam.h"
#include "StoryVictory.h"

class tBaseVictoryState;

class tBaseVictory final : public nStory::tStoryVictory<nSaga05::tCounters, tBaseVictoryState> {
public:
    using tStoryVictory::tStoryVictory;
};

// Team 0, the player's, judged by this mission's condition.
class tPlayerTeam final : public nStory::tStoryPlayerTeamOf<tBaseVictory> {};

class tBaseVictoryState final : public nStory::tStoryVictoryState<tBaseVictory> {
    MISSION_STATE(tBaseVictoryState)

public:
    // The princess moved (code 7) from the second ship to the first; both stay subscribed.
    void mOnShipTransfer(tShipInfo* first, tShipInfo* second, std::int32_t kind) override;

protected:
    void mOnPlayerShipLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind) override;
    void mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind) override;

private:
    // The player team has no active ship left.
    bool mLastShipGone() const;
};
