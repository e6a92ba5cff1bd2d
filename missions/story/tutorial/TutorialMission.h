// tTutorialMission: what the lessons' mission classes share: one map variant, the mission-spec
// record of a lesson with its three team specs, and the start with the lesson's relations.
#pragma once

#include "Script/Script.h"

#include <cstdint>

class tTutorialMission : public tScript {
public:
    // The plug-in has one map variant.
    std::int32_t mChooseMapVariant(const tMissionSetup& /*setup*/) override { return 1; }
    void mOnShipAdded(tShipInfo* /*ship*/) override {}
    // The template's values, the lesson's four and its three team specs.
    void mFillMissionSpec(tMissionSpec& spec) override;
    // The framework's start, then the lesson's relations between teams 0, 1 and 2.
    void mStartMission() override;
};

// The lessons' mission classes add operations of their own after the framework's, which nothing
// in the plug-in calls: one that answers 2 (tCourseValueMission) or, before it, one that takes a
// value and answers true (tAcceptingCourseMission). A lesson's class derives from the one its
// operations follow.
class tCourseValueMission : public tTutorialMission {
public:
    virtual std::int32_t mGetCourseValue() const { return 2; }
};

class tAcceptingCourseMission : public tTutorialMission {
public:
    virtual bool mAcceptValue(std::int32_t /*value*/) { return true; }
    virtual std::int32_t mGetCourseValue() const { return 2; }
};
