// The lesson step machine of the tutorial template. A lesson is a state of the pupil's team whose
// steps are a table: each step has up to three branches, the first whose test holds runs its
// actions (texts, flashing elements, flags, timers, a jump or the next step, an outcome, or a hook
// of the lesson's own). Timer 0 runs step fStep; timer 1 waits until the instructor's voice clip
// has ended and then runs the next step after the lesson's speech gap; other timers go to the
// lesson. A step number without an entry does nothing.
#pragma once

#include "TutorialCourse.h"
#include "TutorialTeams.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

enum class eStepOp {
    kText,       // show text fValue to the pupil (captions at steps 0 to 2, spoken texts after)
    kFlash,      // flash the element fElement
    kStopFlash,  // stop flashing it
    kSet,        // set the flag
    kClear,      // clear the flag
    kTimer,      // timer fValue of the lesson after fSeconds, of kind fKind
    kAdvance,    // the next step is the one after this
    kGoto,       // the next step is fValue
    kLose,       // the pupil's team enters the loser state
    kWin,        // the pupil's team enters the winner state
    kHook,       // the lesson's own action number fValue
    kAlert,      // the pupil's alert status becomes fValue (2 is red alert)
    kTextOneOf,  // show one text drawn by the host's Random from fValue to fValue2
};

template <class tLesson>
struct tStepAction {
    eStepOp fOp;
    std::int32_t fValue = 0;
    const char* fElement = nullptr;
    float fSeconds = 0.0f;
    std::int32_t fKind = kTimerKindDefault;
    bool tLesson::*fFlag = nullptr;
    std::int32_t fValue2 = 0;
};

enum class eStepTest {
    kAlways,        // the branch runs
    kFlagSet,       // the branch runs when the flag is set
    kCountIs,       // the branch runs when the counter holds fCount
    kFlagClear,     // the branch runs when the flag is clear
    kCountAtLeast,  // the branch runs once the counter has reached fCount
    kHolds,         // the branch runs when the lesson's test fTest holds
};

template <class tLesson>
struct tStepBranch {
    eStepTest fTest = eStepTest::kAlways;
    bool tLesson::*fFlag = nullptr;
    std::int32_t tLesson::*fCounter = nullptr;
    std::int32_t fCount = 0;
    std::vector<tStepAction<tLesson>> fActions;
    bool (tLesson::*fHolds)() const = nullptr;
};

template <class tLesson>
struct tLessonStep {
    std::int32_t fStep;
    std::vector<tStepBranch<tLesson>> fBranches;
};

// The words a lesson's step table is written in.
template <class tLesson>
struct tStepWords {
    using tAction = tStepAction<tLesson>;
    using tBranch = tStepBranch<tLesson>;
    using tStep = tLessonStep<tLesson>;
    using tFlag = bool tLesson::*;
    using tCounter = std::int32_t tLesson::*;
    using tTest = bool (tLesson::*)() const;

    static tAction Text(std::int32_t text) { return {eStepOp::kText, text}; }
    static tAction Flash(const char* element) { return {eStepOp::kFlash, 0, element}; }
    static tAction StopFlash(const char* element) { return {eStepOp::kStopFlash, 0, element}; }
    static tAction Set(tFlag flag) { return {eStepOp::kSet, 0, nullptr, 0.0f, kTimerKindDefault, flag}; }
    static tAction Clear(tFlag flag) { return {eStepOp::kClear, 0, nullptr, 0.0f, kTimerKindDefault, flag}; }
    static tAction Timer(std::int32_t timer, float seconds, std::int32_t kind = kTimerKindDefault)
    {
        return {eStepOp::kTimer, timer, nullptr, seconds, kind};
    }
    static tAction Timer0(float seconds) { return Timer(0, seconds); }
    static tAction Timer1(float seconds, std::int32_t kind = kTimerKindDefault)
    {
        return Timer(1, seconds, kind);
    }
    static tAction Advance() { return {eStepOp::kAdvance}; }
    static tAction Goto(std::int32_t step) { return {eStepOp::kGoto, step}; }
    static tAction Lose() { return {eStepOp::kLose}; }
    static tAction Win() { return {eStepOp::kWin}; }
    static tAction Hook(std::int32_t hook) { return {eStepOp::kHook, hook}; }
    static tAction Alert(std::int32_t status) { return {eStepOp::kAlert, status}; }
    static tAction TextOneOf(std::int32_t first, std::int32_t last)
    {
        return {eStepOp::kTextOneOf, first, nullptr, 0.0f, kTimerKindDefault, nullptr, last};
    }
    static tAction Cancel(std::int32_t timer) { return Timer(timer, 0.1f, kTimerCancel); }

    static tBranch Always(std::initializer_list<tAction> actions)
    {
        return {eStepTest::kAlways, nullptr, nullptr, 0, actions};
    }
    static tBranch IfSet(tFlag flag, std::initializer_list<tAction> actions)
    {
        return {eStepTest::kFlagSet, flag, nullptr, 0, actions};
    }
    static tBranch IfCount(tCounter counter, std::int32_t count, std::initializer_list<tAction> actions)
    {
        return {eStepTest::kCountIs, nullptr, counter, count, actions};
    }
    static tBranch IfClear(tFlag flag, std::initializer_list<tAction> actions)
    {
        return {eStepTest::kFlagClear, flag, nullptr, 0, actions};
    }
    static tBranch IfReached(tCounter counter, std::int32_t count, std::initializer_list<tAction> actions)
    {
        return {eStepTest::kCountAtLeast, nullptr, counter, count, actions};
    }
    static tBranch If(tTest test, std::initializer_list<tAction> actions)
    {
        return {eStepTest::kHolds, nullptr, nullptr, 0, actions, test};
    }
    // A step with branches tried in order.
    static tStep Step(std::int32_t step, std::initializer_list<tBranch> branches) { return {step, branches}; }
    // A step that always runs its actions and then moves on to the next step.
    static tStep Show(std::int32_t step, std::initializer_list<tAction> actions)
    {
        tStep shown{step, {Always(actions)}};
        shown.fBranches[0].fActions.push_back(Advance());
        return shown;
    }
};

// The base of every lesson state (tPlayerTeamInitialState of each lesson, which passes itself as
// tLesson). The lesson gives:
//   static const std::vector<tLessonStep<tLesson>>& mSteps();
//   static constexpr float kVoicePoll, kSpeechGap;  (timer 1's poll while a clip plays, and the gap)
//   void mRunHook(std::int32_t hook);               (when its table uses hooks)
//   void mOnLessonTimer(std::int32_t timer);        (its timers other than 0 and 1)
// Whether a control the pupil operated counts without a pupil's team.
enum class eControlRule { kNeedsPupilTeam, kAlways };

template <class tLesson>
class tLessonState : public tChildActorState<tPlayerTeam> {
public:
    static constexpr std::int32_t kTimerStep = 0;
    static constexpr std::int32_t kTimerSpeech = 1;

    // The first step runs two seconds after the lesson begins.
    void mOnEnter() override { mRequestTimer(kTimerKindDefault, kTimerStep, 2.0f); }

    void mOnTimer(std::int32_t timerID) override
    {
        if (timerID == kTimerStep) {
            mRunStep();
        } else if (timerID == kTimerSpeech) {
            if (fRoster && fRoster->mIsVoicePlaying() != 0) {
                mRequestTimer(kTimerKindDefault, kTimerSpeech, tLesson::kVoicePoll);
            } else {
                mRequestTimer(kTimerKindDefault, kTimerStep, tLesson::kSpeechGap);
            }
        } else {
            mLesson().mOnLessonTimer(timerID);
        }
    }

    // A tractor beam locked on a prop is a forbidden act: the lesson's reprimand and the loser state.
    // Any other lock changes nothing, and the ship is subscribed again, so that a later lock on a
    // prop is still reported.
    void mOnTractorLocked(tShipInfo* other, tShipInfo* ship) override
    {
        const tTeamInfo* props = mTeam(kPropTeam);
        if (props && other && other->mGetOwnerTeam() == props->mGetIndex()) {
            mShow(tLesson::kForbiddenActText, kTextReport);
            mChangeOutcome(eStepOp::kLose);
            return;
        }
        mResubscribeTractor(ship);
    }

    std::int32_t mGetStep() const { return fStep; }

    // A lesson without hooks or timers of its own keeps these.
    void mRunHook(std::int32_t /*hook*/) {}
    void mOnLessonTimer(std::int32_t /*timer*/) {}

    // The step table entry of a step number, or none.
    static const tLessonStep<tLesson>* mFindStep(std::int32_t step)
    {
        for (const tLessonStep<tLesson>& entry : tLesson::mSteps()) {
            if (entry.fStep == step) {
                return &entry;
            }
        }
        return nullptr;
    }

protected:
    tLesson& mLesson() { return static_cast<tLesson&>(*this); }

    tTeamInfo* mTeam(std::int32_t index) const { return fRoster ? fRoster->mGetTeam(index) : nullptr; }
    // The first ship in play of a team's list; none when the team does not exist or has none.
    tShipInfo* mFirstInPlay(std::int32_t index) const
    {
        const tTeamInfo* team = mTeam(index);
        if (!team) {
            return nullptr;
        }
        for (tShipInfo* ship : team->mGetShipList()) {
            if (ship->mIsInPlay()) {
                return ship;
            }
        }
        return nullptr;
    }
    // The first ship of a team's list, in play or not.
    tShipInfo* mFirstShip(std::int32_t index) const
    {
        const tTeamInfo* team = mTeam(index);
        return team && !team->mGetShipList().empty() ? team->mGetShipList().front() : nullptr;
    }
    // True when the ship's current owner is the team in that slot (which must exist).
    bool mOwnedBy(const tShipInfo* ship, std::int32_t index) const
    {
        const tTeamInfo* team = mTeam(index);
        return ship && team && ship->mGetOwnerTeam() == team->mGetIndex();
    }

    void mShow(std::int32_t text, eTextMode mode) const
    {
        if (fRoster) {
            fRoster->mShowText(kPupilTeam, text, mode, nullptr);
        }
    }
    void mChangeOutcome(eStepOp outcome)
    {
        if (!fOwnerT) {
            return;
        }
        if (outcome == eStepOp::kWin) {
            fOwnerT->mChangeState<tPlayerTeamWinnerState>();
        } else {
            fOwnerT->mChangeState<tPlayerTeamLoserState>();
        }
    }
    void mFiredEarly()
    {
        if (fOwnerT) {
            fOwnerT->mChangeState<tPlayerTeamFiredEarlyState>();
        }
    }
    // Each tractor report clears the ship's subscription; a lock that did not end the lesson
    // subscribes again.
    static void mResubscribeTractor(tShipInfo* ship)
    {
        if (ship) {
            ship->mSubscribe(kEvTractorLocked);
        }
    }
    // The pupil operated a control: the flag is set and the first ship in play of the pupil's team
    // reports the next one too. With kNeedsPupilTeam the handler does nothing without the pupil's
    // team.
    void mControlOperated(bool tLesson::*flag, eControlRule rule)
    {
        if (rule == eControlRule::kNeedsPupilTeam && !mTeam(kPupilTeam)) {
            return;
        }
        tShipInfo* pupil = mFirstInPlay(kPupilTeam);
        mLesson().*flag = true;
        if (pupil) {
            pupil->mSubscribe(kEvCode8000);
        }
    }

    // Runs step fStep: the first branch whose test holds.
    void mRunStep()
    {
        const std::int32_t number = fStep;
        const tLessonStep<tLesson>* step = mFindStep(number);
        if (!step) {
            return;
        }
        for (const tStepBranch<tLesson>& branch : step->fBranches) {
            if (!mHolds(branch)) {
                continue;
            }
            for (const tStepAction<tLesson>& action : branch.fActions) {
                mRun(action, number);
            }
            return;
        }
    }

    std::int32_t fStep = 0;

private:
    bool mHolds(const tStepBranch<tLesson>& branch)
    {
        switch (branch.fTest) {
        case eStepTest::kAlways: return true;
        case eStepTest::kFlagSet: return branch.fFlag && mLesson().*branch.fFlag;
        case eStepTest::kCountIs: return branch.fCounter && mLesson().*branch.fCounter == branch.fCount;
        case eStepTest::kFlagClear: return branch.fFlag && !(mLesson().*branch.fFlag);
        case eStepTest::kCountAtLeast: return branch.fCounter && mLesson().*branch.fCounter >= branch.fCount;
        case eStepTest::kHolds: return branch.fHolds && (mLesson().*branch.fHolds)();
        }
        return false;
    }

    void mRun(const tStepAction<tLesson>& action, std::int32_t step)
    {
        switch (action.fOp) {
        case eStepOp::kText: mShow(action.fValue, step <= 2 ? kTextAnnouncement : kTextScanNotice); break;
        case eStepOp::kFlash:
            if (fRoster) {
                fRoster->mFlashElement(action.fElement);
            }
            break;
        case eStepOp::kStopFlash:
            if (fRoster) {
                fRoster->mStopFlashElement(action.fElement);
            }
            break;
        case eStepOp::kSet: mLesson().*action.fFlag = true; break;
        case eStepOp::kClear: mLesson().*action.fFlag = false; break;
        case eStepOp::kTimer: mRequestTimer(action.fKind, action.fValue, action.fSeconds); break;
        case eStepOp::kAdvance: fStep = step + 1; break;
        case eStepOp::kGoto: fStep = action.fValue; break;
        case eStepOp::kLose:
        case eStepOp::kWin: mChangeOutcome(action.fOp); break;
        case eStepOp::kHook: mLesson().mRunHook(action.fValue); break;
        case eStepOp::kAlert:
            if (fRoster) {
                fRoster->mSendCode20(action.fValue);
            }
            break;
        case eStepOp::kTextOneOf:
            if (fRoster) {
                mShow(fRoster->mRandom(action.fValue, action.fValue2),
                      step <= 2 ? kTextAnnouncement : kTextScanNotice);
            }
            break;
        }
    }
};
