// tVictoryCondition: its victory states and the answers the final report asks it for.
#include "Victory/VictoryCondition.h"

#include "Victory/NormalVictoryState.h"

// The rules are read here once, so mSetDefaultRules has to run before registration to have any
// effect on this state.
void tVictoryCondition::mOnRegistered()
{
    auto* state = new tNormalVictoryState(fCaptureBonus, fLevelValues[0], fLevelValues[1], fLevelValues[2],
                                          fLevelValues[3], fLevelValues[4]);
    if (fEnemyTeamIndex != -1) {
        state->mAddEnemy(fEnemyTeamIndex);
    }
    if (fOwnTeamIndex != -1) {
        state->mAddFriend(fOwnTeamIndex, true);
    }
    // A refused state still belongs to this method, so it is deleted, and the condition stays
    // without entering it.
    if (!mAddVictoryState(state)) {
        delete state;
        return;
    }
    mChangeState<tNormalVictoryState>();
}

bool tVictoryCondition::mAddState(tState* /*state*/)
{
    return false;
}

// The base call comes first because it updates fCurrentState. A current state that is no
// tVictoryState makes fVictoryState null, and the queries below then give their defaults.
void tVictoryCondition::mChangeState(const tString& stateName)
{
    tActor::mChangeState(stateName);
    fVictoryState = dynamic_cast<tVictoryState*>(fCurrentState);
}

bool tVictoryCondition::mAddVictoryState(tVictoryState* state)
{
    // The qualified call is needed: this class's own mAddState refuses every state.
    if (!state || !tActor::mAddState(state)) {
        return false;
    }
    state->mSetTeam(fTeam);
    return true;
}

std::int32_t tVictoryCondition::mGetResult(std::int32_t team)
{
    // The fallback 2 is the middle of the five levels, the one an even ratio gets.
    return fVictoryState ? fVictoryState->mGetResult(team) : 2;
}

std::int32_t tVictoryCondition::mGetLevelValue(std::int32_t level)
{
    if (!fVictoryState) {
        return 0;
    }
    return level < 0 ? fVictoryState->mGetSpecialValue(level) : fVictoryState->mGetLevelValue(level);
}

std::int32_t tVictoryCondition::mGetBonus()
{
    return fVictoryState ? fVictoryState->mGetBonus() : 0;
}

std::int32_t tVictoryCondition::mGetSpecialValue(std::int32_t level)
{
    return fVictoryState ? fVictoryState->mGetSpecialValue(level) : 0;
}

void tVictoryCondition::mSetDefaultRules(std::int32_t ownTeam, std::int32_t enemyTeam,
                                         std::int32_t captureBonus,
                                         const std::int32_t (&levelValues)[kLevels])
{
    fOwnTeamIndex = ownTeam;
    fEnemyTeamIndex = enemyTeam;
    fCaptureBonus = captureBonus;
    // The values are copied, so the caller's array may go away afterwards.
    for (std::int32_t i = 0; i < kLevels; ++i) {
        fLevelValues[i] = levelValues[i];
    }
}
