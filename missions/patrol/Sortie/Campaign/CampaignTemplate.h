// Pieces the campaign-map patrol and the convoy raid build the same way: an actor that enters a
// single state of its own, a team that keeps a victory condition of its own class, a ship that may
// enter its one state, and a victory
// condition that enters its one victory state with the prestige of the five levels; the debrief
// texts and the result record of a team.
#pragma once

#include "Actor/Actor.h"
#include "Actor/ActorRegistry.h"
#include "Team/TeamInfo.h"
#include "Team/TeamResult.h"
#include "Team/TeamRoster.h"
#include "Interface/ScriptInterface.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>

// Creates a state of class T, adds it to the actor and enters it.
template <class T>
void EnterNewState(tActor& actor)
{
    if (actor.mAddNewState<T>()) {
        actor.mChangeState<T>();
    }
}

// A team of class tBase (a tTeamInfo) whose one state is tBaseState and whose victory condition is
// a tVictory created for it and registered as an actor.
template <class tBase, class tBaseState, class tVictory>
class tCampaignTeamOf : public tBase {
public:
    using tBase::tBase;

    void mOnRegistered() override { EnterNewState<tBaseState>(*this); }
    void mCreateVictory() override
    {
        auto* victory = new tVictory(this);
        this->mSetVictory(victory);
        tActorRegistry::mRegister(victory, -1);
    }
};

// A ship of class tBase whose one state is tBaseState, entered when the ship is registered and
// tBase::mWantsState says it should have one.
template <class tBase, class tBaseState>
class tCampaignShipOf : public tBase {
public:
    using tBase::tBase;
    void mOnRegistered() override
    {
        if (this->mWantsState()) {
            EnterNewState<tBaseState>(*this);
        }
    }
};

// A victory condition whose one state is tVictoryState, rated 300, 150, 0, -50 and -100 prestige
// for the levels 0 to 4 and 0 for a team that left.
template <class tVictoryState>
class tCampaignVictoryOf : public tVictoryCondition {
public:
    tCampaignVictoryOf() = default;
    explicit tCampaignVictoryOf(tTeamInfo* team) : tVictoryCondition(team) {}

    void mOnRegistered() override
    {
        auto* state = new tVictoryState(300, 150, 0, -50, -100, 0);
        if (!mAddVictoryState(state)) {
            delete state;
            return;
        }
        this->template mChangeState<tVictoryState>();
    }
};

// The texts of a debrief: the outcome by level 0..4, the outcome of a team that left, and the
// lines of the side's primary and secondary objective, completed or not.
struct tDebriefTexts {
    std::int32_t fOutcome[5];
    std::int32_t fLeft;
    std::int32_t fPrimaryComplete, fPrimaryFailed;
    std::int32_t fSecondaryComplete, fSecondaryFailed;
};

// The team's standing text: the outcome of the level (none for a level outside -1..4), then the
// two objective lines.
inline void ShowDebrief(std::int32_t team, std::int32_t level, const tDebriefTexts& texts, bool primaryComplete,
                        bool secondaryComplete)
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    if (level >= 0 && level <= 4) {
        roster->mSetTeamText(team, texts.fOutcome[level]);
    } else if (level == -1) {
        roster->mSetTeamText(team, texts.fLeft);
    }
    roster->mSetTeamText(team, primaryComplete ? texts.fPrimaryComplete : texts.fPrimaryFailed);
    roster->mSetTeamText(team, secondaryComplete ? texts.fSecondaryComplete : texts.fSecondaryFailed);
}

// The result record from the team's victory condition and its medals; no reward, no next mission.
inline void FillResult(tTeamResult& result, tVictoryCondition* victory, std::int32_t team, std::int32_t medals)
{
    if (!victory) {
        return;
    }
    result.fResultLevel = victory->mGetResult(team);
    result.fLevelValue = victory->mGetLevelValue(result.fResultLevel);
    result.fBonus = victory->mGetBonus();
    result.fReward = 0;
    result.fNextMission.clear();
    result.fMedals = medals;
    result.fExtraAward = 0;
}
