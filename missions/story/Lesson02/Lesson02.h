// Lesson02, the weapons course "Weapons 380": the mission class, the ship classes, the lesson state
// with its step table, and the course victory condition.
#pragma once

#include "CourseProps.h"
#include "CourseVictory.h"
#include "LessonSteps.h"
#include "TutorialMission.h"

#include <cstdint>
#include <vector>

// Declares the mission class, which passes kTutorialCourse to its base, and the two states that
// run on top of it. tPlayerTeamInitialState keeps the pupil's progress as flags: event handlers
// and timers set them, and the table from mSteps reads and clears them. The victory condition and
// its state are a separate pair.
class tLesson02 final : public tAcceptingCourseMission {
public:
    tLesson02() : tAcceptingCourseMission(kTutorialCourse) {}
};

// Props: the starbase, the patrolling ship and the flagship (CourseProps.h), and the arriving
// visitor.
class tVisitorShip final : public tShipInfo {
public:
    void mOnStart() override;
};

class tPlayerTeamInitialState final : public tLessonState<tPlayerTeamInitialState> {
    MISSION_STATE(tPlayerTeamInitialState)

public:
    static constexpr float kVoicePoll = 1.0f;
    static constexpr float kSpeechGap = 0.2f;
    static constexpr std::int32_t kForbiddenActText = 45;
    // This and kFiredEarlyText are indexes into the text table, so they must follow if its entries
    // move.
    static constexpr std::int32_t kFiredEarlyText = 44;
    // The lesson's own timers and actions.
    static constexpr std::int32_t kTimerProximity = 3;
    static constexpr std::int32_t kTimerNag = 4;
    static constexpr std::int32_t kHookQueryMines = 0;
    static constexpr std::int32_t kMineStore = 4;
    static constexpr float kGroundsDistance = 55.0f;

    static const std::vector<tLessonStep<tPlayerTeamInitialState>>& mSteps();

    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnStoresReport(tShipInfo* ship, std::int32_t report, std::int32_t store, std::int32_t value,
                         std::int32_t count) override;
    void mOnCode8000() override
    {
        // Sets the flag through a member pointer, the same form in which the step table tests and
        // clears it.
        mControlOperated(&tPlayerTeamInitialState::fControlUsed, eControlRule::kAlways);
    }
    // Has no override, unlike the event handlers: the base template receives this class as its
    // argument and can call it by name, so name and signature must stay.
    void mOnLessonTimer(std::int32_t timer);
    void mRunHook(std::int32_t hook);

    bool fTargetHit = false;
    bool fFireAllowed = false;
    bool fKillAllowed = false;
    bool fControlUsed = false;
    bool fInGrounds = false;
    bool fTargetDestroyed = false;
    bool fNagDue = false;
    // Highest mine stock reported before a drop; 0 until the first report.
    std::int32_t fMineCount = 0;
    bool fMineLaid = false;
};

// Declared ahead because the condition and its state each name the other as a template argument.
class tWeapons380VictoryState;
class tWeapons380Victory final : public tCourseVictory<tWeapons380VictoryState> {
public:
    using tCourseVictory::tCourseVictory;
};
class tWeapons380VictoryState final : public tCourseVictoryState<tWeapons380Victory> {
    MISSION_STATE(tWeapons380VictoryState)

public:
    tWeapons380VictoryState() : tCourseVictoryState(eCourseForm::kLoserAtOnce, eResultWait::kSpeech) {}
};
