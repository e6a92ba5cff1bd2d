// The ship ladder's ships and their states, and the request of each stage's ship.
#include "Arena07Ships.h"

#include "Arena07Teams.h"
#include "FamilyClasses.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

// Supplies the ship of each stage and moves a team up the ladder. mRequestStage turns a stage
// number into a request for one ship; that ship enters its state when registered and goes to its
// owner's player, if human, when it starts. The state then waits for its own ship to be destroyed,
// marks the stage lost in gLadderRecord and requests the next stage. The stage is a template
// argument, so one body serves all six classes.
REGISTER_CLASS_ALLOCATOR(tCommonFrigate);
REGISTER_CLASS_ALLOCATOR(tCommonDestroyer);
REGISTER_CLASS_ALLOCATOR(tCommonLightCruiser);
REGISTER_CLASS_ALLOCATOR(tCommonHeavyCruiser);
REGISTER_CLASS_ALLOCATOR(tCommonHeavyBattlecruiser);
REGISTER_CLASS_ALLOCATOR(tCommonDreadnought);

namespace nLadder {

namespace {

// Every ship below the dreadnought is taken out of play when it disengages.
constexpr tRung kRungs[kStages] = {
    {kClassFrigate, 200, kShipFlagsFleet | kShipFlagRemoveWhenDisengaged},
    {kClassDestroyer, 201, kShipFlagsFleet | kShipFlagRemoveWhenDisengaged},
    {kClassLightCruiser, 202, kShipFlagsFleet | kShipFlagRemoveWhenDisengaged},
    {kClassHeavyCruiser, 203, kShipFlagsFleet | kShipFlagRemoveWhenDisengaged},
    {kClassHeavyBattlecruiser, 204, kShipFlagsFleet | kShipFlagRemoveWhenDisengaged},
    {kClassDreadnought, 205, kShipFlagsFleet}};
// Same order as kRungs: both tables are indexed by stage - 1, so a stage moved in one must move in
// the other.
const std::type_info* const kShipClasses[kStages] = {
    &typeid(tCommonFrigate),      &typeid(tCommonDestroyer),          &typeid(tCommonLightCruiser),
    &typeid(tCommonHeavyCruiser), &typeid(tCommonHeavyBattlecruiser), &typeid(tCommonDreadnought)};
constexpr std::int32_t kValueBudget = 32767;
constexpr std::int32_t kEraValue = 100;
constexpr std::int32_t kReminderTimerKind = 3;
constexpr float kActiveDelay = 0.5f;

bool mIsStage(std::int32_t stage)
{
    return stage >= 1 && stage <= kStages;
}

}  // namespace

const tRung& mRung(std::int32_t stage)
{
    // Stage 6 reads index 5; stage 0 or 7 falls back to index 0, the frigate.
    return kRungs[mIsStage(stage) ? stage - 1 : 0];
}

void mRequestStage(tTeamInfo& team, std::int32_t stage)
{
    // Stage - 1 indexes both tables below, so a stage outside 1..6 would read past their ends.
    if (!mIsStage(stage)) {
        return;
    }
    const tRung& rung = kRungs[stage - 1];
    // Equal minimum and maximum hull classes confine the request to the rung's own class. The
    // custom id matters later: the states and the victory check recognise a ship by it.
    team.mRequestShips({.fClass = kShipClasses[stage - 1],
                        .fValueBudget = kValueBudget,
                        .fMinHullClass = rung.fHullClass,
                        .fMaxHullClass = rung.fHullClass,
                        .fGeneration = kEraValue,
                        .fStartSlot = gLadderRecord->mTakeStartPosition(team.mGetRoster()),
                        .fCustomID = rung.fCustomID,
                        .fFlags = rung.fFlags});
}

template <std::int32_t kStage, class S>
void tLadderShip<kStage, S>::mOnRegistered()
{
    EnterNewState<S>(*this);
}

template <std::int32_t kStage, class S>
void tLadderShip<kStage, S>::mOnStart()
{
    mSubscribe(kEvShipDamaged);
    const tTeamInfo* owner = fRoster ? fRoster->mGetTeam(mGetOwnerTeam()) : nullptr;
    // The frigate returns before the code is sent, just as its state requests no timer on
    // entering.
    if (kStage == 1) {
        if (owner && owner->mIsHuman()) {
            mMakePlayerShip();
        }
        return;
    }
    if (owner) {
        if (owner->mIsHuman()) {
            mMakePlayerShip();
        }
        // First half of the pair: 0 here, then 1 from the state's mOnTimer, half a second after
        // the state is entered.
        mSendCode8000000(0);
    }
}

template <std::int32_t kStage, class T>
void tLadderShipState<kStage, T>::mOnEnter()
{
    if (kStage > 1) {
        this->mRequestTimer(kReminderTimerKind, kActiveTimer, kActiveDelay);
    }
}

template <std::int32_t kStage, class T>
void tLadderShipState<kStage, T>::mOnTimer(std::int32_t timerID)
{
    if (kStage > 1 && timerID == kActiveTimer && this->fOwnerT) {
        this->fOwnerT->mSendCode8000000(1);
    }
}

template <std::int32_t kStage, class T>
void tLadderShipState<kStage, T>::mOnShipDestroyed(tShipInfo* ship)
{
    const T* own = this->fOwnerT;
    // The dreadnought has no next stage; its loss is handled by the victory state in the team
    // code.
    if (kStage >= kStages || !ship || !own || !this->fRoster) {
        return;
    }
    const std::int32_t owner = ship->mGetOwnerTeam();
    tTeamInfo* team = this->fRoster->mGetTeam(owner);
    // Only this state's own ship counts, matched by owner and custom id. For team 2's destroyer
    // that means a ship with id 201 owned by team 2; other destroyed ships are ignored.
    if (!team || owner != own->mGetOwnerTeam() || ship->mGetCustomID() != own->mGetCustomID()) {
        return;
    }
    // For a destroyer of team 3 this sets fStageLost[1][3], and the next line requests stage 3,
    // the light cruiser with id 202.
    gLadderRecord->mSetStageLost(kStage, owner);
    mRequestStage(*team, kStage + 1);
}

// The member bodies above are visible only here, so these instantiations give other sources
// something to link against. A new stage needs a line in both groups.
template class tLadderShip<1, tCommonFrigateBaseState>;
template class tLadderShip<2, tCommonDestroyerBaseState>;
template class tLadderShip<3, tCommonLightCruiserBaseState>;
template class tLadderShip<4, tCommonHeavyCruiserBaseState>;
template class tLadderShip<5, tCommonHeavyBattlecruiserBaseState>;
template class tLadderShip<6, tCommonDreadnoughtBaseState>;
template class tLadderShipState<1, tCommonFrigate>;
template class tLadderShipState<2, tCommonDestroyer>;
template class tLadderShipState<3, tCommonLightCruiser>;
template class tLadderShipState<4, tCommonHeavyCruiser>;
template class tLadderShipState<5, tCommonHeavyBattlecruiser>;
template class tLadderShipState<6, tCommonDreadnought>;

}  // namespace nLadder
