// Lesson07, the simulator course "Unique Weapons Training": the mission class, the lesson state
// that follows the targets through flags, and the course victory.
#pragma once

#include "SimulatorCourse.h"
#include "TutorialMission.h"

#include <cstdint>
#include <vector>

class tLesson07 final : public tAcceptingCourseMission {};

class tPlayerTeamInitialState final : public tTargetHitLesson<tPlayerTeamInitialState> {
    MISSION_STATE(tPlayerTeamInitialState)

public:
    // Timer 3 marks the first target down, timer 4 the third, each a second after its loss.
    static constexpr std::int32_t kTimerFirstDown = 3;
    static constexpr std::int32_t kTimerThirdDown = 4;

    static const std::vector<tLessonStep<tPlayerTeamInitialState>>& mSteps();

    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnCode8000() override { fActionDone = true; }
    void mOnLessonTimer(std::int32_t timer);

    bool fTargetHit = false;
    bool fFirstTargetDown = false;
    bool fSpare = false;
    bool fNagTimerFired = false;
    bool fActionDone = false;
    bool fSecondTargetDown = false;
    bool fThirdTargetDown = false;
};

class tCommand190VictoryState;
class tCommand190Victory final : public tCourseVictory<tCommand190VictoryState> {
public:
    using tCourseVictory::tCourseVictory;
};
class tCommand190VictoryState final : public tSimulatorVictoryState<tCommand190Victory> {
    MISSION_STATE(tCommand190VictoryState)
};
