// Lesson10, the helm course on red alert, speed, dust clouds and asteroids: its record values,
// teams and ships, the lesson's handlers, its step table and the course victory's count.
#include "Lesson10.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"

#include <new>
#include <typeinfo>

REGISTER_CLASS_ALLOCATOR(tLesson10);
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tTargetTeam);
REGISTER_CLASS_ALLOCATOR(tPlanetTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerTeamShip);
REGISTER_CLASS_ALLOCATOR(tTargetTeamShip);
REGISTER_CLASS_ALLOCATOR(tCorvath);
REGISTER_CLASS_ALLOCATOR(tCommand290Victory);

namespace {

using tLesson = tPlayerTeamInitialState;

const tCourseShip kPupilShips[] = {{&typeid(tPlayerTeamShip), "V-CFF", 0, kShipFlagsFleet}};
const tCourseShip kAsteroids[] = {
    {&typeid(tTargetTeamShip), "N-ASTS", 6, kShipFlagsFleet},
    {&typeid(tTargetTeamShip), "N-ASTS", 7, kShipFlagsFleet},
    {&typeid(tTargetTeamShip), "N-ASTS", 8, kShipFlagsFleet},
    {&typeid(tTargetTeamShip), "N-ASTS", 9, kShipFlagsFleet},
    {&typeid(tTargetTeamShip), "N-ASTS", 10, kShipFlagsFleet},
};
const tCourseShip kPlanet[] = {{&typeid(tCorvath), "PL3", 19, kShipFlagsFleet}};

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tLesson10;
}

extern const tTutorialCourse kTutorialCourse = {
    0,
    99,
    0x7FFF,
    2,
    {"Team 1", "Team 2", "Team 3"},
    0x3DFFFF,
    {&typeid(tPlayerTeam), &typeid(tTargetTeam), &typeid(tPlanetTeam)},
    {"--", "WD", "AI", "WD", "--", "AI", "AI", "AI", "--"},
    {{kPupilShips, 1}, {kAsteroids, 5}, {kPlanet, 1}},
    -1,
    26,
    27,
    true,
    &mNewLessonState<tPlayerTeamInitialState>,
    &mNewCourseVictory<tCommand290Victory>,
    3,
    1,
    false,
    nullptr,
};

void tPlayerTeamShip::mOnStart()
{
    mMakePlayerShip();
    mSetDisplayName(3);
    mSubscribe(kEvTractorLocked);
}

void tTargetTeamShip::mOnStart()
{
    mSubscribe(kEvShipDamaged);
}

void tCorvath::mOnStart()
{
    mSetDisplayName(4);
}

bool tPlayerTeamInitialState::mRedAlert() const
{
    const tShipInfo* pupil = mFirstShip(kPupilTeam);
    return pupil && pupil->mQueryCode20() == kRedAlert;
}

// Before the order to fire, damage to an asteroid fails the pupil; after it, a damaged asteroid is
// hit and leaves play. Each asteroid reports its damage once.
void tPlayerTeamInitialState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/)
{
    if (!fFireAllowed) {
        mShow(kFiredEarlyText, kTextReport);
        mFiredEarly();
        return;
    }
    if (ship && ship->mGetOwnerTeam() == kTargetTeam) {
        fTargetHit = true;
        ship->mRemoveFromPlay();
    }
}

// A tractor or contact with an asteroid is a collision: the pupil fails. Any other lock changes
// nothing, and the ship is subscribed again, so that a later collision is still reported.
void tPlayerTeamInitialState::mOnTractorLocked(tShipInfo* other, tShipInfo* ship)
{
    if (other && other->mGetOwnerTeam() == kTargetTeam) {
        mShow(kCollisionText, kTextReport);
        mChangeOutcome(eStepOp::kLose);
        return;
    }
    mResubscribeTractor(ship);
}

const std::vector<tLessonStep<tLesson>>& tPlayerTeamInitialState::mSteps()
{
    using W = tStepWords<tLesson>;
    static const std::vector<tLessonStep<tLesson>> steps = {
        W::Show(0, {W::Text(5), W::Timer0(3)}),
        W::Show(1, {W::Text(6), W::Timer0(3)}),
        W::Show(2, {W::Text(7), W::Timer0(4)}),
        W::Show(3, {W::Text(13), W::Timer1(7)}),
        W::Show(4, {W::Text(14), W::Timer1(20)}),
        // Red alert: one reminder, then the nag timeout fails the pupil.
        W::Step(5, {W::If(&tLesson::mRedAlert, {W::Goto(8), W::Timer1(1)}),
                    W::Always({W::Text(15), W::Timer(2, 1, kTimerKindOnce), W::Timer1(7), W::Advance()})}),
        W::Step(6, {W::If(&tLesson::mRedAlert, {W::Goto(8), W::Timer1(1)}),
                    W::IfSet(&tLesson::fNagTimerFired,
                             {W::Clear(&tLesson::fNagTimerFired), W::Advance(), W::Timer1(1)}),
                    W::Always({W::Timer1(1)})}),
        W::Step(7, {W::If(&tLesson::mRedAlert, {W::Goto(8), W::Timer1(1)}), W::Always({W::Lose()})}),
        W::Show(8, {W::Cancel(2), W::Flash("A4_SPEED_BAR"), W::Text(16), W::Timer1(20)}),
        W::Show(9, {W::Text(18), W::Timer1(13)}),
        W::Show(10, {W::Text(19), W::Timer1(17)}),
        W::Show(11, {W::Set(&tLesson::fFireAllowed), W::Text(20), W::Timer1(60)}),
        // The asteroids: one reminder, then the nag timeout fails the pupil.
        W::Step(12, {W::IfSet(&tLesson::fTargetHit, {W::Goto(15), W::Timer1(4)}),
                     W::Always({W::Text(21), W::Timer1(30), W::Timer(2, 2.5f, kTimerKindOnce),
                                W::Clear(&tLesson::fNagTimerFired), W::Advance()})}),
        W::Step(13, {W::IfSet(&tLesson::fTargetHit, {W::Goto(15), W::Timer1(4)}),
                     W::IfSet(&tLesson::fNagTimerFired,
                              {W::Clear(&tLesson::fNagTimerFired), W::Advance(), W::Timer1(1)}),
                     W::IfClear(&tLesson::fNagShown, {W::Text(22), W::Set(&tLesson::fNagShown)}),
                     W::Always({W::Timer1(1)})}),
        W::Step(14, {W::IfSet(&tLesson::fTargetHit, {W::Goto(15), W::Timer1(3)}), W::Always({W::Lose()})}),
    };
    return steps;
}

// A loss of the asteroids' team counts them again; a loss of the pupil's (a ship he started with
// that another team captured included) counts his ships. With no asteroid left the closing text is
// spoken and the pass follows; with no ship of his left the pupil fails, the failed flag set first.
void tCommand290VictoryState::mRecount(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    const bool pupils = mIsPupilsShip(*ship);
    if (!pupils && ship->mGetOwnerTeam() == kTargetTeam) {
        fTargetCount = mCountShipsInPlay(kTargetTeam);
    } else if (pupils) {
        fOwnInPlay = mCountShipsInPlay(kPupilTeam);
    }
    if (fTargetCount == 0) {
        fFailed = false;
        if (fRoster) {
            fRoster->mShowText(kPupilTeam, kClosingText, kTextScanNotice, nullptr);
        }
        mRequestTimer(kTimerKindDefault, kTimerWait, 12.0f);
    }
    if (fOwnInPlay == 0) {
        mFail();
    }
}
