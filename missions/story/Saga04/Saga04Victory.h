// Saga04's victory: the Ketrel guards down (secondary objective) open the working "Brainwash" of
// the Glimmerwing, which completes the mission (primary); destroying the Glimmerwing fails it, and
// every other monster lost adds to the bonus.
#pragma once

#include "Saga04Rules.h"
#include "StoryPlayerTeam.h"
#include "StoryVictory.h"

class tBaseVictoryState;

class tBaseVictory final : public nStory::tStoryVictory<nSaga04::tCounters, tBaseVictoryState> {
public:
    using tStoryVictory::tStoryVictory;
};

// Team 0, the player's, judged by this mission's condition.
class tPlayerTeam final : public nStory::tStoryPlayerTeamOf<tBaseVictory> {
public:
    // The guards of the battle's difficulty, asked of the host at each call.
    std::int32_t mGetGuardCount() const;
};

class tBaseVictoryState final : public nStory::tStoryVictoryState<tBaseVictory> {
    MISSION_STATE(tBaseVictoryState)

public:
    // The working "Brainwash": both objectives met.
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* other) override;
    // 2 when team 0 is no tPlayerTeam; else the counters' level with the battle's guard count.
    std::int32_t mGetResult(std::int32_t team) override;

protected:
    void mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& ship, nStory::eLossKind kind) override;

private:
    tPlayerTeam* mPlayerTeam() const;
};
