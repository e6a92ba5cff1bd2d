// The simulator form of the tutorial template: lessons whose targets a spawner state of the target
// team requests beside the pupil's ship, at delays counted from his kills, and whose course victory
// state counts the targets, speaks a closing text and then passes the pupil. Each simulator lesson
// defines kSimulatorCourse once and names it in its course; the spawner and the victory state read
// the simulator course of their roster's mission (mSimulator).
#pragma once

#include "CourseVictory.h"
#include "LessonSteps.h"
#include "TutorialCourse.h"
#include "TutorialMission.h"
#include "TutorialTeams.h"

#include "Actor/State.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

#include <cstdint>
#include <typeinfo>

// One target of a wave: its design key, its cell as an offset from the pupil's and its request
// flags.
struct tSimulatorTarget {
    const char* fDesign;
    std::int32_t fColumnOffset;
    std::int32_t fRowOffset;
    std::int32_t fFlags;
};

struct tSimulatorWave {
    const tSimulatorTarget* fTargets;
    std::int32_t fCount;
};

// When the target team has lost fLosses ships, wave fWave follows after fSeconds.
struct tWaveTrigger {
    std::int32_t fLosses;
    std::int32_t fWave;
    float fSeconds;
};

// How the course victory state counts the targets: destroyed ones up to the end count, or those
// still in play down from it to none.
enum class eTargetCount { kKills, kInPlay };

struct tSimulatorCourse {
    // The spawner: the first wave this long after the target team is registered, the waves in
    // timer order (wave n on timer n) and the losses that bring the later ones.
    float fFirstWave;
    const tSimulatorWave* fWaves;
    std::int32_t fWaveCount;
    const tWaveTrigger* fTriggers;
    std::int32_t fTriggerCount;
    // The victory: the form of the count, the end count, the closing text and the time it is given
    // before the course is passed.
    eTargetCount fCount;
    std::int32_t fEndCount;
    std::int32_t fClosingText;
    float fClosingDelay;
};

// The lesson's simulator course, defined by the lesson and named in its kTutorialCourse.
extern const tSimulatorCourse kSimulatorCourse;

// The simulator course of the roster's mission; one without waves or targets without a simulator
// lesson.
inline const tSimulatorCourse& mSimulator(const tTeamRoster* roster)
{
    static const tSimulatorCourse kNoSimulator = {};
    const tSimulatorCourse* simulator = mCourse(roster).fSimulator;
    return simulator ? *simulator : kNoSimulator;
}

// The classes every simulator lesson registers besides its mission class and course victory (in
// this order, within the lesson's own list).
#define REGISTER_SIMULATOR_CLASSES()                                                                         \
    REGISTER_CLASS_ALLOCATOR(tPlayerTeam);                                                                   \
    REGISTER_CLASS_ALLOCATOR(tTargetTeam);                                                                   \
    REGISTER_CLASS_ALLOCATOR(tPlayerTeamShip);                                                               \
    REGISTER_CLASS_ALLOCATOR(tTargetTeamShip)

// The pupil's ship at the start of a simulator lesson: the player's ship, the simulator's setting
// 10 and text 3 as its name.
inline void mStartSimulatorPupil(tShipInfo& ship)
{
    ship.mMakePlayerShip();
    ship.mSendCode8000(10);
    ship.mSetDisplayName(3);
}

// A ship of the pupil's: one his team owns, or one it started with that another team captured
// (the pupil's loss, no target destroyed).
inline bool mIsPupilsShip(const tShipInfo& ship)
{
    return ship.mGetStartTeam() == kPupilTeam || ship.mGetOwnerTeam() == kPupilTeam;
}

// The base of the simulator lesson states: a voice poll and a speech gap of 1 s, timer 2 as the nag
// timeout (tLesson::fNagTimerFired), and no reprimand for a tractor lock.
template <class tLesson>
class tSimulatorLesson : public tLessonState<tLesson> {
public:
    static constexpr float kVoicePoll = 1.0f;
    static constexpr float kSpeechGap = 1.0f;
    static constexpr std::int32_t kTimerNag = 2;
    // No reprimand text: a lock on a prop is no act against orders here.
    static constexpr std::int32_t kForbiddenActText = -1;

    void mOnTractorLocked(tShipInfo* /*other*/, tShipInfo* /*ship*/) override {}
    void mOnLessonTimer(std::int32_t timer)
    {
        if (timer == kTimerNag) {
            this->mLesson().fNagTimerFired = true;
        }
    }
};

// A simulator lesson state that marks any damage to a target (tLesson::fTargetHit) and subscribes
// the damaged ship again, since each damage report clears the subscription.
template <class tLesson>
class tTargetHitLesson : public tSimulatorLesson<tLesson> {
public:
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/) override
    {
        if (!ship) {
            return;
        }
        if (ship->mGetOwnerTeam() == kTargetTeam) {
            this->mLesson().fTargetHit = true;
        }
        ship->mSubscribe(kEvShipDamaged);
    }
};

// The spawner: wave n on timer n, each target requested for the target team beside the cell of
// the pupil's first ship; the target team's losses bring the later waves.
class tTargetTeamInitialState final : public tChildActorState<tTargetTeam> {
    MISSION_STATE(tTargetTeamInitialState)

public:
    void mOnEnter() override
    {
        fKills = 0;
        mRequestTimer(kTimerKindDefault, 0, mSimulator(fRoster).fFirstWave);
    }

    void mOnTimer(std::int32_t wave) override
    {
        const tSimulatorCourse& course = mSimulator(fRoster);
        if (wave < 0 || wave >= course.fWaveCount || !fRoster) {
            return;
        }
        tTeamInfo* pupils = fRoster->mGetTeam(kPupilTeam);
        tTeamInfo* targets = fRoster->mGetTeam(kTargetTeam);
        if (!pupils || !targets || pupils->mGetShipList().empty()) {
            return;  // nothing to place the wave beside
        }
        std::int32_t column = 0;
        std::int32_t row = 0;
        // The cell comes checked (0 to 1000; 0, 0 for none), so the offsets cannot overflow.
        pupils->mGetShipList().front()->mQueryCell(column, row);
        const tSimulatorWave& targetWave = course.fWaves[wave];
        for (std::int32_t i = 0; i < targetWave.fCount; ++i) {
            const tSimulatorTarget& target = targetWave.fTargets[i];
            targets->mRequestShips({.fClass = &typeid(tTargetTeamShip),
                                    .fDesign = target.fDesign ? target.fDesign : "",
                                    .fColumn = column + target.fColumnOffset,
                                    .fRow = row + target.fRowOffset,
                                    .fFlags = target.fFlags});
        }
    }

    void mOnShipDestroyed(tShipInfo* ship) override
    {
        if (!ship || ship->mGetOwnerTeam() != kTargetTeam) {
            return;
        }
        ++fKills;
        const tSimulatorCourse& course = mSimulator(fRoster);
        for (std::int32_t i = 0; i < course.fTriggerCount; ++i) {
            const tWaveTrigger& trigger = course.fTriggers[i];
            if (trigger.fLosses == fKills) {
                mRequestTimer(kTimerKindDefault, trigger.fWave, trigger.fSeconds);
            }
        }
    }

    std::int32_t mGetKills() const { return fKills; }

private:
    std::int32_t fKills = 0;
};

// The course record of a simulator lesson: two teams, the pupil's ("Team 1", one ship: pupilShip)
// and the spawner's target team ("Team 2", no ships of its own); the pupil's team at war with the
// targets, theirs toward him targetsToPupil; the lesson's sequence number, pass and fail texts,
// lesson state and course victory; no fired-early or winner state; the record's race mask.
template <class tLesson, class tVictory>
constexpr tTutorialCourse mSimulatorCourse(const tSimulatorCourse& simulator, std::int32_t sequence,
                                           const char* targetsToPupil, const tCourseShip* pupilShip,
                                           std::int32_t passText, std::int32_t failText,
                                           std::int32_t recordRaceMask = 256)
{
    return {
        0,
        99,
        0x7FFF,
        sequence,
        {"Team 1", "Team 2", nullptr},
        0x3DFFFF,
        {&typeid(tPlayerTeam), &typeid(tTargetTeam), nullptr},
        {"--", "WD", targetsToPupil, "--"},
        {{pupilShip, 1}, {nullptr, 0}, {nullptr, 0}},
        -1,
        passText,
        failText,
        false,
        &mNewLessonState<tLesson>,
        &mNewCourseVictory<tVictory>,
        2,
        recordRaceMask,
        false,
        &mNewLessonState<tTargetTeamInitialState>,
        &simulator,
    };
}

// The course victory state of the simulator lessons. Timer 5 speaks the closing text and clears
// the failed flag, timer 1 follows after the closing delay and timer 4 one second later passes the
// pupil. Losing every ship, a ship that disengages or the loser state fails him at once.
template <class tCondition>
class tSimulatorVictoryState : public tCourseVictoryState<tCondition> {
    using tBase = tCourseVictoryState<tCondition>;

public:
    static constexpr std::int32_t kTimerClosing = 5;
    static constexpr std::int32_t kTimerClosed = 1;
    static constexpr std::int32_t kTimerPassed = 4;

    // The end count of the mission's simulator course (the state knows its roster from its
    // construction).
    tSimulatorVictoryState()
        : tBase(eCourseForm::kLoserAtOnce, eResultWait::kPlain),
          fTargetCount(mSimulator(this->fRoster).fEndCount)
    {
    }

    void mOnTimer(std::int32_t timerID) override
    {
        switch (timerID) {
        case kTimerClosing:
            if (this->fRoster) {
                this->fRoster->mShowText(kPupilTeam, mSimulator(this->fRoster).fClosingText, kTextScanNotice,
                                         nullptr);
            }
            this->mRequestTimer(kTimerKindDefault, kTimerClosed, mSimulator(this->fRoster).fClosingDelay);
            this->fFailed = false;
            break;
        case kTimerClosed: this->mRequestTimer(kTimerKindDefault, kTimerPassed, 1.0f); break;
        case kTimerPassed: this->mEnd(kCoursePassed); break;
        default: break;
        }
    }

    // A loss of the target team counts towards the end; a loss of the pupil's counts his ships
    // again. A ship the pupil started with is his even once another team has captured it: it is
    // no target the pupil destroyed, and it no longer counts among his ships.
    void mRecount(tShipInfo* ship) override
    {
        if (!ship) {
            return;
        }
        const tSimulatorCourse& course = mSimulator(this->fRoster);
        const bool pupils = mIsPupilsShip(*ship);
        if (!pupils && ship->mGetOwnerTeam() == kTargetTeam) {
            if (course.fCount == eTargetCount::kKills) {
                ++fKills;
            } else {
                fTargetCount = mCountShipsInPlay(kTargetTeam);
            }
        } else if (pupils) {
            this->fOwnInPlay = mCountShipsInPlay(kPupilTeam);
        }
        const bool done =
            course.fCount == eTargetCount::kKills ? fKills == course.fEndCount : fTargetCount == 0;
        if (done) {
            this->mRequestTimer(kTimerKindDefault, kTimerClosing, 5.0f);
        }
        if (this->fOwnInPlay == 0) {
            this->mFail();
        }
    }

    // The ships of the team's own list that are in play and still its own.
    std::int32_t mCountShipsInPlay(std::int32_t team) override
    {
        const tTeamInfo* owner = this->fRoster ? this->fRoster->mGetTeam(team) : nullptr;
        if (!owner) {
            return 0;
        }
        std::int32_t count = 0;
        for (const tShipInfo* ship : owner->mGetShipList()) {
            count += ship->mIsInPlay() && ship->mGetOwnerTeam() == team;
        }
        return count;
    }

    std::int32_t mGetKills() const { return fKills; }
    std::int32_t mGetTargetCount() const { return fTargetCount; }

private:
    std::int32_t fKills = 0;
    std::int32_t fTargetCount;
};

// The course victory Lesson07 and Lesson08 share under one name (a class's name is its class key).
class tCommand190VictoryState;
class tCommand190Victory final : public tCourseVictory<tCommand190VictoryState> {
public:
    using tCourseVictory::tCourseVictory;
};
class tCommand190VictoryState final : public tSimulatorVictoryState<tCommand190Victory> {
    MISSION_STATE(tCommand190VictoryState)
};
