// The front template's victory condition: losses, the installation, the recount timer, bonuses
// and the five levels.
#include "BaseVictory.h"

#include "FrontRules.h"
#include "WorldConditions.h"

#include "Actor/ActorRegistry.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

REGISTER_CLASS_ALLOCATOR(tBaseVictory);

namespace {

constexpr float kFirstRecount = 10.0f;
constexpr float kLossRecount = 3.0f;
constexpr double kClearWinRatio = 2.0;

}  // namespace

void CreateBaseVictory(tTeamInfo& team)
{
    auto* victory = new tBaseVictory(&team);
    team.mSetVictory(victory);
    tActorRegistry::mRegister(victory, -1);
}

void tBaseVictory::mOnRegistered()
{
    const std::int32_t(&values)[tFrontRules::kLevels] = FrontRules().fLevelValues;
    auto* state = new tBaseVictoryState(values[0], values[1], values[2], values[3], values[4]);
    if (!mAddVictoryState(state)) {
        delete state;
        return;
    }
    mChangeState<tBaseVictoryState>();
}

tBaseVictoryState::tBaseVictoryState(std::int32_t level0, std::int32_t level1, std::int32_t level2,
                                     std::int32_t level3, std::int32_t level4)
    : tChildActorVictoryState(level0, level1, level2, level3, level4, 0)
{
}

tTeamInfo* tBaseVictoryState::mConditionTeam() const
{
    return fOwnerT ? fOwnerT->mGetTeam() : nullptr;
}

std::int32_t tBaseVictoryState::mConditionTeamIndex() const
{
    const tTeamInfo* team = mConditionTeam();
    return team ? team->mGetIndex() : -1;
}

void tBaseVictoryState::mOnEnter()
{
    mRequestTimer(kTimerKindDefault, kRecountTimer, kFirstRecount);
}

std::int32_t tBaseVictoryState::mRatingBonus() const
{
    const std::int32_t created = World().mGetDefendShipsCreated();
    return created == 0 ? 0 : mGetLevelValue(1) * 2 / created;
}

void tBaseVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    tWorldConditions& world = World();
    const tFrontRules& rules = FrontRules();
    const std::int32_t owner = ship->mGetOwnerTeam();
    if (owner == mConditionTeamIndex()) {
        if (rules.mIsInstallation(*ship)) {
            if (rules.fObjective.fCountdown == 0) {
                world.mSetInstallationLost(true);
            } else if (std::int32_t* count = rules.mObjectiveCount()) {
                // Each ship of the objective is counted once, by its owner's condition.
                if (--*count == rules.fObjective.fLostAt) {
                    world.mSetInstallationLost(true);
                }
            }
        }
        if (world.mIsRatedBattle()) {
            world.mSetPoints(world.mGetLayout().mIsDefendSide(owner) ? tWorldConditions::kDefendSidePoints
                                                                     : tWorldConditions::kAttackSidePoints,
                             mRatingBonus());
        }
    }
    mCheckOwnShips(ship);
}

void tBaseVictoryState::mOnShipCaptured(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    tWorldConditions& world = World();
    const tFrontRules& rules = FrontRules();
    if (ship->mGetOwnerTeam() == mConditionTeamIndex()) {
        mAddBonus(rules.fCaptureBonus);
        if (rules.fObjective.fCountdown == 0 && rules.mIsInstallation(*ship)) {
            world.mSetInstallationLost(true);
        }
        if (world.mIsRatedBattle()) {
            mAddBonus(mRatingBonus());
        }
    }
    mCheckOwnShips(ship);
}

void tBaseVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    const tTeamInfo* team = mConditionTeam();
    if (!ship || !team || ship->mGetStartTeam() != team->mGetIndex() || !team->mIsHuman() ||
        mCountOwnShips(team) > 0) {
        return;
    }
    fDisengaged = true;
    tWorldConditions& world = World();
    const bool rated = world.mIsRatedBattle();
    if (world.mGetLayout().mIsDefendSide(ship->mGetOwnerTeam())) {
        world.mRemoveDefendTeam();
        if (rated) {
            world.mSetPoints(tWorldConditions::kDefendSidePoints, mGetLevelValue(1));
        }
    } else {
        world.mRemoveAttackTeam();
        if (rated) {
            world.mSetPoints(tWorldConditions::kAttackSidePoints, mGetLevelValue(1));
        }
    }
    if (tTeamRoster* roster = gScriptInterface.mGetRoster()) {
        const tFrontRules& rules = FrontRules();
        roster->mShowText(ship->mGetOwnerTeam(), rules.fDisengagedText, rules.fAnnounceMode, nullptr);
    }
    mRequestTimer(kTimerKindDefault, kRecountTimer, kLossRecount);
}

void tBaseVictoryState::mCheckOwnShips(tShipInfo* ship)
{
    const tTeamInfo* team = mConditionTeam();
    const bool concerned =
        ship && team &&
        (ship->mGetStartTeam() == team->mGetIndex() || ship->mGetOwnerTeam() == team->mGetIndex());
    if (concerned) {
        fOwnShipsInPlay = mCountOwnShips(team);
        if (fOwnShipsInPlay == 0) {
            fWipedOut = true;
            if (tTeamRoster* roster = gScriptInterface.mGetRoster()) {
                const tFrontRules& rules = FrontRules();
                roster->mShowText(ship->mGetStartTeam(), rules.fWipedOutText, rules.fAnnounceMode, nullptr);
            }
        }
    }
    mRequestTimer(kTimerKindDefault, kRecountTimer, kLossRecount);
}

std::int32_t tBaseVictoryState::mCountOwnShips(const tTeamInfo* team) const
{
    return team ? team->mCountOwnedShipsInPlay() : 0;
}

void tBaseVictoryState::mOnTeamGone(std::int32_t team)
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    const tTeamInfo* info = roster ? roster->mGetTeam(team) : nullptr;
    if (!info || info != mConditionTeam() || fTeamGone) {
        return;
    }
    World().mRemoveDefendTeam();
    fTeamGone = true;
    mRequestTimer(kTimerKindDefault, kRecountTimer, kLossRecount);
}

void tBaseVictoryState::mOnTimer(std::int32_t timerID)
{
    if (timerID == kRecountTimer) {
        World().mRecount();
    }
}

std::int32_t tBaseVictoryState::mGetBonus() const
{
    const std::int32_t points = World().mGetPoints(mConditionTeamIndex());
    return fBonus + (points > 0 ? points : 0);
}

std::int32_t tBaseVictoryState::mGetResult(std::int32_t team)
{
    const tWorldConditions& world = World();
    const tFrontLayout& layout = world.mGetLayout();
    double ratio = 0.0;
    const std::int32_t attackShips = world.mGetAttackHostShips();
    const std::int32_t defendShips = world.mGetDefendHostShips();
    if (attackShips > 0 && defendShips > 0) {
        ratio = layout.mIsDefendSide(team) ? attackShips / defendShips : defendShips / attackShips;
    }
    if (world.mIsInstallationLost() && FrontRules().mLosesWithInstallation(team)) {
        return 3;
    }
    if (fWipedOut) {
        return 4;
    }
    if (fDisengaged) {
        return world.mIsRatedBattle() ? 4 : 3;
    }
    return ratio >= kClearWinRatio ? 0 : 1;
}

bool tFrontRules::mLosesWithInstallation(std::int32_t team) const
{
    return fDefendersHold ? fLayout.mIsDefendSide(team) : fLayout.mIsAttackSide(team);
}
