// Lesson08, the helm course on turning, targeting and beam fire: its record values, its one wave of
// three containers, its victory numbers, the lesson's handlers and its step table.
#include "Lesson08.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Spec/MapCatalogue.h"

#include <new>
#include <typeinfo>

REGISTER_CLASS_ALLOCATOR(tLesson08);
REGISTER_SIMULATOR_CLASSES();
REGISTER_CLASS_ALLOCATOR(tCommand190Victory);

namespace {

using tLesson = tPlayerTeamInitialState;

constexpr std::int32_t kStartLetterCode = 16;

const tCourseShip kPupilShips[] = {{&typeid(tPlayerTeamShip), "V-CFF", 0, kShipFlagsFleet}};

const tSimulatorTarget kContainers[] = {
    {"V-BOX", 0, -2, kShipFlagsFleet}, {"V-BOX", -1, 0, kShipFlagsFleet}, {"V-BOX", 1, 0, kShipFlagsFleet}};
const tSimulatorWave kWaves[] = {{kContainers, 3}};

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tLesson08;
}

extern const tTutorialCourse kTutorialCourse = mSimulatorCourse<tPlayerTeamInitialState, tCommand190Victory>(
    kSimulatorCourse, 1, "AI", kPupilShips, 24, 25, 1);

// One wave and no losses that bring another; the course ends once no container is in play.
extern const tSimulatorCourse kSimulatorCourse = {
    60.0f, kWaves, 1, nullptr, 0, eTargetCount::kInPlay, 3, 23, 7.0f,
};

void tLesson08::mFillCatalogue(tMapCatalogue& catalogue)
{
    catalogue.fCatalogueValues['G'] = kStartLetterCode;
}

bool tPlayerTeamInitialState::mContainerSelected() const
{
    const tShipInfo* pupil = mFirstShip(kPupilTeam);
    const tTeamInfo* targets = mTeam(kTargetTeam);
    if (!pupil || !targets) {
        return false;
    }
    const std::int32_t selected = pupil->mQueryCounterpart();
    std::int32_t compared = 0;
    for (const tShipInfo* ship : targets->mGetShipList()) {
        if (compared == kContainers) {
            break;
        }
        if (!ship->mIsInPlay() || ship->mGetOwnerTeam() != kTargetTeam) {
            continue;  // a container gone from the target team is no longer one to select
        }
        ++compared;
        if (selected != 0 && ship->mGetHostID() == selected) {
            return true;
        }
    }
    return false;
}

void tPlayerTeamInitialState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!ship || ship->mGetOwnerTeam() != kTargetTeam) {
        return;
    }
    fTargetHit = true;
    if (!fFirstTargetDown) {
        mRequestTimer(kTimerKindDefault, kTimerFirstDown, 1.0f);
    }
}

void tPlayerTeamInitialState::mOnLessonTimer(std::int32_t timer)
{
    if (timer == kTimerFirstDown) {
        fFirstTargetDown = true;
        mRequestTimer(kTimerKindDefault, kTimerSpeech, 1.0f);
        return;
    }
    tSimulatorLesson::mOnLessonTimer(timer);
}

const std::vector<tLessonStep<tLesson>>& tPlayerTeamInitialState::mSteps()
{
    using W = tStepWords<tLesson>;
    static const std::vector<tLessonStep<tLesson>> steps = {
        W::Show(0, {W::Text(4), W::Alert(2), W::Timer0(3)}),
        W::Show(1, {W::Text(5), W::Timer0(3)}),
        W::Show(2, {W::Text(6), W::Timer0(4)}),
        W::Show(3, {W::Text(11), W::Timer1(11)}),
        W::Show(4, {W::Text(12), W::Timer1(10)}),
        W::Show(5, {W::Text(13), W::Timer1(8)}),
        W::Show(6, {W::Text(15), W::Timer1(12)}),
        W::Show(7, {W::Text(16), W::Timer1(11)}),
        W::Show(8, {W::Text(17), W::Timer1(17)}),
        // Targeting: one reminder, then the nag timeout fails the pupil.
        W::Step(9, {W::If(&tLesson::mContainerSelected, {W::Goto(12), W::Timer1(1)}),
                    W::Always({W::Text(18), W::Timer1(7), W::Timer(2, 1, kTimerKindOnce), W::Advance()})}),
        W::Step(10, {W::If(&tLesson::mContainerSelected, {W::Goto(12), W::Timer1(1)}),
                     W::IfSet(&tLesson::fNagTimerFired,
                              {W::Clear(&tLesson::fNagTimerFired), W::Advance(), W::Timer1(1)}),
                     W::Always({W::Timer1(1)})}),
        W::Step(11,
                {W::If(&tLesson::mContainerSelected, {W::Goto(12), W::Timer1(1)}), W::Always({W::Lose()})}),
        W::Show(12, {W::Cancel(2), W::Text(19), W::Flash("PLASMA_FIRE"), W::Timer1(17)}),
        // Firing: one reminder, then the nag timeout fails the pupil.
        W::Step(13, {W::IfSet(&tLesson::fFirstTargetDown, {W::Goto(17), W::Timer1(1)}),
                     W::Always({W::Text(20), W::Advance(), W::Timer1(17)})}),
        W::Step(14, {W::If(&tLesson::mDownOrHit, {W::Goto(17), W::Timer1(1)}),
                     W::Always({W::Text(21), W::Timer1(7), W::Timer(2, 1, kTimerKindOnce), W::Advance()})}),
        W::Step(15, {W::If(&tLesson::mDownOrHit, {W::Goto(17), W::Timer1(1)}),
                     W::IfSet(&tLesson::fNagTimerFired,
                              {W::Clear(&tLesson::fNagTimerFired), W::Advance(), W::Timer1(1)}),
                     W::Always({W::Timer1(1)})}),
        W::Step(16, {W::If(&tLesson::mDownOrHit, {W::Goto(17), W::Timer1(1)}), W::Always({W::Lose()})}),
        // The praise once a container is down; no timer: the first loss brings the step again.
        W::Step(17, {W::If(&tLesson::mPraiseDue, {W::Text(22), W::Set(&tLesson::fPraiseShown)})}),
    };
    return steps;
}
