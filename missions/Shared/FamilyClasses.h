// The shapes the classes of every mission family take, so that a mission's own classes say only
// their rules and data:
//   EnterNewState<S>(actor, ...)       an actor creates, adds and enters a state of class S;
//   tEntersBaseState<tBase, S>          the class of team k (or of its ships, or its victory
//                                       condition) that enters its base state S when registered;
//   tCreatesVictory<tBase, V>           a team whose victory condition is a V made for it;
//   tFirstMapVariant<tBase>             a mission that plays its first map variant unless the host
//                                       asks for another;
//   FillRatedResult(...)                a rated team's result record.
// A class built on these names its base state before it is complete; define the state class in the
// same header, after the classes that enter it.
#pragma once

#include "Actor/ActorRegistry.h"
#include "Actor/Actor.h"
#include "Script/Script.h"
#include "Team/TeamResult.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>
#include <utility>

struct tMissionSetup;

namespace nFamilyClasses {

// A victory condition takes victory states only; any other actor takes any state.
inline bool mAddState(tActor& actor, tState* state)
{
    return actor.mAddState(state);
}
inline bool mAddState(tVictoryCondition& condition, tVictoryState* state)
{
    return condition.mAddVictoryState(state);
}

}  // namespace nFamilyClasses

// Creates a state of class S (which names itself with MISSION_STATE) from the arguments, adds it
// to the actor and enters it; none when the actor's state table was full (nothing is entered).
template <class S, class tActorClass, class... tArgs>
S* EnterNewState(tActorClass& actor, tArgs&&... args)
{
    S* state = new S(std::forward<tArgs>(args)...);
    if (!nFamilyClasses::mAddState(actor, state)) {
        delete state;
        return nullptr;
    }
    actor.template mChangeState<S>();
    return state;
}

// The class of one team (or one team's ships, or its victory condition): registering it creates,
// adds and enters its base state S, default-constructed. tBase is the family's class it builds on.
template <class tBase, class S>
class tEntersBaseState : public tBase {
public:
    using tBase::tBase;

    void mOnRegistered() override { EnterNewState<S>(*this); }
};

// A team (a tTeamInfo) whose victory condition is a V made for it (V's constructor takes the
// team), kept as the team's condition and registered with the actor registry. One condition per
// team: a second call keeps the first.
template <class tBase, class V>
class tCreatesVictory : public tBase {
public:
    using tBase::tBase;

    void mCreateVictory() override
    {
        if (this->mGetVictory()) {
            return;
        }
        auto* victory = new V(this);
        this->mSetVictory(victory);
        tActorRegistry::mRegister(victory, -1);
    }
};

// The mission's own choice of map variant (1-based): the first. A variant the host's set-up names
// still takes precedence (the framework's rule).
constexpr std::int32_t kFirstMapVariant = 1;

template <class tBase = tScript>
class tFirstMapVariant : public tBase {
public:
    using tBase::tBase;

    std::int32_t mChooseMapVariant(const tMissionSetup& /*setup*/) override { return kFirstMapVariant; }
};

// A rated team's result record: the level its victory condition gives team `team`, that level's
// value and the condition's bonus, and the team's medals; no reward, no next mission, no extra
// award.
inline void FillRatedResult(tTeamResult& result, tVictoryCondition& victory, std::int32_t team,
                            std::int32_t medals)
{
    result.fResultLevel = victory.mGetResult(team);
    result.fLevelValue = victory.mGetLevelValue(result.fResultLevel);
    result.fBonus = victory.mGetBonus();
    result.fReward = 0;
    result.fNextMission.clear();
    result.fMedals = medals;
    result.fExtraAward = 0;
}
