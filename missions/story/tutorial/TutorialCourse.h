// What a lesson of the tutorial template gives it: the lesson's record values, team names and
// classes, relation matrix, ship lists, debrief texts and the factories of its lesson state and
// course victory condition. Each lesson defines kTutorialCourse once and hands it to its mission
// object (tTutorialMission); the template reads the course of its roster's mission.
#pragma once

#include "Codes/Codes.h"
#include "Ship/ShipRequest.h"

#include <cstdint>
#include <new>
#include <typeinfo>

class tState;
class tTeamInfo;
class tVictoryCondition;
struct tSimulatorCourse;

// Every lesson has the pupil, a target or opponent team and a prop team.
constexpr std::int32_t kPupilTeam = 0;
constexpr std::int32_t kTargetTeam = 1;
constexpr std::int32_t kPropTeam = 2;
constexpr std::int32_t kCourseTeams = 3;

// Lesson texts are shown as kTextReport (the instructor's remarks), kTextAnnouncement (the captions
// of steps 0 to 2) and kTextScanNotice (his speech after them), Codes.h's text modes.

// Timer kinds of the lessons (Codes.h): kTimerKindDefault (4) for ordinary timers, kTimerKindOnce
// (3) for reminder timers, kTimerCancel (5) for the cancel.

// One ship a team requests at the start: its class, design key, start slot (map letter G + slot)
// and request flags.
struct tCourseShip {
    const std::type_info* fClass;
    const char* fDesign;
    std::int32_t fStartSlot;
    std::int32_t fFlags;
};

struct tCourseShipList {
    const tCourseShip* fShips;
    std::int32_t fCount;
};

struct tTutorialCourse {
    // Mission-spec record: the four values each lesson sets (under the record's names), the team
    // names, the race mask of every team spec and the team classes of teams 0, 1 and 2.
    std::int32_t fRange2Low;
    std::int32_t fRange2High;
    std::int32_t fNumber2;
    std::int32_t fLessonNumber;
    const char* fTeamNames[kCourseTeams];
    std::int32_t fTeamRaceMask;
    const std::type_info* fTeamClasses[kCourseTeams];
    // Relations loaded at the start: row = a team, column = the other team, row by row over the
    // first fTeamCount teams (fTeamCount codes a row).
    const char* fRelations[kCourseTeams * kCourseTeams];
    // The ships of teams 0, 1 and 2 in the order they are requested; the second cell of every
    // request (the first is (0, 0)).
    tCourseShipList fShips[kCourseTeams];
    std::int32_t fSecondCell;
    // Debrief texts: level 0 passes, any other level fails.
    std::int32_t fPassText;
    std::int32_t fFailText;
    // Whether the pupil's team has the fired-early outcome state.
    bool fFiredEarlyState;
    // The lesson's state and its course victory condition, created new.
    tState* (*fNewLessonState)();
    tVictoryCondition* (*fNewVictory)(tTeamInfo* pupil);
    // The teams of the course (team specs and relations): 3, or 2 for a course without props.
    std::int32_t fTeamCount = kCourseTeams;
    // The record's race mask.
    std::int32_t fRecordRaceMask = 1;
    // Whether the pupil's team has the winner state (the simulator lessons end through their
    // victory state and have none).
    bool fWinnerState = true;
    // The state the target team enters when it is registered (the simulator lessons' spawner);
    // none leaves the team without a state.
    tState* (*fNewTargetState)() = nullptr;
    // A simulator lesson's waves and victory numbers (SimulatorCourse.h); none for the others.
    const tSimulatorCourse* fSimulator = nullptr;
};

// The lesson's course, defined by the lesson; its mission class hands it to the template.
extern const tTutorialCourse kTutorialCourse;

// The factories a lesson names in its course: a new lesson state, a new course victory condition
// for the pupil's team (none when the allocation fails).
template <class tLessonClass>
tState* mNewLessonState()
{
    return new (std::nothrow) tLessonClass;
}

template <class tVictoryClass>
tVictoryCondition* mNewCourseVictory(tTeamInfo* pupil)
{
    return new (std::nothrow) tVictoryClass(pupil);
}
