// The foray victory: losses, the side counts, the recount timer, the capture and pirate bonuses and
// the rating from both sides' damage.
#include "ForayVictory.h"

#include "ForayData.h"
#include "ForayMission.h"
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
// The worst of the five levels, given to a team that has lost its last ship whatever damage it
// dealt.
constexpr std::int32_t kForcedLevel = 4;
constexpr std::int32_t kAdjustedLevels = 3;  // levels 0 to 2 get the strength adjustment

// Sums are formed in 64 bits and brought back here, so that an extreme total stops at the int
// limits instead of wrapping.
std::int32_t mSaturate(std::int64_t value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<std::int32_t>(value);
}

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

}  // namespace

// Rates a side by the other side's mean damage divided by its own; level 0 is the best. Own 40
// against 60 gives 1.5 and level 1. The bounds are strict, so equal damage, a ratio of 1, is level
// 2.
std::int32_t DamageLevel(float ownMean, float otherMean)
{
    float ratio;
    // An undamaged side would divide by zero, so it gets a fixed ratio: 3 if the other side is
    // damaged, which is level 0, and 0.5 if neither is, which is level 3.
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
    // Equal values take the weaker side's amount, because only a strictly larger own value selects
    // kStronger.
    return ValueRatioAdjustment(own, other, own > other ? kStronger[level] : kWeaker[level]);
}

const tForayLevels& ForaySideLevels(bool attackSide)
{
    const tForayMission* battle = ForayBattle();
    if (!battle) {
        // The returned reference stays valid because this constant lives as long as the program;
        // the battle's levels live only as long as its rules.
        return kForayLevels;
    }
    return attackSide ? battle->mValues().fAttackLevels : battle->mValues().fDefendLevels;
}

// ---- tForayVictoryState ----------------------------------------------------------------------------

tForayVictoryState::tForayVictoryState(bool attackSide, const tForayLevels& levels)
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
    // The first recount and the later ones share one timer ID, so mOnTimer treats them alike.
    mRequestTimer(kTimerKindDefault, kRecountTimer, delay);
}

void tForayVictoryState::mLeaveSide()
{
    tForayMission* battle = ForayBattle();
    // A disengagement, a wipe-out and a vanished team can each lead here for the same team, and
    // the flag makes sure it is deducted once. Without a battle the flag stays clear, so a later
    // call can still deduct it.
    if (fLeftSide || !battle) {
        return;
    }
    fLeftSide = true;
    if (fAttackSide) {
        battle->mWorld().mRemoveAttackTeam();
    } else {
        battle->mWorld().mRemoveDefendTeam();
    }
}

void tForayVictoryState::mOnEnter()
{
    // Requested before the checks below, so the recount is due even if the roster or the battle is
    // missing.
    mRequestTimer(kTimerKindDefault, kRecountTimer, kFirstRecount);
    const tTeamRoster* roster = mRoster();
    tForayMission* battle = ForayBattle();
    if (!roster || !battle) {
        return;
    }
    const tFrontLayout& layout = battle->mWorld().mGetLayout();
    std::int64_t attack = fAttackSideValue;
    std::int64_t defend = fDefendSideValue;
    // Every state sums both sides, because mGetLevelValue compares its own side with the other. A
    // team absent from the roster adds nothing.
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
    // The rules come last so that they find both side values complete.
    battle->mRules().mOnVictoryEnter(*this);
}

void tForayVictoryState::mOnTimer(std::int32_t timerID)
{
    tForayMission* battle = ForayBattle();
    if (timerID == kRecountTimer && battle) {
        battle->mWorld().mRecount();
    }
}

void tForayVictoryState::mGradeLost(const tShipInfo& ship)
{
    tForayMission* battle = ForayBattle();
    if (!battle) {
        return;
    }
    // The start team is used because a captured ship already belongs to its captor here. The grade
    // must go to the side that lost the ship, and only the state of its start team records it.
    const std::int32_t start = ship.mGetStartTeam();
    const tFrontLayout& layout = battle->mWorld().mGetLayout();
    const bool ownSide = fAttackSide ? layout.mIsAttackSide(start) : layout.mIsDefendSide(start);
    // The damage is filed under the serial, which only a tForayShip has; another kind of ship is
    // skipped.
    const auto* forayShip = dynamic_cast<const tForayShip*>(&ship);
    if (start == mOwnIndex() && ownSide && forayShip) {
        battle->mWorld().mSetShipDamage(fAttackSide, forayShip->mGetSerial(), kGradeLost);
    }
}

void tForayVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    tForayMission* battle = ForayBattle();
    if (!ship || !battle) {
        return;
    }
    battle->mRules().mBeforeVictoryLoss(*this, *ship, eForayLoss::kDestroyed);
    // The grade is stored before mOnShipLost, which may recount at once; otherwise the rating
    // could miss this loss.
    mGradeLost(*ship);
    mOnShipLost(ship);
}

void tForayVictoryState::mOnShipCaptured(tShipInfo* ship)
{
    tForayMission* battle = ForayBattle();
    if (!ship || !battle) {
        return;
    }
    // The owner is already the captor, so this picks the state of the team that took the ship,
    // while the loss below is judged by the start team.
    if (ship->mGetOwnerTeam() == mOwnIndex()) {
        mAddToAllLevels(battle->mValues().fCaptureBonus);
    }
    battle->mRules().mBeforeVictoryLoss(*this, *ship, eForayLoss::kCaptured);
    mGradeLost(*ship);
    mOnShipLost(ship);
}

// A disengaged ship is not graded as lost, and its departure does not force defeat: the team keeps
// its rating from damage. Even when the last ship leaves, only the side's team count drops.
void tForayVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    tForayMission* battle = ForayBattle();
    if (!ship || !battle) {
        return;
    }
    battle->mRules().mBeforeVictoryLoss(*this, *ship, eForayLoss::kDisengaged);
    // Past the rules' hook, only the state of the ship's own human team goes on.
    if (!fTeam || ship->mGetStartTeam() != mOwnIndex() || !fTeam->mIsHuman()) {
        return;
    }
    fOwnShipsInPlay = mCountTeamShips(fTeam);
    if (fOwnShipsInPlay >= 1) {
        return;
    }
    mLeaveSide();
    if (tTeamRoster* roster = mRoster()) {
        roster->mShowText(ship->mGetOwnerTeam(), nForayText::kDisengaged, kTextAnnouncement, nullptr);
    }
    mArmRecount(battle->mValues().fGoneRecountDelay);
}

void tForayVictoryState::mOnShipLost(tShipInfo* ship)
{
    tTeamRoster* roster = mRoster();
    tForayMission* battle = ForayBattle();
    if (!ship || !roster || !battle) {
        return;
    }
    tWorldConditions& world = battle->mWorld();
    const tForayValues& values = battle->mValues();
    const std::int32_t start = ship->mGetStartTeam();
    // Ownership by start team again, so losing a ship captured earlier does not count as a loss of
    // the captor's own.
    const bool own = fTeam && start == mOwnIndex();
    if (own) {
        if (fAttackSide) {
            world.mRemoveAttackShip();
        }
        fOwnShipsInPlay = mCountTeamShips(fTeam);
    }
    // The flag lets the wipe-out run once, and from then on mDamageRating returns level 4.
    if (own && fOwnShipsInPlay == 0 && !fForcedDefeat) {
        fForcedDefeat = true;
        // The team leaves its side before the recount, so that an immediate one already sees the
        // reduced count.
        mLeaveSide();
        roster->mShowText(start, nForayText::kWipedOut, kTextAnnouncement, nullptr);
        if (values.fRecountAtOnce) {
            world.mRecount();
        } else {
            mArmRecount(values.fLossRecountDelay);
        }
    }
    const std::int32_t pirate = world.mGetPirateTeam();
    const tTeamInfo* pirates = roster->mGetTeam(pirate);
    if (!pirates || start != pirate) {
        return;
    }
    // No side is tested, so a defend team's state gets the bonus for a lost pirate ship as well.
    mAddBonus(values.fPirateBonus);
    // Only an attack state clears the flag, and the first to do so stops the others, so one
    // recount is armed for the pirates' end.
    if (fAttackSide && pirates->mCountOwnedShipsInPlay() == 0 && world.mIsPirateActive()) {
        world.mSetPirateActive(false);
        mArmRecount(values.fLossRecountDelay);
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
    const tForayMission* battle = ForayBattle();
    // The notice concerns a team by index, so states of other teams drop it here, and a repeated
    // notice is ignored.
    if (!info || info != fTeam || fTeamGone || !battle) {
        return;
    }
    mLeaveSide();
    fTeamGone = true;
    mArmRecount(battle->mValues().fGoneRecountDelay);
}

std::int32_t tForayVictoryState::mGetResult(std::int32_t team)
{
    const tForayMission* battle = ForayBattle();
    // Outside a battle mDamageRating in turn returns level 4.
    return battle ? battle->mRules().mLevelOf(*this, team) : mDamageRating();
}

std::int32_t tForayVictoryState::mDamageRating() const
{
    const tForayMission* battle = ForayBattle();
    if (fForcedDefeat || !battle) {
        return kForcedLevel;
    }
    const tWorldConditions& world = battle->mWorld();
    const float attackMean = world.mMeanDamage(true);
    const float defendMean = world.mMeanDamage(false);
    // The own mean goes first, so the two sides get different levels from the same damage. With
    // means of 2 for the attackers and 3 for the defenders, the attackers' ratio is 1.5, level 1,
    // and the defenders' 0.67, level 2.
    return fAttackSide ? DamageLevel(attackMean, defendMean) : DamageLevel(defendMean, attackMean);
}

std::int32_t tForayVictoryState::mGetLevelValue(std::int32_t level) const
{
    const tForayMission* battle = ForayBattle();
    // Rules that switch the adjustment off get the plain value, including any amount already added
    // to the levels.
    if (!battle || !battle->mValues().fStrengthAdjustment) {
        return tChildActorVictoryState::mGetLevelValue(level);
    }
    const std::int32_t own = fAttackSide ? fAttackSideValue : fDefendSideValue;
    const std::int32_t other = fAttackSide ? fDefendSideValue : fAttackSideValue;
    // Widened before the addition so that the sum cannot overflow; levels 3 and 4 add 0.
    return mSaturate(static_cast<std::int64_t>(tChildActorVictoryState::mGetLevelValue(level)) +
                     StrengthAdjustment(level, own, other));
}
