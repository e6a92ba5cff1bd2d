// Lesson10, the helm course "Command 290": the mission class, the planet team and its ship, the
// lesson state with its alert test, and the course victory that counts the asteroids in play.
#pragma once

#include "CourseProps.h"
#include "SimulatorCourse.h"
#include "TutorialMission.h"

#include <cstdint>
#include <vector>

class tLesson10 final : public tAcceptingCourseMission {
public:
    tLesson10() : tAcceptingCourseMission(kTutorialCourse) {}
};

// Team 2: the planet (its ship is tCorvath); no victory condition.
class tPlanetTeam final : public tCourseListTeam {};

class tPlayerTeamInitialState final : public tSimulatorLesson<tPlayerTeamInitialState> {
    MISSION_STATE(tPlayerTeamInitialState)

public:
    static constexpr std::int32_t kFiredEarlyText = 25;
    static constexpr std::int32_t kCollisionText = 28;
    static constexpr std::int32_t kRedAlert = 2;

    static const std::vector<tLessonStep<tPlayerTeamInitialState>>& mSteps();

    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    void mOnTractorLocked(tShipInfo* other, tShipInfo* ship) override;

    // The pupil's first ship is at red alert, as the host answers.
    bool mRedAlert() const;

    bool fTargetHit = false;
    bool fFireAllowed = false;
    bool fNagTimerFired = false;
    bool fNagShown = false;
};

// The course victory: the asteroids in play counted down to none, then the closing text and the
// template's speech-waiting end; the loser and fired-early states fail the pupil 5 s later.
class tCommand290VictoryState;
class tCommand290Victory final : public tCourseVictory<tCommand290VictoryState> {
public:
    using tCourseVictory::tCourseVictory;
};
class tCommand290VictoryState final : public tCourseVictoryState<tCommand290Victory> {
    MISSION_STATE(tCommand290VictoryState)

public:
    static constexpr std::int32_t kAsteroids = 5;
    static constexpr std::int32_t kClosingText = 24;

    tCommand290VictoryState() : tCourseVictoryState(eCourseForm::kLoserDelayed, eResultWait::kSpeech) {}
    void mRecount(tShipInfo* ship) override;
    std::int32_t mGetTargetCount() const { return fTargetCount; }

private:
    std::int32_t fTargetCount = kAsteroids;
};
