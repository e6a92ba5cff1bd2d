// Lesson03, the science course "Science 310": the mission class, the box and prop ship classes,
// the lesson state with its step table and its deep-scan watch, and the course victory condition.
#pragma once

#include "CourseProps.h"
#include "CourseVictory.h"
#include "LessonSteps.h"
#include "TutorialMission.h"

#include <cstdint>
#include <vector>

class tLesson03 final : public tAcceptingCourseMission {
public:
    tLesson03() : tAcceptingCourseMission(kTutorialCourse) {}
};

// The box that holds the spare parts (the four others are tTargetTeamShip).
class tSpecialTargetTeamShip final : public tShipInfo {
public:
    void mOnStart() override;
};
// Props: the planet (tCorvath, CourseProps.h), the instructor's ship and the dry docks.
class tKestrowShip final : public tShipInfo {
public:
    void mOnStart() override;
};
class tDryDocks final : public tShipInfo {
public:
    void mOnStart() override;
};

class tPlayerTeamInitialState final : public tLessonState<tPlayerTeamInitialState> {
    MISSION_STATE(tPlayerTeamInitialState)

public:
    static constexpr float kVoicePoll = 2.0f;
    static constexpr float kSpeechGap = 1.0f;
    static constexpr std::int32_t kForbiddenActText = 44;
    static constexpr std::int32_t kFiredEarlyText = 43;
    static constexpr std::int32_t kBoxes = 5;
    static constexpr float kScanRange = 10.0f;
    // The lesson's own timers and actions.
    static constexpr std::int32_t kTimerScanWatch = 2;
    static constexpr std::int32_t kTimerNag = 3;
    static constexpr std::int32_t kHookScienceStores = 0;
    static constexpr std::int32_t kEmptyBoxText = 31;
    static constexpr std::int32_t kPartsBoxText = 32;

    static const std::vector<tLessonStep<tPlayerTeamInitialState>>& mSteps();

    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnScan(tShipInfo* ship, std::uint8_t scanFlag) override;
    void mOnCode400(tShipInfo* ship) override;
    void mOnTractorLocked(tShipInfo* other, tShipInfo* ship) override;
    void mOnTractorReleased(tShipInfo* other, tShipInfo* ship) override;
    void mOnCode8000() override;
    void mOnShipTransfer(tShipInfo* first, tShipInfo* second, std::int32_t code) override;
    void mOnLessonTimer(std::int32_t timer);
    void mRunHook(std::int32_t hook);

    bool fFireAllowed = false;
    std::int32_t fControlCount = 0;
    bool fProbeOnBox = false;
    bool fScanning = false;
    bool fScanned[kBoxes] = {};
    bool fTransferDone = false;
    bool fHolding = false;
    bool fPartsFound = false;
    bool fNagDue = false;

private:
    // The deep-scan watch: reports the first box the pupil's scan is on.
    void mWatchScan();
};

class tScience310VictoryState;
class tScience310Victory final : public tCourseVictory<tScience310VictoryState> {
public:
    using tCourseVictory::tCourseVictory;
};
class tScience310VictoryState final : public tCourseVictoryState<tScience310Victory> {
    MISSION_STATE(tScience310VictoryState)

public:
    tScience310VictoryState() : tCourseVictoryState(eCourseForm::kLoserAtOnce, eResultWait::kPlain) {}
};
