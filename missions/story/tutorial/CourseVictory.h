// The course victory condition and its state, shared by the lessons: the pupil passes once the
// lesson enters the winner state and fails on the loser or fired-early state, on the loss of his
// last ship in play or on a ship of his that disengages. Each lesson names its own classes:
//
//     class tWeapons380VictoryState;
//     class tWeapons380Victory final : public tCourseVictory<tWeapons380VictoryState> { ... };
//     class tWeapons380VictoryState final : public tCourseVictoryState<tWeapons380Victory> {
//         MISSION_STATE(tWeapons380VictoryState)
//     public:
//         tWeapons380VictoryState() : tCourseVictoryState(eCourseForm::kLoserAtOnce, eResultWait::kSpeech) {}
//     };
#pragma once

#include "TutorialCourse.h"
#include "TutorialTeams.h"

#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>
#include <typeinfo>

// End reasons of a course.
constexpr std::int32_t kCoursePassed = kEndWon;
constexpr std::int32_t kCourseFailed = kEndLost;

// How the outcome states end the course. kLoserAtOnce: the loser state fails at once, fired early
// and winner after 5 s. kLoserDelayed: the loser and fired early after 5 s, the winner after 10 s.
enum class eCourseForm { kLoserAtOnce, kLoserDelayed };
// What the delay ends with: kSpeech waits until no voice clip plays, then one more second; kPlain
// waits one more second whatever plays.
enum class eResultWait { kPlain, kSpeech };

// The condition: built with the pupil's team, which it does not keep; its registration creates,
// adds and enters the course victory state.
template <class tCourseState>
class tCourseVictory : public tVictoryCondition {
public:
    tCourseVictory() = default;
    explicit tCourseVictory(tTeamInfo* /*pupil*/) {}

    void mOnRegistered() override
    {
        tCourseState* state = new tCourseState;
        if (!mAddVictoryState(state)) {
            delete state;
            return;
        }
        mChangeState<tCourseState>();
    }
};

template <class tCondition>
class tCourseVictoryState : public tChildActorVictoryState<tCondition> {
public:
    // Timers of the state.
    static constexpr std::int32_t kTimerPass = 0;
    static constexpr std::int32_t kTimerFail = 1;
    static constexpr std::int32_t kTimerWait = 2;

    tCourseVictoryState(eCourseForm form, eResultWait wait)
        : tChildActorVictoryState<tCondition>(10, 0, 0, 0, 0, 0), fForm(form), fWait(wait)
    {
    }

    void mOnShipDestroyed(tShipInfo* ship) override { mRecount(ship); }
    void mOnShipCaptured(tShipInfo* ship) override { mRecount(ship); }
    void mOnShipDisengaged(tShipInfo* ship) override
    {
        if (ship && ship->mGetOwnerTeam() == kPupilTeam) {
            mFail();
        }
    }
    void mOnTimer(std::int32_t timerID) override
    {
        switch (timerID) {
        case kTimerPass: mEnd(kCoursePassed); break;
        case kTimerFail: mFail(); break;
        case kTimerWait:
            if (fWait == eResultWait::kSpeech && this->fRoster && this->fRoster->mIsVoicePlaying() != 0) {
                this->mRequestTimer(kTimerKindDefault, kTimerWait, 1.0f);
            } else {
                this->mRequestTimer(kTimerKindDefault, fFailed ? kTimerFail : kTimerPass, 1.0f);
            }
            break;
        default: break;
        }
    }
    void mOnStateChanged(tActor* actor, tState* state, std::int32_t entered) override
    {
        if (entered != 1 || !state || !dynamic_cast<tPlayerTeam*>(actor)) {
            return;
        }
        const std::type_info& entry = typeid(*state);
        const bool loserAtOnce = fForm == eCourseForm::kLoserAtOnce;
        if (entry == typeid(tPlayerTeamLoserState)) {
            fFailed = true;
            if (loserAtOnce) {
                mFail();
            } else {
                this->mRequestTimer(kTimerKindDefault, kTimerWait, 5.0f);
            }
        } else if (entry == typeid(tPlayerTeamFiredEarlyState)) {
            fFailed = true;
            this->mRequestTimer(kTimerKindDefault, kTimerWait, 5.0f);
        } else if (entry == typeid(tPlayerTeamWinnerState)) {
            fFailed = false;
            this->mRequestTimer(kTimerKindDefault, kTimerWait, loserAtOnce ? 5.0f : 10.0f);
        }
    }
    std::int32_t mGetResult(std::int32_t /*team*/) override { return fFailed ? 4 : 0; }

    // After a ship of the pupil's is destroyed or captured, the pupil's ships in play are counted
    // again; with none left the course fails.
    virtual void mRecount(tShipInfo* ship)
    {
        if (ship && ship->mGetOwnerTeam() == kPupilTeam) {
            fOwnInPlay = mCountShipsInPlay(kPupilTeam);
        }
        if (fOwnInPlay == 0) {
            mFail();
        }
    }
    // The ships in play, over every team's list, that the team owns; 0 for a team that does not exist.
    virtual std::int32_t mCountShipsInPlay(std::int32_t team)
    {
        tTeamInfo* owner = this->fRoster ? this->fRoster->mGetTeam(team) : nullptr;
        return owner ? owner->mCountOwnedShipsInPlay() : 0;
    }

    std::int32_t mGetOwnInPlay() const { return fOwnInPlay; }
    bool mIsFailed() const { return fFailed; }

protected:
    // Fails the course. The flag is set before the end reason, so that the report the end reason
    // sends rates the pupil as failed (level 4), whatever the lesson had reached before.
    void mFail()
    {
        fFailed = true;
        mEnd(kCourseFailed);
    }
    // Ends the pupil's course once: a later timer or loss changes nothing.
    void mEnd(std::int32_t endReason)
    {
        tTeamInfo* pupil = this->fRoster ? this->fRoster->mGetTeam(kPupilTeam) : nullptr;
        if (pupil && pupil->mGetResult() == 0) {
            gScriptInterface.mSetTeamResult(kPupilTeam, endReason);
        }
    }

    std::int32_t fOwnInPlay = 1;
    bool fFailed = true;
    eCourseForm fForm;
    eResultWait fWait;
};
