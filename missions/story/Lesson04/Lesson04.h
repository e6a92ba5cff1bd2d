// Lesson04, the defence course "Weapons Advanced 480": the mission class, the sparring team and
// the ship classes, the lesson state with its step table, and the course victory condition.
#pragma once

#include "CourseProps.h"
#include "CourseVictory.h"
#include "LessonSteps.h"
#include "TutorialMission.h"

#include <cstdint>
#include <vector>

class tLesson04 final : public tCourseValueMission {
public:
    tLesson04() : tCourseValueMission(kTutorialCourse) {}
};

// Team 1: the sparring ship; no victory condition.
class tPellworthTeam final : public tCourseListTeam {
public:
    void mStart() override { tTeamInfo::mStart(); }
};

class tPellworth final : public tShipInfo {
public:
    void mOnStart() override;
};

class tPlayerTeamInitialState final : public tLessonState<tPlayerTeamInitialState> {
    MISSION_STATE(tPlayerTeamInitialState)

public:
    static constexpr float kVoicePoll = 1.0f;
    static constexpr float kSpeechGap = 0.5f;
    static constexpr std::int32_t kForbiddenActText = 40;
    static constexpr float kClearVictorDamage = 50.0f;
    // The lesson's own actions.
    static constexpr std::int32_t kHookSparringMove = 0;
    static constexpr std::int32_t kHookMockBattle = 1;
    static constexpr std::int32_t kHookBattleOver = 2;

    static const std::vector<tLessonStep<tPlayerTeamInitialState>>& mSteps();

    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    void mOnTractorLocked(tShipInfo* other, tShipInfo* ship) override;
    void mOnCode8000() override
    {
        mControlOperated(&tPlayerTeamInitialState::fControlUsed, eControlRule::kNeedsPupilTeam);
    }
    void mRunHook(std::int32_t hook);

    bool fControlUsed = false;
    bool fClearVictor = false;
};

class tWeapons480VictoryState;
class tWeapons480Victory final : public tCourseVictory<tWeapons480VictoryState> {
public:
    using tCourseVictory::tCourseVictory;
};
class tWeapons480VictoryState final : public tCourseVictoryState<tWeapons480Victory> {
    MISSION_STATE(tWeapons480VictoryState)

public:
    tWeapons480VictoryState() : tCourseVictoryState(eCourseForm::kLoserDelayed, eResultWait::kPlain) {}
};
