// tVictoryState: a state of a victory condition that decides when its team's mission ends and rates
// the team on five levels (0 best, 4 worst) with a value per level and a bonus;
// tChildActorVictoryState<T> gives such a state typed access to its condition.
#pragma once

#include "Actor/State.h"

#include <cstdint>

class tTeamInfo;

class tVictoryState : public tState {
public:
    static constexpr std::int32_t kLevels = 5;

    // The five level values are taken only when the first is 0 or more; otherwise they stay 0 for
    // the subclass to set. The left value is reported for a team that left (level -1).
    tVictoryState(std::int32_t level0, std::int32_t level1, std::int32_t level2, std::int32_t level3,
                  std::int32_t level4, std::int32_t leftValue);

    // The level 0..4 of the team with that index.
    virtual std::int32_t mGetResult(std::int32_t team) = 0;
    virtual void mSetTeam(tTeamInfo* team) { fTeam = team; }
    // The value of a level; 0 for a level outside 0..4.
    virtual std::int32_t mGetLevelValue(std::int32_t level) const;
    virtual std::int32_t mGetBonus() const { return fBonus; }
    // The left value for level -1, else 0.
    virtual std::int32_t mGetSpecialValue(std::int32_t level) const { return level == -1 ? fLeftValue : 0; }
    // Adds to one level's value; a level outside 0..4 is ignored.
    virtual void mAddLevelValue(std::int32_t level, std::int32_t amount);
    virtual void mAddToAllLevels(std::int32_t amount);
    virtual void mAddBonus(std::int32_t amount) { fBonus += amount; }

    tTeamInfo* mGetTeam() const { return fTeam; }

protected:
    static bool mIsLevel(std::int32_t level) { return level >= 0 && level < kLevels; }

    tTeamInfo* fTeam = nullptr;
    std::int32_t fLevelValues[kLevels] = {};
    std::int32_t fBonus = 0;
    std::int32_t fLeftValue = 0;
};

// A victory state whose condition is a T; fOwnerT is none when the condition is not a T.
template <class T>
class tChildActorVictoryState : public tVictoryState {
public:
    using tVictoryState::tVictoryState;

    void mInit(tActor* owner, std::int32_t index) override
    {
        tVictoryState::mInit(owner, index);
        fOwnerT = dynamic_cast<T*>(owner);
    }

protected:
    T* fOwnerT = nullptr;
};
