// Saga03's victory: the legend (primary objective) and the challenge before the fight (secondary)
// decide; every ship of the mining operation lost, and its first attack, add to the bonus.
#pragma once

#include "Saga03Rules.h"
#include "StoryPlayerTeam.h"
#include "StoryVictory.h"

class tBaseVictoryState;

class tBaseVictory final : public nStory::tStoryVictory<nSaga03::tCounters, tBaseVictoryState> {
public:
    using tStoryVictory::tStoryVictory;
};

// Team 0, the player's, judged by this mission's condition.
class tPlayerTeam final : public nStory::tStoryPlayerTeamOf<tBaseVictory> {};

class tBaseVictoryState final : public nStory::tStoryVictoryState<tBaseVictory> {
    MISSION_STATE(tBaseVictoryState)

public:
    // "Challenge": the legend turns on team 0 and the secondary objective is met.
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
    // The first attack on the mining operation, seen before the mining teams turn hostile.
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;

protected:
    // A disengaging last player ship ends the mission without failing it.
    void mOnPlayerShipLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind) override;
    void mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind) override;
};
