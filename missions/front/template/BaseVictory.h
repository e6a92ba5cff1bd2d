// tBaseVictory: the victory condition of every fighting team of the front template, and its one
// state tBaseVictoryState, which watches the team's losses, notices the loss of the installation,
// lets the world object recount shortly after every loss (the recount ends the battle), adds the
// capture and rating bonuses and rates the team at one of five levels.
#pragma once

#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>

class tShipInfo;
class tTeamInfo;

class tBaseVictory : public tVictoryCondition {
public:
    tBaseVictory() = default;
    explicit tBaseVictory(tTeamInfo* team) : tVictoryCondition(team) {}

    // Enters a tBaseVictoryState with the mission's five level values.
    void mOnRegistered() override;
};

class tBaseVictoryState : public tChildActorVictoryState<tBaseVictory> {
    MISSION_STATE(tBaseVictoryState)
public:
    static constexpr std::int32_t kRecountTimer = 1;

    tBaseVictoryState(std::int32_t level0, std::int32_t level1, std::int32_t level2, std::int32_t level3,
                      std::int32_t level4);

    void mOnEnter() override;
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnTimer(std::int32_t timerID) override;
    // The team's level; reading it changes nothing.
    std::int32_t mGetResult(std::int32_t team) override;
    // The bonus with the team's victory points of the battle, counted once.
    std::int32_t mGetBonus() const override;

    void mCheckOwnShips(tShipInfo* ship);
    std::int32_t mCountOwnShips(const tTeamInfo* team) const;
    void mOnTeamGone(std::int32_t team);

    // The rating bonus r: twice the level-1 value over the defend ships created (0 without any).
    std::int32_t mRatingBonus() const;
    bool mIsWipedOut() const { return fWipedOut; }
    bool mHasDisengaged() const { return fDisengaged; }

private:
    tTeamInfo* mConditionTeam() const;
    std::int32_t mConditionTeamIndex() const;

    std::int32_t fOwnShipsInPlay = 1;
    bool fDisengaged = false;
    bool fTeamGone = false;
    bool fWipedOut = false;
};

// Creates a team's tBaseVictory, keeps it as the team's victory condition and registers it.
void CreateBaseVictory(tTeamInfo& team);
