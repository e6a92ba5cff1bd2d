// tVictoryCondition: the actor that decides a team's end and rates its result through its current
// victory state. Its default registration hook enters a tNormalVictoryState built from the rules
// set with mSetDefaultRules.
#pragma once

#include "Actor/Actor.h"

#include <cstdint>

class tTeamInfo;
class tVictoryState;

class tVictoryCondition : public tActor {
public:
    static constexpr std::int32_t kLevels = 5;

    tVictoryCondition() = default;
    explicit tVictoryCondition(tTeamInfo* team) : fTeam(team) {}

    // Default hook: a tNormalVictoryState from the default rules, with the enemy and own team when
    // they are set, added and entered.
    void mOnRegistered() override;
    // Takes no state: victory states are added with mAddVictoryState.
    bool mAddState(tState* state) override;
    // Changes state; the victory state follows the new current state.
    using tActor::mChangeState;
    void mChangeState(const tString& stateName) override;
    // Adds the state and gives it the condition's team; false (the caller keeps it) when the table
    // is full.
    virtual bool mAddVictoryState(tVictoryState* state);
    // The team's level; 2 without a victory state.
    virtual std::int32_t mGetResult(std::int32_t team);
    // The value of a level (a negative level: the state's special value); 0 without a victory state.
    virtual std::int32_t mGetLevelValue(std::int32_t level);
    virtual std::int32_t mGetBonus();
    virtual std::int32_t mGetSpecialValue(std::int32_t level);
    virtual tTeamInfo* mGetTeam() { return fTeam; }

    // The rules the default registration hook reads: own and enemy team (-1: none), the bonus per
    // rating of a captured enemy ship, and the five level values.
    void mSetDefaultRules(std::int32_t ownTeam, std::int32_t enemyTeam, std::int32_t captureBonus,
                          const std::int32_t (&levelValues)[kLevels]);

    tVictoryState* mGetVictoryState() const { return fVictoryState; }

protected:
    tVictoryState* fVictoryState = nullptr;
    tTeamInfo* fTeam = nullptr;
    std::int32_t fOwnTeamIndex = -1;
    std::int32_t fEnemyTeamIndex = -1;
    std::int32_t fCaptureBonus = 0;
    std::int32_t fLevelValues[kLevels] = {};
};
