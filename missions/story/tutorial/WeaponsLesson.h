// The lesson state of the simulator weapons lessons that follow the pupil's kills (Lesson05,
// Lesson06 and Lesson09, which differ only in their data): it counts the target team's losses,
// notes a hit on a target once three are down and the pupil's operation of a control. Each of
// these lessons gives its step table (mSteps) and its course data.
#pragma once

#include "SimulatorCourse.h"

#include <cstdint>
#include <vector>

class tPlayerTeamInitialState final : public tSimulatorLesson<tPlayerTeamInitialState> {
    MISSION_STATE(tPlayerTeamInitialState)

public:
    // The second loss, and a hit once three are down, bring a further voice wait.
    static constexpr std::int32_t kKillsForVoiceWait = 2;
    static constexpr std::int32_t kKillsForHit = 3;

    static const std::vector<tLessonStep<tPlayerTeamInitialState>>& mSteps();

    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    void mOnCode8000() override { fActionDone = true; }

    bool fTargetHit = false;
    std::int32_t fKills = 0;
    bool fNagTimerFired = false;
    bool fActionDone = false;
};

// The course victory of Lesson05 and Lesson06.
class tLesson05VictoryState;
class tLesson05VictoryCondition final : public tCourseVictory<tLesson05VictoryState> {
public:
    using tCourseVictory::tCourseVictory;
};
class tLesson05VictoryState final : public tSimulatorVictoryState<tLesson05VictoryCondition> {
    MISSION_STATE(tLesson05VictoryState)
};
