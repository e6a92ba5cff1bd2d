// The front template's victory condition: losses, the installation, the recount timer, bonuses
// and the five levels.
#include "BaseVictory.h"

#include "FrontMission.h"
#include "FrontRules.h"
#include "WorldConditions.h"

#include "Actor/ActorRegistry.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

// Rates one team of a front battle: its victory condition enters a single state, which gathers
// losses through ship events and answers with a bonus and a level. Facts about the team itself
// (wiped out, disengaged, gone) are flags of the state, while the installation's fate, the points
// and the ship counts lie in the battle's shared world conditions. Loss events ask for a short
// timer, and the recount runs when it fires, not inside the event. mGetResult then reads the flags
// and the shared counts; lower levels are better.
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
    const tFrontMission* battle = FrontBattle();
    if (!battle) {
        return;
    }
    const std::array<std::int32_t, tFrontValues::kLevels>& values = battle->mValues().fLevelValues;
    auto* state = new tBaseVictoryState(values[0], values[1], values[2], values[3], values[4]);
    // A refused state still belongs to this method and is deleted; an accepted one must not be, as
    // the condition goes on to enter it.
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
    const tFrontMission* battle = FrontBattle();
    const std::int32_t created = battle ? battle->mWorld().mGetDefendShipsCreated() : 0;
    // Multiplying before dividing keeps precision: a level value of 450 and 4 ships give 900 / 4 =
    // 225, and 7 ships give 128. The test for 0 avoids a division by zero.
    return created == 0 ? 0 : mGetLevelValue(1) * 2 / created;
}

void tBaseVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    tFrontMission* battle = FrontBattle();
    if (!ship || !battle) {
        return;
    }
    tWorldConditions& world = battle->mWorld();
    const tFrontValues& values = battle->mValues();
    const std::int32_t owner = ship->mGetOwnerTeam();
    if (owner == mConditionTeamIndex()) {
        if (IsInstallation(values, *ship)) {
            // Without a countdown one destroyed installation is enough. With one, the counter
            // falls by one per loss and the flag is set as it meets fLostAt: from 3 with fLostAt
            // 0, the third loss sets it.
            if (values.fObjective.fCountdown == 0) {
                world.mSetInstallationLost(true);
            } else if (std::int32_t* count = ObjectiveCount(values)) {
                // Each ship of the objective is counted once, by its owner's condition.
                if (--*count == values.fObjective.fLostAt) {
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
    tFrontMission* battle = FrontBattle();
    if (!ship || !battle) {
        return;
    }
    tWorldConditions& world = battle->mWorld();
    const tFrontValues& values = battle->mValues();
    if (ship->mGetOwnerTeam() == mConditionTeamIndex()) {
        mAddBonus(values.fCaptureBonus);
        // With a countdown in use, a capture neither lowers the counter nor sets the flag here.
        if (values.fObjective.fCountdown == 0 && IsInstallation(values, *ship)) {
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
    tFrontMission* battle = FrontBattle();
    const tTeamInfo* team = mConditionTeam();
    // Goes on only when a ship that started in this human team leaves and the team owns no ship in
    // play any more; an earlier departure changes nothing.
    if (!ship || !team || !battle || ship->mGetStartTeam() != team->mGetIndex() || !team->mIsHuman() ||
        mCountOwnShips(team) > 0) {
        return;
    }
    fDisengaged = true;
    tWorldConditions& world = battle->mWorld();
    const bool rated = world.mIsRatedBattle();
    // The team comes off its side before the timer is requested, so the recount sees it gone.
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
        roster->mShowText(ship->mGetOwnerTeam(), battle->mValues().fDisengagedText, kTextAnnouncement,
                          nullptr);
    }
    mRequestTimer(kTimerKindDefault, kRecountTimer, kLossRecount);
}

void tBaseVictoryState::mCheckOwnShips(tShipInfo* ship)
{
    const tTeamInfo* team = mConditionTeam();
    // A captured ship can concern two teams: the one it started in and the one that owns it.
    const bool concerned =
        ship && team &&
        (ship->mGetStartTeam() == team->mGetIndex() || ship->mGetOwnerTeam() == team->mGetIndex());
    if (concerned) {
        fOwnShipsInPlay = mCountOwnShips(team);
        if (fOwnShipsInPlay == 0) {
            fWipedOut = true;
            const tFrontMission* battle = FrontBattle();
            if (tTeamRoster* roster = gScriptInterface.mGetRoster(); roster && battle) {
                roster->mShowText(ship->mGetStartTeam(), battle->mValues().fWipedOutText, kTextAnnouncement,
                                  nullptr);
            }
        }
    }
    // Stands outside the test above, so a loss among other teams' ships leads to a recount as
    // well.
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
    tFrontMission* battle = FrontBattle();
    // fTeamGone keeps a repeated event from taking the same team off twice.
    if (!info || info != mConditionTeam() || fTeamGone || !battle) {
        return;
    }
    battle->mWorld().mRemoveDefendTeam();
    fTeamGone = true;
    mRequestTimer(kTimerKindDefault, kRecountTimer, kLossRecount);
}

void tBaseVictoryState::mOnTimer(std::int32_t timerID)
{
    tFrontMission* battle = FrontBattle();
    if (timerID == kRecountTimer && battle) {
        battle->mWorld().mRecount();
    }
}

std::int32_t tBaseVictoryState::mGetBonus() const
{
    const tFrontMission* battle = FrontBattle();
    const std::int32_t points = battle ? battle->mWorld().mGetPoints(mConditionTeamIndex()) : 0;
    // Negative points are left out, so they cannot eat into the bonus: 120 with -50 points stays
    // 120.
    return fBonus + (points > 0 ? points : 0);
}

std::int32_t tBaseVictoryState::mGetResult(std::int32_t team)
{
    const tFrontMission* battle = FrontBattle();
    if (!battle) {
        return 1;
    }
    const tWorldConditions& world = battle->mWorld();
    const tFrontLayout& layout = world.mGetLayout();
    double ratio = 0.0;
    const std::int32_t attackShips = world.mGetAttackHostShips();
    const std::int32_t defendShips = world.mGetDefendHostShips();
    if (attackShips > 0 && defendShips > 0) {
        // Integer division drops the fraction, which cannot move the result across the threshold
        // of 2: 7 ships against 3 give 2 and level 0, 5 against 3 give 1 and level 1. If either
        // count is 0 the ratio stays 0.
        ratio = layout.mIsDefendSide(team) ? attackShips / defendShips : defendShips / attackShips;
    }
    // The order ranks the outcomes: a lost installation gives 3 even to a team that is also wiped
    // out, and a wiped-out team gets 4 even if it also disengaged.
    if (world.mIsInstallationLost() && LosesWithInstallation(battle->mValues(), team)) {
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

bool LosesWithInstallation(const tFrontValues& values, std::int32_t team)
{
    // fDefendersHold picks the side that pays for the loss: the defenders when it is set, the
    // attackers when it is not.
    return values.fDefendersHold ? values.fLayout.mIsDefendSide(team) : values.fLayout.mIsAttackSide(team);
}
