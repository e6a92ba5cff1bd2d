// The foray victory: losses, the side counts, the recount timer, the capture and pirate bonuses and
// the rating from both sides' damage.
#include "ForayVictory.h"

#include "ForayData.h"
#include "ForayShips.h"
#include "ForayWorld.h"
#include "ValueAdjustment.h"

#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

#include <climits>

namespace {

constexpr float kFirstRecount = 10.0f;
constexpr std::int32_t kAnnounceMode = 4;
constexpr std::int32_t kForcedLevel = 4;
constexpr std::int32_t kAdjustedLevels = 3;  // levels 0 to 2 get the strength adjustment

std::int32_t mSaturate(std::int64_t value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<std::int32_t>(value);
}

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

}  // namespace

std::int32_t DamageLevel(float ownMean, float otherMean)
{
    float ratio;
    if (ownMean == 0.0f) {
        ratio = otherMean != 0.0f ? 3.0f : 0.5f;
    } else {
        ratio = otherMean / ownMean;
    }
    return ratio > 2.0f ? 0 : ratio > 1.0f ? 1 : ratio > 0.5f ? 2 : ratio > 0.25f ? 3 : 4;
}

std::int32_t StrengthAdjustment(std::int32_t level, std::int32_t own, std::int32_t other)
{
    if (level < 0 || level >= kAdjustedLevels) {
        return 0;
    }
    constexpr std::int32_t kStronger[kAdjustedLevels] = {125, 62, 31};
    constexpr std::int32_t kWeaker[kAdjustedLevels] = {50, 25, 12};
    return ValueRatioAdjustment(own, other, own > other ? kStronger[level] : kWeaker[level]);
}

// ---- tForayVictoryState ----------------------------------------------------------------------------

tForayVictoryState::tForayVictoryState(bool attackSide, const std::int32_t* levels)
    : tChildActorVictoryState(levels[0], levels[1], levels[2], levels[3], levels[4], 0),
      fAttackSide(attackSide)
{
}

std::int32_t tForayVictoryState::mOwnIndex() const
{
    return fTeam ? fTeam->mGetIndex() : -1;
}

void tForayVictoryState::mArmRecount(float delay)
{
    mRequestTimer(kTimerKindDefault, kRecountTimer, delay);
}

void tForayVictoryState::mLeaveSide()
{
    if (fLeftSide) {
        return;
    }
    fLeftSide = true;
    if (fAttackSide) {
        World().mRemoveAttackTeam();
    } else {
        World().mRemoveDefendTeam();
    }
}

void tForayVictoryState::mOnEnter()
{
    mRequestTimer(kTimerKindDefault, kRecountTimer, kFirstRecount);
    const tTeamRoster* roster = mRoster();
    if (!roster) {
        return;
    }
    const tFrontLayout& layout = World().mGetLayout();
    std::int64_t attack = fAttackSideValue;
    std::int64_t defend = fDefendSideValue;
    for (std::int32_t i = 0; i < tFrontLayout::kSideTeams; ++i) {
        if (const tTeamInfo* team = roster->mGetTeam(layout.fAttackTeams[i])) {
            attack += team->mGetTotalBPV();
        }
        if (const tTeamInfo* team = roster->mGetTeam(layout.fDefendTeams[i])) {
            defend += team->mGetTotalBPV();
        }
    }
    fAttackSideValue = mSaturate(attack);
    fDefendSideValue = mSaturate(defend);
    ForayRules().mOnVictoryEnter(*this);
}

void tForayVictoryState::mOnTimer(std::int32_t timerID)
{
    if (timerID == kRecountTimer) {
        World().mRecount();
    }
}

void tForayVictoryState::mGradeLost(const tShipInfo& ship)
{
    const std::int32_t start = ship.mGetStartTeam();
    const tFrontLayout& layout = World().mGetLayout();
    const bool ownSide = fAttackSide ? layout.mIsAttackSide(start) : layout.mIsDefendSide(start);
    const auto* forayShip = dynamic_cast<const tForayShip*>(&ship);
    if (start == mOwnIndex() && ownSide && forayShip) {
        World().mSetShipDamage(fAttackSide, forayShip->mGetSerial(), kGradeLost);
    }
}

void tForayVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    ForayRules().mBeforeVictoryLoss(*this, *ship, eForayLoss::kDestroyed);
    mGradeLost(*ship);
    mOnShipLost(ship);
}

void tForayVictoryState::mOnShipCaptured(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    if (ship->mGetOwnerTeam() == mOwnIndex()) {
        mAddToAllLevels(ForayRules().fCaptureBonus);
    }
    ForayRules().mBeforeVictoryLoss(*this, *ship, eForayLoss::kCaptured);
    mGradeLost(*ship);
    mOnShipLost(ship);
}

void tForayVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (ship) {
        ForayRules().mBeforeVictoryLoss(*this, *ship, eForayLoss::kDisengaged);
    }
    if (!ship || !fTeam || ship->mGetStartTeam() != mOwnIndex() || !fTeam->mIsHuman()) {
        return;
    }
    fOwnShipsInPlay = mCountTeamShips(fTeam);
    if (fOwnShipsInPlay >= 1) {
        return;
    }
    mLeaveSide();
    if (tTeamRoster* roster = mRoster()) {
        roster->mShowText(ship->mGetOwnerTeam(), nForayText::kDisengaged, kAnnounceMode, nullptr);
    }
    mArmRecount(ForayRules().fGoneRecountDelay);
}

void tForayVictoryState::mOnShipLost(tShipInfo* ship)
{
    tTeamRoster* roster = mRoster();
    if (!ship || !roster) {
        return;
    }
    const std::int32_t start = ship->mGetStartTeam();
    const bool own = fTeam && start == mOwnIndex();
    if (own) {
        if (fAttackSide) {
            World().mRemoveAttackShip();
        }
        fOwnShipsInPlay = mCountTeamShips(fTeam);
    }
    if (own && fOwnShipsInPlay == 0 && !fForcedDefeat) {
        fForcedDefeat = true;
        mLeaveSide();
        roster->mShowText(start, nForayText::kWipedOut, kAnnounceMode, nullptr);
        if (ForayRules().fRecountAtOnce) {
            World().mRecount();
        } else {
            mArmRecount(ForayRules().fLossRecountDelay);
        }
    }
    const std::int32_t pirate = World().mGetPirateTeam();
    const tTeamInfo* pirates = roster->mGetTeam(pirate);
    if (!pirates || start != pirate) {
        return;
    }
    mAddBonus(ForayRules().fPirateBonus);
    if (fAttackSide && pirates->mCountOwnedShipsInPlay() == 0 && World().mIsPirateActive()) {
        World().mSetPirateActive(false);
        mArmRecount(ForayRules().fLossRecountDelay);
    }
}

std::int32_t tForayVictoryState::mCountTeamShips(const tTeamInfo* team) const
{
    return team ? team->mCountOwnedShipsInPlay() : 0;
}

void tForayVictoryState::mOnTeamGone(std::int32_t team)
{
    const tTeamRoster* roster = mRoster();
    const tTeamInfo* info = roster ? roster->mGetTeam(team) : nullptr;
    if (!info || info != fTeam || fTeamGone) {
        return;
    }
    mLeaveSide();
    fTeamGone = true;
    mArmRecount(ForayRules().fGoneRecountDelay);
}

std::int32_t tForayVictoryState::mGetResult(std::int32_t team)
{
    std::int32_t level = 0;
    if (ForayRules().mLevelOf(*this, team, level)) {
        return level;
    }
    if (fForcedDefeat) {
        return kForcedLevel;
    }
    const tWorldConditions& world = World();
    const float attackMean = world.mMeanDamage(true);
    const float defendMean = world.mMeanDamage(false);
    return fAttackSide ? DamageLevel(attackMean, defendMean) : DamageLevel(defendMean, attackMean);
}

std::int32_t tForayVictoryState::mGetLevelValue(std::int32_t level) const
{
    if (!ForayRules().fStrengthAdjustment) {
        return tChildActorVictoryState::mGetLevelValue(level);
    }
    const std::int32_t own = fAttackSide ? fAttackSideValue : fDefendSideValue;
    const std::int32_t other = fAttackSide ? fDefendSideValue : fAttackSideValue;
    return mSaturate(static_cast<std::int64_t>(tChildActorVictoryState::mGetLevelValue(level)) +
                     StrengthAdjustment(level, own, other));
}
