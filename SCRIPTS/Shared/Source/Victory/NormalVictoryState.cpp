// tNormalVictoryState: the end checks and the loss-ratio rating, in single precision.
#include "Victory/NormalVictoryState.h"

#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

namespace {

// The rating thresholds, nearest single-precision values (1.2f and 0.8f lie just above 1.2 and 0.8).
constexpr float kBestRatio = 2.0f;
constexpr float kGoodRatio = 1.2f;
constexpr float kEvenRatio = 0.8f;
constexpr float kPoorRatio = 0.5f;
// A ship that withdrew costs its side a quarter of its value: 100 points count as 25.
constexpr float kDisengagedShare = 0.25f;
constexpr float kPercent = 0.01f;

// Entries past kMaxTeams are dropped silently. Duplicates are kept, so a team added twice is
// counted twice in the ship counts and the loss sums.
void mAppend(tNormalVictoryState::tTeamList& list, std::int32_t team)
{
    if (list.fCount < kMaxTeams) {
        list.fTeams[list.fCount++] = team;
    }
}

}  // namespace

tNormalVictoryState::tNormalVictoryState(std::int32_t captureBonus, std::int32_t level0, std::int32_t level1,
                                         std::int32_t level2, std::int32_t level3, std::int32_t level4)
    : tVictoryState(level0, level1, level2, level3, level4, 0), fCaptureBonus(captureBonus)
{
}

// The ship hooks ignore which ship the event names: mCheckEnd recounts from the roster each time,
// so no running tally has to be kept in step with the events.
void tNormalVictoryState::mOnShipDestroyed(tShipInfo* /*ship*/)
{
    mCheckEnd();
}

void tNormalVictoryState::mOnShipCaptured(tShipInfo* /*ship*/)
{
    mCheckEnd();
}

void tNormalVictoryState::mOnShipDisengaged(tShipInfo* /*ship*/)
{
    mCheckEnd();
}

void tNormalVictoryState::mOnTeamLeft(std::int32_t /*a0*/, std::int32_t /*a1*/)
{
    // The ships of a team that left are out of play without any loss event: without this check a
    // battle whose last enemy left would never end for this team.
    mCheckEnd();
}

// The own team belongs in fFriends as well, because mCheckOwnGone looks only at fOwnTeam while the
// rating sums the whole friends list.
void tNormalVictoryState::mAddFriend(std::int32_t team, bool own)
{
    if (own) {
        fOwnTeam = team;
    }
    mAppend(fFriends, team);
}

void tNormalVictoryState::mAddEnemy(std::int32_t team)
{
    mAppend(fEnemies, team);
}

void tNormalVictoryState::mCheckEnd()
{
    // A team's end is final: a later event (or a ship confirmed late) must not report it again or
    // turn a win into a loss.
    if (!fTeam || fTeam->mGetResult() != 0) {
        return;
    }
    // Enemies are checked first, so if the last ships of both sides are gone at the same check the
    // team wins. In that case mCheckOwnGone is not run and fOwnShipsInPlay keeps its earlier
    // count.
    std::int32_t reason = mCheckEnemiesGone();
    if (reason == 0) {
        reason = mCheckOwnGone();
    }
    if (reason != 0) {
        fTeam->mSetResult(reason);
    }
}

std::int32_t tNormalVictoryState::mShipsInPlay(const tTeamList& list) const
{
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < list.fCount; ++i) {
        const tTeamInfo* team = fRoster ? fRoster->mGetTeam(list.fTeams[i]) : nullptr;
        count += team ? team->mCountShipsInPlay() : 0;
    }
    return count;
}

// An enemy list that is empty, or whose teams have all gone from the roster, also counts 0 ships
// and so gives kEndWon.
std::int32_t tNormalVictoryState::mCheckEnemiesGone()
{
    fEnemyShipsInPlay = mShipsInPlay(fEnemies);
    return fEnemyShipsInPlay == 0 ? kEndWon : 0;
}

// Only the own team counts here: friends still in play do not keep it from losing. While fOwnTeam
// is -1 the roster lookup gives null, which counts as no ships.
std::int32_t tNormalVictoryState::mCheckOwnGone()
{
    const tTeamInfo* own = fRoster ? fRoster->mGetTeam(fOwnTeam) : nullptr;
    fOwnShipsInPlay = own ? own->mCountShipsInPlay() : 0;
    return fOwnShipsInPlay == 0 ? kEndLost : 0;
}

// Gives 1 for the own team, friends and teams in neither list alike; only membership of fEnemies
// gives 0.
std::int32_t tNormalVictoryState::mIsNotEnemy(std::int32_t team) const
{
    for (std::int32_t i = 0; i < fEnemies.fCount; ++i) {
        if (fEnemies.fTeams[i] == team) {
            return 0;
        }
    }
    return 1;
}

// Level 0 is the best and 4 the worst. The tests run from the highest threshold down, so the first
// match decides: 150 / 100 = 1.5 misses 2.0, passes 1.2 and gives 1. The caller must keep b above
// zero, as mGetResult does.
std::int32_t tNormalVictoryState::mRateRatio(float a, float b) const
{
    const float ratio = a / b;
    if (ratio >= kBestRatio) {
        return 0;
    }
    if (ratio >= kGoodRatio) {
        return 1;
    }
    if (ratio >= kEvenRatio) {
        return 2;
    }
    if (ratio >= kPoorRatio) {
        return 3;
    }
    return 4;
}

float tNormalVictoryState::mBPVBalance(const tTeamList& first, const tTeamList& second) const
{
    auto total = [this](const tTeamList& list) {
        // Summed wide: each team's total may already stand at the int32 limit.
        std::int64_t sum = 0;
        for (std::int32_t i = 0; i < list.fCount; ++i) {
            const tTeamInfo* team = fRoster ? fRoster->mGetTeam(list.fTeams[i]) : nullptr;
            sum += team ? team->mGetTotalBPV() : 0;
        }
        return sum;
    };
    // Positive when the second list is worth more: totals of 400 and 500 give 100.
    return static_cast<float>(total(second) - total(first));
}

float tNormalVictoryState::mSumLossValue(const tTeamList& /*ignored*/, const tTeamList& list)
{
    float sum = 0.0f;
    for (std::int32_t i = 0; i < list.fCount; ++i) {
        const tTeamInfo* team = fRoster ? fRoster->mGetTeam(list.fTeams[i]) : nullptr;
        if (team) {
            const float loss = mTeamLossValue(team);
            sum = sum + loss;
        }
    }
    return sum;
}

float tNormalVictoryState::mTeamLossValue(const tTeamInfo* team)
{
    float sum = 0.0f;
    for (tShipIterator ships = team->mGetShips(); ships.mCurrent(); ships.mAdvance()) {
        const tShipInfo* ship = ships.mCurrent();
        float value;
        // The order matters for a ship with several of these statuses: destroyed outranks
        // captured, and captured outranks disengaged, so each ship is valued once.
        if (ship->mHasStatus(kShipDestroyed)) {
            value = mValueDestroyed(ship);
        } else if (ship->mHasStatus(kShipCaptured)) {
            value = mValueCaptured(ship);
        } else if (ship->mHasStatus(kShipDisengaged)) {
            value = mValueDisengaged(ship);
        } else {
            value = mValueInPlay(ship);
        }
        sum = sum + value;
    }
    return sum;
}

float tNormalVictoryState::mValueDestroyed(const tShipInfo* ship)
{
    return static_cast<float>(ship->mGetBPV());
}

// Damage is taken as a percentage of the ship's value: damage 40 on a ship worth 200 gives 80, and
// an undamaged ship adds nothing.
float tNormalVictoryState::mValueInPlay(const tShipInfo* ship)
{
    const float damage = ship->mQueryDamage();
    const float share = damage * kPercent;
    const float value = static_cast<float>(ship->mGetBPV()) * share;
    return value;
}

float tNormalVictoryState::mValueDisengaged(const tShipInfo* ship)
{
    const float value = static_cast<float>(ship->mGetBPV()) * kDisengagedShare;
    return value;
}

float tNormalVictoryState::mValueCaptured(const tShipInfo* ship)
{
    // The owner decides, since both sides' ships are valued here: a friend's ship now owned by an
    // enemy team earns no bonus. A capture bonus of 0 or less turns this off.
    if (fCaptureBonus > 0 && mIsNotEnemy(ship->mGetOwnerTeam())) {
        mAddBonus(fCaptureBonus);
    }
    const float value = static_cast<float>(ship->mGetBPV()) * 2.0f;
    return value;
}

std::int32_t tNormalVictoryState::mGetResult(std::int32_t /*team*/)
{
    // Each call walks the ships of both lists again, and with them the bonus step in
    // mValueCaptured.
    float enemiesLost = mSumLossValue(fFriends, fEnemies);
    float friendsLost = mSumLossValue(fEnemies, fFriends);
    const float balance = mBPVBalance(fFriends, fEnemies);
    enemiesLost = enemiesLost + balance;
    // The balance can be negative and push the sum below zero. With both values held at 1 or more
    // the division is defined, and two equal sides without losses rate 1 / 1, level 2.
    if (enemiesLost < 1.0f) {
        enemiesLost = 1.0f;
    }
    if (friendsLost < 1.0f) {
        friendsLost = 1.0f;
    }
    return mRateRatio(enemiesLost, friendsLost);
}
