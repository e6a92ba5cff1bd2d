// Lesson01, the fleet course "Command 590": the mission class, the opponents' team, the fleet,
// opponent and prop ship classes, the lesson state with its step table, and the course victory
// condition.
#pragma once

#include "CourseProps.h"
#include "CourseVictory.h"
#include "LessonSteps.h"
#include "TutorialMission.h"

#include <cstdint>
#include <vector>

class tLesson01 final : public tCourseValueMission {
public:
    tLesson01() : tCourseValueMission(kTutorialCourse) {}
};

// Team 1: the three opponents.
class tTrevaskTeam final : public tCourseListTeam {};

// The pupil's fleet. Each ship offers its captain's hail reply to the pupil's team once.
class tFleetShip : public tShipInfo {
public:
    void mAfterRegistered() override;

protected:
    // Display name, subscriptions and the move every fleet ship gets at the start.
    void mStartFleetShip(std::int32_t nameText);
    virtual std::int32_t mHailReply() const = 0;
};
class tThornby final : public tFleetShip {
public:
    void mOnStart() override;

protected:
    std::int32_t mHailReply() const override { return 52; }
};
class tTarnmoor final : public tFleetShip {
public:
    void mOnStart() override;

protected:
    std::int32_t mHailReply() const override { return 53; }
};
class tLarkspur final : public tFleetShip {
public:
    void mOnStart() override;

protected:
    std::int32_t mHailReply() const override { return 54; }
};

class tTrevask final : public tShipInfo {
public:
    void mOnStart() override;
};
class tStarBase18 final : public tShipInfo {
public:
    void mOnStart() override;
};

class tPlayerTeamInitialState final : public tLessonState<tPlayerTeamInitialState> {
    MISSION_STATE(tPlayerTeamInitialState)

public:
    static constexpr float kVoicePoll = 1.0f;
    static constexpr float kSpeechGap = 0.5f;
    static constexpr std::int32_t kForbiddenActText = 45;
    static constexpr float kBattleOverDamage = 50.0f;
    // The lesson's own actions.
    static constexpr std::int32_t kHookOpponentsHostile = 0;
    static constexpr std::int32_t kHookOpenHostility = 1;

    static const std::vector<tLessonStep<tPlayerTeamInitialState>>& mSteps();

    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    void mOnCode8000() override
    {
        mControlOperated(&tPlayerTeamInitialState::fControlUsed, eControlRule::kNeedsPupilTeam);
    }
    void mRunHook(std::int32_t hook);

    bool fControlUsed = false;
    bool fBattleOver = false;

private:
    // Once no opponent that team 1 still owns is in play, the battle is over.
    void mCountOpponents();
};

class tCommand590VictoryState;
class tCommand590Victory final : public tCourseVictory<tCommand590VictoryState> {
public:
    using tCourseVictory::tCourseVictory;
};
class tCommand590VictoryState final : public tCourseVictoryState<tCommand590Victory> {
    MISSION_STATE(tCommand590VictoryState)

public:
    tCommand590VictoryState() : tCourseVictoryState(eCourseForm::kLoserDelayed, eResultWait::kPlain) {}
};
