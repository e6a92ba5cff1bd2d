// Lesson07, the simulator course "Unique Weapons Training": the mission class and the lesson state
// that follows the targets through flags; its course victory is tCommand190Victory
// (SimulatorCourse.h).
#pragma once

#include "SimulatorCourse.h"
#include "TutorialMission.h"

#include <cstdint>
#include <vector>

class tLesson07 final : public tAcceptingCourseMission {
public:
    tLesson07() : tAcceptingCourseMission(kTutorialCourse) {}
};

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
