// Extra02's victory: the gangster ship is to be neutralized, the two ZDB ships and the planet must
// survive, and offering the ZDB help wins.
#pragma once

#include "Extra02Rules.h"
#include "StoryPlayerTeam.h"
#include "StoryVictory.h"

class tBaseVictoryState;

class tBaseVictory final : public nStory::tStoryVictory<nExtra02::tCounters, tBaseVictoryState> {
public:
    using tStoryVictory::tStoryVictory;
};

// Team 0, the player's, judged by this mission's condition.
class tPlayerTeam final : public nStory::tStoryPlayerTeamOf<tBaseVictory> {};

class tBaseVictoryState final : public nStory::tStoryVictoryState<tBaseVictory> {
    MISSION_STATE(tBaseVictoryState)

public:
    // "Offer Help", chosen for any ship, ends team 0 with every objective met.
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;

protected:
    // A disengaging player ship fails the mission whenever its team exists, whatever else the
    // team has left.
    void mOnPlayerShipLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind) override;
    void mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind) override;
};
