// tTutorialMission: a lesson's mission-spec record and the start of its battle.
#include "TutorialMission.h"

#include "TutorialCourse.h"

#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamRoster.h"

namespace {

constexpr std::int32_t kCategory = 2;
constexpr std::int32_t kRaceMask2 = 0x3DFFFF;
constexpr std::int32_t kHostValue2 = 0x7FFF;
constexpr std::int32_t kHostFlags = 8192;
constexpr std::int32_t kTeamFlags = 0x60000;
const char* const kTeamTitle = "Mystery?";

// The course's teams, 2 or 3.
std::int32_t mCourseTeamCount()
{
    const std::int32_t count = kTutorialCourse.fTeamCount;
    return count < 2 ? 2 : (count > kCourseTeams ? kCourseTeams : count);
}

}  // namespace

void tTutorialMission::mFillMissionSpec(tMissionSpec& spec)
{
    const tTutorialCourse& course = kTutorialCourse;
    spec.fMissionName = tTeamRoster::mMissionText(0);
    spec.fBriefing = tTeamRoster::mMissionText(1);
    spec.fMissionKind = kCategory;
    spec.fRaceMask = course.fRecordRaceMask;
    spec.fRaceMask2 = kRaceMask2;
    spec.fNumber1 = 0;
    spec.fRange1Low = 0;
    spec.fRange1High = kHostValue2;
    spec.fRange2Low = course.fBoundLow;
    spec.fRange2High = course.fBoundHigh;
    spec.fNumber2 = course.fHostValue5;
    spec.fLessonNumber = course.fSequence;
    spec.fSpecValue = 0;
    spec.fSpecFlags = kHostFlags;
    spec.fSpecCode = 0;
    const std::int32_t teamCount = mCourseTeamCount();
    for (std::int32_t team = 0; team < teamCount; ++team) {
        tTeamSpec teamSpec;
        mMakeTeamSpec(teamSpec, course.fTeamNames[team], team, 1.0f, false, team == kPupilTeam ? 1 : 0, 1.0f,
                      course.fTeamRaceMask, kTeamFlags, *course.fTeamClasses[team], -1, kTeamTitle);
        spec.mAddTeamSpec(teamSpec);
    }
}

void tTutorialMission::mStartMission()
{
    if (mIsStarted()) {
        return;
    }
    tScript::mStartMission();
    const std::int32_t teams[kCourseTeams] = {kPupilTeam, kTargetTeam, kPropTeam};
    fRoster->mLoadRelations(teams, kTutorialCourse.fRelations, mCourseTeamCount());
}
