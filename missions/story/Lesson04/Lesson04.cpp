// Lesson04, the defence course: its record values, teams and ships, the start hooks of its ships,
// the lesson's handlers and its step table.
#include "Lesson04.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"

#include <new>
#include <typeinfo>

// Runs a lesson that ends in a mock battle against a sparring ship. The step table leads the pupil
// through texts and waits at some steps for fControlUsed, and at step 26 for fClearVictor, which
// the damage handler sets. Hooks called from the table move the sparring ship and switch its team
// between allied and at war with the pupil's. The table itself has no losing row; a loss comes
// from the tractor handler, when the beam takes hold of a prop or of the sparring ship.
REGISTER_CLASS_ALLOCATOR(tLesson04);
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tPellworthTeam);
REGISTER_CLASS_ALLOCATOR(tPropTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerTeamShip);
REGISTER_CLASS_ALLOCATOR(tPellworth);
REGISTER_CLASS_ALLOCATOR(tStarBase3);
REGISTER_CLASS_ALLOCATOR(tPatrolShips);
REGISTER_CLASS_ALLOCATOR(tParagon);
REGISTER_CLASS_ALLOCATOR(tWeapons480Victory);

namespace {

using tLesson = tPlayerTeamInitialState;

const tCourseShip kPupilShips[] = {{&typeid(tPlayerTeamShip), "V-DD", 0, kShipFlagsFleet}};
const tCourseShip kSparringShips[] = {{&typeid(tPellworth), "V-NCL", 2, kShipFlagsFleet}};
const tCourseShip kPropShips[] = {
    {&typeid(tStarBase3), "V-SB", 19, kShipFlagsFleet},
    {&typeid(tPatrolShips), "V-CA", 3, kShipFlagsFleet},
    {&typeid(tParagon), "V-BCE", 15, kShipFlagsFleet},
};

// A hexagon around the starbase's cell.
const tRoutePoint kPatrolRoute[] = {{9, 3}, {12, 5}, {12, 9}, {9, 11}, {6, 9}, {6, 5}};

}  // namespace

tScript* CreateMissionScript()
{
    return new (std::nothrow) tLesson04;
}

// The ship counts 1, 1 and 3 are written by hand and must match the arrays above.
extern const tTutorialCourse kTutorialCourse = {
    9999,
    9999,
    6,
    5,
    {"Player Team", "Team 2", "Team 3"},
    1,
    {&typeid(tPlayerTeam), &typeid(tPellworthTeam), &typeid(tPropTeam)},
    {"--", "AI", "AI", "AI", "--", "AI", "AI", "AI", "--"},
    {{kPupilShips, 1}, {kSparringShips, 1}, {kPropShips, 3}},
    -1,
    42,
    43,
    false,
    &mNewLessonState<tPlayerTeamInitialState>,
    &mNewCourseVictory<tWeapons480Victory>,
};

void tPlayerTeamShip::mOnStart()
{
    mSetDisplayName(3);
    mSubscribe(kEvCode8000 | kEvShipDamaged);
    mMoveTo(-1, -1);
    mSubscribe(kEvTractorLocked);
    mSetSystem(4, 5);
    mSetStores0(3, 6);
}

void tPellworth::mOnStart()
{
    mSetDisplayName(6);
    mSetOrderOption(2, 0);
    mSubscribe(kEvShipDamaged);
    mSetStores0(3, 8);
}

void tStarBase3::mOnStart()
{
    mSetDisplayName(4);
}

void tPatrolShips::mOnStart()
{
    mSetDisplayName(7);
    // 6 is the number of points in kPatrolRoute and must follow the array, since a plain pointer
    // carries no length. The points average to column 9, row 7, the middle of the hexagon.
    mOrder3(22.0f, 6, kPatrolRoute, 10);
    mSubscribe(kEvShipDamaged);
}

void tParagon::mOnStart()
{
    mSetDisplayName(5);
}

// Sets fClearVictor once a reporting ship's damage exceeds kClearVictorDamage; damage equal to the
// limit is not enough. It does not ask whose ship it is, so the pupil's own damage ends the battle
// just as the sparring ship's does.
void tPlayerTeamInitialState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/)
{
    if (!ship) {
        return;
    }
    if (ship->mQueryDamage() > kClearVictorDamage) {
        fClearVictor = true;
    }
    // Renewed after each report, so that damage building up over several hits is still compared
    // with the limit.
    ship->mSubscribe(kEvShipDamaged);
}

// Two kinds of target lose the lesson: a prop, and the sparring ship, recognised by its host ID.
// Both return early; for another target the subscription is renewed and the lesson goes on.
void tPlayerTeamInitialState::mOnTractorLocked(tShipInfo* other, tShipInfo* ship)
{
    if (mOwnedBy(other, kPropTeam)) {
        mShow(kForbiddenActText, kTextReport);
        mChangeOutcome(eStepOp::kLose);
        return;
    }
    const tShipInfo* sparring = mFirstShip(kTargetTeam);
    if (other && sparring && sparring->mGetHostID() == other->mGetHostID()) {
        mShow(kForbiddenActText, kTextScanNotice);
        if (fRoster) {
            // Step 25 may already have put the two teams at war, so they are made allies again
            // before the loss is recorded.
            fRoster->mSetRelation(kPupilTeam, kTargetTeam, kRelationAllied, kStanceI, 1.0f,
                                  eRelationWay::kBothWays);
        }
        mChangeOutcome(eStepOp::kLose);
        return;
    }
    mResubscribeTractor(ship);
}

void tPlayerTeamInitialState::mRunHook(std::int32_t hook)
{
    const tTeamInfo* sparringTeam = mTeam(kTargetTeam);
    // Stays null when the sparring team has no ship in play. The hooks then skip the orders to the
    // ship but still change the relation.
    tShipInfo* sparring =
        sparringTeam && sparringTeam->mCountOwnedShipsInPlay() != 0 ? mFirstInPlay(kTargetTeam) : nullptr;
    switch (hook) {
    case kHookSparringMove:
        if (sparring) {
            sparring->mMoveTo(-1, -1);
        }
        break;
    case kHookMockBattle:
        if (sparring) {
            sparring->mResetOrders();
        }
        // Both directions change together, so neither team goes on treating the other as an ally.
        // Step 26 undoes this through kHookBattleOver.
        if (fRoster) {
            fRoster->mSetRelation(kPupilTeam, kTargetTeam, kRelationWar, kStanceD, 1.0f,
                                  eRelationWay::kBothWays);
        }
        break;
    case kHookBattleOver:
        if (fRoster) {
            fRoster->mSetRelation(kPupilTeam, kTargetTeam, kRelationAllied, kStanceI, 1.0f,
                                  eRelationWay::kBothWays);
        }
        break;
    default: break;
    }
}

const std::vector<tLessonStep<tLesson>>& tPlayerTeamInitialState::mSteps()
{
    using W = tStepWords<tLesson>;
    // Steps 8, 11 and 16 look again after 7 until fControlUsed is set. Steps 8 and 11 clear it on
    // passing, so step 11 needs a fresh use, made during steps 9 to 11. Step 26 looks again after
    // 3 until fClearVictor is set, then makes peace and advances to step 27, which wins.
    static const std::vector<tLessonStep<tLesson>> steps = {
        W::Show(0, {W::Text(8), W::Timer0(3)}),
        W::Show(1, {W::Text(9), W::Timer0(3)}),
        W::Show(2, {W::Text(10), W::Timer0(4)}),
        W::Show(3, {W::Text(16), W::Timer1(7)}),
        W::Show(4, {W::Text(17), W::Timer1(16)}),
        W::Show(5, {W::Text(18), W::Timer1(6)}),
        W::Show(6, {W::Text(19), W::Timer1(23)}),
        W::Show(7, {W::Text(20), W::Flash("A5_SHIELD_SELECTER"), W::Timer1(22)}),
        W::Step(8, {W::IfSet(&tLesson::fControlUsed,
                             {W::StopFlash("A5_SHIELD_SELECTER"), W::Text(21),
                              W::Clear(&tLesson::fControlUsed), W::Timer1(11), W::Advance()}),
                    W::Always({W::Timer1(7)})}),
        W::Show(9, {W::Text(22), W::Timer1(14)}),
        W::Show(10, {W::Text(23), W::Flash("PlayerSchem.Sensors"), W::Timer1(16)}),
        W::Step(11, {W::IfSet(&tLesson::fControlUsed,
                              {W::Text(24), W::Clear(&tLesson::fControlUsed), W::Timer1(14), W::Advance()}),
                     W::Always({W::Timer1(7)})}),
        W::Show(12, {W::Text(25), W::Timer1(10)}),
        W::Show(13, {W::Text(26), W::Timer1(21)}),
        W::Show(14, {W::Text(27), W::Timer1(6)}),
        W::Show(15, {W::Flash("A3_HELM_ERRATIC"), W::Text(28), W::Timer1(10)}),
        // The flag stays set until step 22.
        W::Step(16, {W::IfSet(&tLesson::fControlUsed, {W::Text(29), W::Timer1(11), W::Advance()}),
                     W::Always({W::Timer1(7)})}),
        W::Show(17, {W::Text(30), W::Timer1(22)}),
        W::Show(18, {W::Text(31), W::Hook(kHookSparringMove), W::Timer1(7)}),
        W::Show(19, {W::Text(32), W::Timer1(10)}),
        W::Show(20, {W::Text(33), W::Timer1(21)}),
        W::Show(21, {W::Flash("A3_HELM_180_HET"), W::Text(34), W::Timer1(10)}),
        W::Show(22, {W::StopFlash("A3_HELM_180_HET"), W::Flash("A3_HELM_EMERGENCY"), W::Text(35),
                     W::Clear(&tLesson::fControlUsed), W::Timer1(15)}),
        W::Show(23, {W::StopFlash("A3_HELM_EMERGENCY"), W::Text(36), W::Timer1(14)}),
        W::Show(24, {W::Text(37), W::Timer1(11)}),
        W::Show(25, {W::Hook(kHookMockBattle), W::Timer1(7)}),
        W::Step(26, {W::IfSet(&tLesson::fClearVictor,
                              {W::Text(38), W::Hook(kHookBattleOver), W::Clear(&tLesson::fControlUsed),
                               W::Timer1(7), W::Advance()}),
                     W::Always({W::Timer1(3)})}),
        W::Step(27, {W::Always({W::Text(39), W::Win()})}),
    };
    return steps;
}
