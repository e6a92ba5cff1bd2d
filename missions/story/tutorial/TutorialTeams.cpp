// The lesson teams: the pupil's team with its states, victory condition, ships, start and debrief,
// and the teams that request the lesson's ship lists.
#include "TutorialTeams.h"

#include "TutorialCourse.h"
#include "TutorialMission.h"

#include "Actor/ActorRegistry.h"
#include "String/String.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryCondition.h"

// Requests the ships that the course lists under the team's index; the pupil's team and the list
// teams both create their ships through it. The teams keep no lesson data of their own: their
// hooks look the course up through the roster each time. Outside a lesson that lookup gives an
// empty course, whose null factories and empty lists bring no lesson state, victory condition or
// ships. A null design key is requested as an empty string.
void mRequestCourseShips(tTeamInfo& team)
{
    const std::int32_t index = team.mGetIndex();
    if (index < 0 || index >= kCourseTeams) {
        return;
    }
    const tTutorialCourse& course = mCourse(team.mGetRoster());
    const tCourseShipList& list = course.fShips[index];
    const std::int32_t second = course.fSecondCell;
    for (std::int32_t i = 0; i < list.fCount; ++i) {
        const tCourseShip& ship = list.fShips[i];
        team.mRequestShips({.fClass = ship.fClass,
                            .fDesign = ship.fDesign ? ship.fDesign : "",
                            .fStartSlot = ship.fStartSlot,
                            .fSecondColumn = second,
                            .fSecondRow = second,
                            .fFlags = ship.fFlags});
    }
}

void tPlayerTeam::mOnRegistered()
{
    const tTutorialCourse& course = mCourse(fRoster);
    tState* lesson = course.fNewLessonState ? course.fNewLessonState() : nullptr;
    // A state the team refuses still belongs to this method, which deletes it and goes on as if
    // the lesson had none.
    if (lesson && !mAddState(lesson)) {
        delete lesson;
        lesson = nullptr;
    }
    mAddNewState<tPlayerTeamLoserState>();
    if (course.fFiredEarlyState) {
        mAddNewState<tPlayerTeamFiredEarlyState>();
    }
    if (course.fWinnerState) {
        mAddNewState<tPlayerTeamWinnerState>();
    }
    // The lesson is entered last, when the outcome states it may change to have been added.
    if (lesson) {
        mChangeState(tString(lesson->mGetName()));
    }
}

void tPlayerTeam::mCreateVictory()
{
    const tTutorialCourse& course = mCourse(fRoster);
    if (fVictory || !course.fNewVictory) {
        return;  // one condition per team
    }
    // The factory gives null when its allocation fails; fVictory then stays null and nothing is
    // registered.
    fVictory = course.fNewVictory(this);
    if (fVictory) {
        tActorRegistry::mRegister(fVictory, -1);
    }
}

void tPlayerTeam::mCreateShips()
{
    mRequestCourseShips(*this);
}

void tPlayerTeam::mStart()
{
    tTeamInfo::mStart();
    const std::vector<tShipInfo*>& ships = mGetShipList();
    // The list must be tested before front(), which is undefined on an empty vector.
    if (mIsHuman() && !ships.empty()) {
        ships.front()->mMakePlayerShip();
    }
}

void tPlayerTeam::mOnDebrief(std::int32_t level)
{
    if (fRoster) {
        const tTutorialCourse& course = mCourse(fRoster);
        fRoster->mSetTeamText(kPupilTeam, level == 0 ? course.fPassText : course.fFailText);
    }
}

void tCourseListTeam::mCreateShips()
{
    mRequestCourseShips(*this);
}

void tTargetTeam::mOnRegistered()
{
    const tTutorialCourse& course = mCourse(fRoster);
    tState* state = course.fNewTargetState ? course.fNewTargetState() : nullptr;
    if (!state) {
        return;
    }
    if (!mAddState(state)) {
        // A refused state was not taken over, so it is deleted here and must not be entered below.
        delete state;
        return;
    }
    mChangeState(tString(state->mGetName()));
}
