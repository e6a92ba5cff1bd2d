// tNormalVictoryState: the framework's default victory state. It ends its team when no enemy ship
// (won, 8) or no own ship (lost, 0x1000) is left in play, and rates the ratio of the two sides'
// losses with the thresholds 2, 1.2, 0.8 and 0.5.
#pragma once

#include "Codes/Codes.h"
#include "Victory/VictoryState.h"

#include <cstdint>

class tShipInfo;

class tNormalVictoryState : public tVictoryState {
    MISSION_STATE(tNormalVictoryState)
public:
    // Up to 20 team indexes.
    struct tTeamList {
        std::int32_t fTeams[kMaxTeams] = {};
        std::int32_t fCount = 0;
    };

    tNormalVictoryState(std::int32_t captureBonus, std::int32_t level0, std::int32_t level1,
                        std::int32_t level2, std::int32_t level3, std::int32_t level4);

    // Every loss, and a team leaving, may end the battle for this state's team.
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnTeamLeft(std::int32_t a0, std::int32_t a1) override;
    // The ratio of the enemies' losses (plus their value advantage) to the friends' losses.
    std::int32_t mGetResult(std::int32_t team) override;

    // A friend (the own team too, when the flag is set); lists beyond 20 entries are not extended.
    virtual void mAddFriend(std::int32_t team, bool own);
    virtual void mAddEnemy(std::int32_t team);
    // Sets the team's end reason when no enemy ship or no own ship is left in play; nothing once
    // the team has an end reason.
    virtual void mCheckEnd();
    virtual std::int32_t mCheckEnemiesGone();
    virtual std::int32_t mCheckOwnGone();
    virtual std::int32_t mIsNotEnemy(std::int32_t team) const;
    // The level of a ratio a / b, computed in single precision.
    virtual std::int32_t mRateRatio(float a, float b) const;
    // The second list's total ship value minus the first's.
    virtual float mBPVBalance(const tTeamList& first, const tTeamList& second) const;
    // The loss values of the teams of `list` summed (the first list is not used).
    virtual float mSumLossValue(const tTeamList& ignored, const tTeamList& list);
    virtual float mTeamLossValue(const tTeamInfo* team);
    virtual float mValueDestroyed(const tShipInfo* ship);
    virtual float mValueInPlay(const tShipInfo* ship);
    virtual float mValueDisengaged(const tShipInfo* ship);
    // Twice the value; rating a ship that a non-enemy team captured also earns the capture bonus.
    virtual float mValueCaptured(const tShipInfo* ship);

    const tTeamList& mGetFriends() const { return fFriends; }
    const tTeamList& mGetEnemies() const { return fEnemies; }

protected:
    // Ships in play over the teams of a list (a team the roster lacks counts none).
    std::int32_t mShipsInPlay(const tTeamList& list) const;

    std::int32_t fOwnTeam = -1;
    tTeamList fFriends;
    tTeamList fEnemies;
    std::int32_t fEnemyShipsInPlay = 0;
    std::int32_t fOwnShipsInPlay = 0;
    std::int32_t fCaptureBonus;
};
