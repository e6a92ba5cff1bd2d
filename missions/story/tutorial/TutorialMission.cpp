// tTutorialMission: a lesson's mission-spec record and the start of its battle.
#include "TutorialMission.h"

#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamRoster.h"

namespace {

// These values are the same for each lesson; what differs between lessons comes from
// tTutorialCourse. kRaceMask2 fills only the record's second mask: the team specs take
// fTeamRaceMask from the course, so a change here leaves them as they are.
constexpr std::int32_t kRaceMask2 = 0x3DFFFF;
constexpr std::int32_t kRange1High = 0x7FFF;
constexpr std::int32_t kSpecFlags = 8192;
constexpr std::int32_t kSideMask = 0x60000;
const char* const kTeamTitle = "Mystery?";

}  // namespace

const tTutorialCourse& mCourse(const tTeamRoster* roster)
{
    // Members with default initialisers keep them here (three teams, fWinnerState true); the rest
    // is zero or null.
    static const tTutorialCourse kNoCourse = {};
    // The cast of a null pointer gives null, so no roster, no mission and a mission of another
    // class all end in kNoCourse.
    const auto* mission = dynamic_cast<const tTutorialMission*>(roster ? roster->mGetMission() : nullptr);
    return mission ? mission->mCourse() : kNoCourse;
}

std::int32_t tTutorialMission::mTeamCount() const
{
    // Clamped to 2 to 3 (0 gives 2, 5 gives 3), which keeps the team loop inside the course's
    // arrays of kCourseTeams entries.
    const std::int32_t count = fCourse.fTeamCount;
    return count < 2 ? 2 : (count > kCourseTeams ? kCourseTeams : count);
}

void tTutorialMission::mFillMissionSpec(tMissionSpec& spec)
{
    const tTutorialCourse& course = fCourse;
    spec.mFill({.fMissionName = tTeamRoster::mMissionText(0),
                .fBriefing = tTeamRoster::mMissionText(1),
                .fMissionKind = kMissionKindTutorial,
                .fRaceMask = course.fRecordRaceMask,
                .fRaceMask2 = kRaceMask2,
                .fRange1High = kRange1High,
                .fRange2Low = course.fRange2Low,
                .fRange2High = course.fRange2High,
                .fNumber2 = course.fNumber2,
                .fLessonNumber = course.fLessonNumber,
                .fSpecFlags = kSpecFlags});
    const std::int32_t teamCount = mTeamCount();
    for (std::int32_t team = 0; team < teamCount; ++team) {
        tTeamSpec teamSpec;
        mMakeTeamSpec(teamSpec, {.fTeamName = course.fTeamNames[team],
                                 .fTeamIndex = team,
                                 .fTeamCountValue = team == kPupilTeam ? 1 : 0,
                                 .fTeamExtraValue = 1.0f,
                                 .fTeamRaceMask = course.fTeamRaceMask,
                                 .fSideMask = kSideMask,
                                 .fClass = course.fTeamClasses[team],
                                 .fTitleText = kTeamTitle});
        spec.mAddTeamSpec(teamSpec);
    }
}

void tTutorialMission::mStartMission()
{
    // A repeated call must not load the starting relations again over those of a running battle.
    if (mIsStarted()) {
        return;
    }
    tScript::mStartMission();
    const std::int32_t teams[kCourseTeams] = {kPupilTeam, kTargetTeam, kPropTeam};
    // The matrix is packed by the clamped count: with two teams entry 2 is row 1, column 0, with
    // three it is row 0, column 2.
    fRoster->mLoadRelations(teams, fCourse.fRelations, mTeamCount());
}
