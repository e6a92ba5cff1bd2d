// tTutorialMission: what the lessons' mission classes share: the course the lesson hands it, one
// map variant, the mission-spec record of a lesson with its three team specs, and the start with
// the lesson's relations. The template's teams and states read the course of their roster's
// mission (mCourse).
#pragma once

#include "TutorialCourse.h"

#include "Script/Script.h"

#include <cstdint>

class tTeamRoster;

class tTutorialMission : public tScript {
public:
    // The lesson's course (kTutorialCourse), which must outlive the mission.
    explicit tTutorialMission(const tTutorialCourse& course) : fCourse(course) {}

    const tTutorialCourse& mCourse() const { return fCourse; }

    // The plug-in has one map variant.
    std::int32_t mChooseMapVariant(const tMissionSetup& /*setup*/) override { return 1; }
    void mOnShipAdded(tShipInfo* /*ship*/) override {}
    // The template's values, the lesson's four and its three team specs.
    void mFillMissionSpec(tMissionSpec& spec) override;
    // The framework's start, then the lesson's relations between teams 0, 1 and 2.
    void mStartMission() override;

private:
    // The course's teams, 2 or 3.
    std::int32_t mTeamCount() const;

    const tTutorialCourse& fCourse;
};

// The course of the roster's mission; a course without ships, states or texts without a lesson.
const tTutorialCourse& mCourse(const tTeamRoster* roster);

// The lessons' mission classes add operations of their own after the framework's, which nothing
// in the plug-in calls: one that answers 2 (tCourseValueMission) or, before it, one that takes a
// value and answers true (tAcceptingCourseMission). A lesson's class derives from the one its
// operations follow.
class tCourseValueMission : public tTutorialMission {
public:
    using tTutorialMission::tTutorialMission;
    virtual std::int32_t mGetCourseValue() const { return 2; }
};

class tAcceptingCourseMission : public tTutorialMission {
public:
    using tTutorialMission::tTutorialMission;
    virtual bool mAcceptValue(std::int32_t /*value*/) { return true; }
    virtual std::int32_t mGetCourseValue() const { return 2; }
};
