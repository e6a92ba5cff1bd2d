// The foray victory: every attack team gets a tAttackVictoryCondition, every defend team a
// tDefendVictoryCondition (bound in ForayClasses.h). Its one state follows the battle's losses, keeps the world object's
// team counts current, arms the recount that ends the battle, and rates its team on five levels
// by how badly each side was damaged, corrected by the sides' strength when the state was entered.
#pragma once

#include "ForayData.h"
#include "ForayRules.h"

#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>

class tShipInfo;
class tTeamInfo;

// The rating of a side from the mean damage grades: the ratio of the other side's damage to its
// own (3.0 when only the other side is damaged, 0.5 when neither is) gives level 0 above 2, 1
// above 1, 2 above 0.5, 3 above 0.25, else 4.
std::int32_t DamageLevel(float ownMean, float otherMean);
// The strength adjustment of levels 0 to 2 for a side of value `own` against `other`:
// (other / own - 1) times 125, 62, 31 when the own side was the stronger, else 50, 25, 12,
// truncated toward zero; 0 for levels 3 and 4 and for a side without value.
std::int32_t StrengthAdjustment(std::int32_t level, std::int32_t own, std::int32_t other);

class tForayVictoryState : public tChildActorVictoryState<tVictoryCondition> {
public:
    static constexpr std::int32_t kRecountTimer = 1;

    tForayVictoryState(bool attackSide, const tForayLevels& levels);

    // Asks for the first recount and takes both sides' values.
    void mOnEnter() override;
    void mOnShipDestroyed(tShipInfo* ship) override;
    // The captor's team gains the capture bonus on every level.
    void mOnShipCaptured(tShipInfo* ship) override;
    // A human team whose last ship disengages leaves its side's count.
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnTimer(std::int32_t timerID) override;
    // The team's level by the mission's rules; reading it changes nothing.
    std::int32_t mGetResult(std::int32_t team) override;
    // The template's rating: 4 after the own team lost its last ship, else the level from both
    // sides' mean damage grades (DamageLevel).
    std::int32_t mDamageRating() const;
    // The level's value with the strength adjustment of that level, counted once however often
    // the result is read.
    std::int32_t mGetLevelValue(std::int32_t level) const override;

    // A ship of the battle lost (destroyed or captured), as this team sees it.
    virtual void mOnShipLost(tShipInfo* ship);
    std::int32_t mCountTeamShips(const tTeamInfo* team) const;
    // The own team is gone: it leaves its side's count once, and a recount follows.
    void mOnTeamGone(std::int32_t team);

    bool mIsAttackSide() const { return fAttackSide; }
    // The own team's index; -1 before the state has a team.
    std::int32_t mOwnIndex() const;
    bool mIsForcedDefeat() const { return fForcedDefeat; }
    std::int32_t mGetOwnShipsInPlay() const { return fOwnShipsInPlay; }
    std::int32_t mGetAttackSideValue() const { return fAttackSideValue; }
    std::int32_t mGetDefendSideValue() const { return fDefendSideValue; }

private:
    // The own team leaves its side's count in the world object; only the first time counts.
    void mLeaveSide();
    // The damage grade 4 for a lost ship of the own team, under its serial.
    void mGradeLost(const tShipInfo& ship);
    void mArmRecount(float delay);

    bool fAttackSide;
    std::int32_t fOwnShipsInPlay = 1;
    bool fTeamGone = false;
    bool fForcedDefeat = false;
    bool fLeftSide = false;
    std::int32_t fAttackSideValue = 0;
    std::int32_t fDefendSideValue = 0;
};

// The level values of a side's victory condition in the battle's mission (the patrols' outside a
// battle).
const tForayLevels& ForaySideLevels(bool attackSide);

// The one state of a side's victory condition.
template <bool kAttackSide>
class tForaySideVictoryState : public tForayVictoryState {
public:
    tForaySideVictoryState() : tForayVictoryState(kAttackSide, ForaySideLevels(kAttackSide)) {}
};
