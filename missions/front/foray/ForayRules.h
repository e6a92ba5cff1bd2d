// tForayRules: the interface of what the missions on the foray template (the patrols, the training
// patrol) decide differently in their teams, ships and victory states, over their values
// (tForayValues, by name; the defaults are the patrols'). The patrols' rules are tPatrolRules
// (PatrolMission.h); a mission hands its rules to its tForayMission.
#pragma once

#include "ForayData.h"

#include "Codes/Codes.h"

#include <array>
#include <cstdint>

class tForayShip;
class tForayTeam;
class tForayVictoryState;
class tShipInfo;
struct tShipRecord;

// How a ship left the battle, as a victory state hears of it.
enum class eForayLoss { kDestroyed, kCaptured, kDisengaged };

using tForayLevels = std::array<std::int32_t, tForayData::kLevels>;
// The patrols' five level values of both victory conditions.
constexpr tForayLevels kForayLevels = {300, 150, 75, 0, -75};

struct tForayValues {
    // The five level values of the attack and the defend conditions.
    tForayLevels fAttackLevels = kForayLevels;
    tForayLevels fDefendLevels = kForayLevels;
    // The mode the team states show their opening log with.
    eTextMode fOpeningMode = kTextReport;
    // What the captor's state adds to every level, and what a lost pirate ship adds to the bonus.
    std::int32_t fCaptureBonus = 120;
    std::int32_t fPirateBonus = 100;
    // The recount's delay after a loss, and after a team is gone or its last ship disengaged.
    float fLossRecountDelay = 3.0f;
    float fGoneRecountDelay = 3.0f;
    // The recount runs at once when the own team lost its last ship, not after the delay.
    bool fRecountAtOnce = false;
    // The level values carry the strength adjustment of the sides.
    bool fStrengthAdjustment = true;
};

class tForayRules {
public:
    explicit tForayRules(const tForayValues& values) : fValues(values) {}
    virtual ~tForayRules() = default;
    tForayRules(const tForayRules&) = delete;
    tForayRules& operator=(const tForayRules&) = delete;

    const tForayValues fValues;

    // A ship record the host hands in for the team.
    virtual bool mAddTeamShip(tForayTeam& team, const tShipRecord* record) = 0;
    // The team's own ships once every record is in (operation 2).
    virtual void mCreateTeamShips(tForayTeam& team) = 0;
    // Whether a ship gets its state when it is registered.
    virtual bool mWantsShipState(const tForayShip& ship) const = 0;
    // The ship's state entered, and authority granted to it.
    virtual void mOnShipStateEnter(tForayShip& ship) = 0;
    virtual void mOnShipAuthorityGranted(tForayShip& ship) = 0;
    // The victory state's entry, after the template's steps.
    virtual void mOnVictoryEnter(tForayVictoryState& state) = 0;
    // A ship lost or disengaged, as the state hears of it, before the template's steps.
    virtual void mBeforeVictoryLoss(tForayVictoryState& state, tShipInfo& ship, eForayLoss loss) = 0;
    // The level of `team` in the eyes of the state.
    virtual std::int32_t mLevelOf(const tForayVictoryState& state, std::int32_t team) const = 0;
};
