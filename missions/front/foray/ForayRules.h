// tForayRules: what a mission built on the foray template may change in its teams, ships and
// victory states beyond the data of tForayData. The defaults are the patrols' rules; a mission
// with other rules derives from it and overrides the hooks and values it needs. The deliverable
// defines ForayRules() once, returning a function-local object.
#pragma once

#include "ForayData.h"

#include <cstdint>

class tForayShip;
class tForayTeam;
class tForayVictoryState;
class tShipInfo;
struct tShipRecord;

// How a ship left the battle, as a victory state hears of it.
enum class eForayLoss { kDestroyed, kCaptured, kDisengaged };

class tForayRules {
public:
    virtual ~tForayRules() = default;

    // A ship record the host hands in for the team: the patrols request it at once as a ship of
    // the team's side at the team class's start slot.
    virtual bool mAddTeamShip(tForayTeam& team, const tShipRecord* record);
    // The team's own ships once every record is in (operation 2): none in the patrols.
    virtual void mCreateTeamShips(tForayTeam& /*team*/) {}
    // Whether a ship gets its state when it is registered: always in the patrols.
    virtual bool mWantsShipState(const tForayShip& /*ship*/) const { return true; }
    // The ship's state entered, and authority granted to it: nothing in the patrols.
    virtual void mOnShipStateEnter(tForayShip& /*ship*/) {}
    virtual void mOnShipAuthorityGranted(tForayShip& /*ship*/) {}

    // The victory state's entry, after the template's steps: nothing in the patrols.
    virtual void mOnVictoryEnter(tForayVictoryState& /*state*/) {}
    // A ship lost or disengaged, as the state hears of it, before the template's steps.
    virtual void mBeforeVictoryLoss(tForayVictoryState& /*state*/, tShipInfo& /*ship*/, eForayLoss /*loss*/)
    {
    }
    // The team's level in place of the template's rating: false keeps the template's.
    virtual bool mLevelOf(const tForayVictoryState& /*state*/, std::int32_t /*team*/,
                          std::int32_t& /*level*/) const
    {
        return false;
    }

    // The five level values of the attack and the defend conditions.
    const std::int32_t* fAttackLevels = kForayLevels;
    const std::int32_t* fDefendLevels = kForayLevels;
    // The mode the team states show their opening log with.
    std::int32_t fOpeningMode = 1;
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

// The deliverable's rules.
tForayRules& ForayRules();
