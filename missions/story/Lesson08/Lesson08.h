// Lesson08, the helm course "Command 190": the mission class and the lesson state that reads the
// pupil's selected target from the host; its course victory, in its in-play form, is
// tCommand190Victory (SimulatorCourse.h).
#pragma once

#include "SimulatorCourse.h"
#include "TutorialMission.h"

#include <cstdint>
#include <vector>

class tLesson08 final : public tCourseValueMission {
public:
    tLesson08() : tCourseValueMission(kTutorialCourse) {}
    // The letter G is a start letter (code 16).
    void mFillCatalogue(tMapCatalogue& catalogue) override;
};

class tPlayerTeamInitialState final : public tTargetHitLesson<tPlayerTeamInitialState> {
    MISSION_STATE(tPlayerTeamInitialState)

public:
    static constexpr std::int32_t kTimerFirstDown = 3;
    // The containers compared with the pupil's selected target: the first three of the target team.
    static constexpr std::int32_t kContainers = 3;

    static const std::vector<tLessonStep<tPlayerTeamInitialState>>& mSteps();

    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnLessonTimer(std::int32_t timer);

    // The pupil's selected target (the host's counterpart of his first ship) is one of the first
    // three containers the target team still holds.
    bool mContainerSelected() const;
    bool mDownOrHit() const { return fFirstTargetDown || fTargetHit; }
    bool mPraiseDue() const { return fFirstTargetDown && !fPraiseShown; }

    bool fTargetHit = false;
    bool fFirstTargetDown = false;
    bool fPraiseShown = false;
    bool fNagTimerFired = false;
};
