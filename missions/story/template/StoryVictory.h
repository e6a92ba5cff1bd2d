// The story victory: team 0's condition judges the player's team by what happens to single ships,
// found by their ship slot (custom id) in the slot table of the mission's tables. Each deliverable
// declares its own tBaseVictory and tBaseVictoryState on these two templates, with its counters
// (whose namespace also holds the level rule, `std::int32_t mRateResult(const tCounters&)`) and the
// rules of its target slots:
//
//   class tBaseVictory final : public nStory::tStoryVictory<tCounters, tBaseVictoryState> {...};
//   class tBaseVictoryState final : public nStory::tStoryVictoryState<tBaseVictory> {...};
#pragma once

#include "FamilyClasses.h"
#include "StoryCommon.h"
#include "StoryMission.h"
#include "StoryTables.h"

#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace nStory {

// Team 0's end reasons: every objective met, an objective lost, and the loss of its last ship by
// destruction, capture or disengagement.
constexpr std::int32_t kEndObjectivesMet = kEndWon;
constexpr std::int32_t kEndObjectiveLost = kEndLost;
constexpr std::int32_t kEndOwnLoss[kLossKinds] = {0x20000, 0x40000, 0x100};

// The value of each level, 0 (best) to 4, in every mission of the template.
constexpr std::int32_t kLevelValues[5] = {300, 225, 75, 0, -75};

class tStoryPlayerTeam;

// Team 0, of whatever class; none when the slot is empty.
tTeamInfo* mTeam0(const tTeamRoster* roster);
// Team 0 when it is the template's player team; none otherwise.
tStoryPlayerTeam* mTeam0PlayerTeam(const tTeamRoster* roster);
// Whether the player team has lost its last active ship. It counts the player team's own ships
// (in play, not disengaged): a captured player ship belongs to its captor by the time the event
// arrives, so the captor is no measure of what the player has left.
bool mPlayerShipsGone(const tTeamRoster& roster);

// Team 0's victory condition when it is a V; none otherwise.
template <class V>
V* mPlayerVictory(const tTeamRoster* roster)
{
    tTeamInfo* team = roster ? roster->mGetTeam(0) : nullptr;
    return team ? dynamic_cast<V*>(team->mGetVictory()) : nullptr;
}

// Whether the counters' namespace holds the level rule mRateResult(const tCounters&).
template <class tCounters, class = void>
constexpr bool kRatesByCounters = false;
template <class tCounters>
constexpr bool
    kRatesByCounters<tCounters, std::void_t<decltype(mRateResult(std::declval<const tCounters&>()))>> = true;

// The condition: the mission's counters, set to their start values when it is registered, and its
// one state, entered then and never left.
template <class tCounters, class tState>
class tStoryVictory : public tVictoryCondition {
public:
    using tVictoryCondition::tVictoryCondition;

    void mOnRegistered() override
    {
        EnterNewState<tState>(*this);
        fCounters = tCounters{};
    }

    tCounters fCounters;
};

// The state: the destroyed, captured and disengaged handlers find the ship's slot row and show its
// report of that kind; the player ships' rule is the template's, the targets' rules the mission's.
template <class tVictory>
class tStoryVictoryState : public tChildActorVictoryState<tVictory> {
public:
    tStoryVictoryState()
        : tChildActorVictoryState<tVictory>(kLevelValues[0], kLevelValues[1], kLevelValues[2],
                                            kLevelValues[3], kLevelValues[4], 0)
    {
    }

    void mOnShipDestroyed(tShipInfo* ship) override { mOnLoss(ship, kLossDestroyed); }
    void mOnShipCaptured(tShipInfo* ship) override { mOnLoss(ship, kLossCaptured); }
    void mOnShipDisengaged(tShipInfo* ship) override { mOnLoss(ship, kLossDisengaged); }
    // The level 0..4 of the mission's rule for the counters; the team is not used. A mission whose
    // rule reads more than its counters gives no mRateResult(const tCounters&) and overrides this.
    std::int32_t mGetResult(std::int32_t /*team*/) override
    {
        using tCounters = decltype(tVictory::fCounters);
        if constexpr (kRatesByCounters<tCounters>) {
            return this->fOwnerT ? mRateResult(this->fOwnerT->fCounters) : 2;
        } else {
            return 2;
        }
    }
    // The state's own operation; nothing calls it.
    virtual void mOwnOperation(std::int32_t /*value*/) {}

protected:
    // Whether a target's loss takes part in the rules at all (its report included).
    virtual bool mTargetLossCounts(const tSlotRow& /*row*/, const tShipInfo& /*ship*/,
                                   eLossKind /*kind*/) const
    {
        return true;
    }
    // A target slot's rule, after its report was shown.
    virtual void mOnTargetLoss(const tSlotRow& row, tShipInfo& ship, eLossKind kind) = 0;
    // A player ship's rule: once the player team has no active ship left, the failure text (the
    // row's report), the failed flag and the own-loss end.
    virtual void mOnPlayerShipLoss(const tSlotRow& row, tShipInfo& /*ship*/, eLossKind kind)
    {
        if (!this->fRoster || !mPlayerShipsGone(*this->fRoster)) {
            return;
        }
        mShow(row.fReport[kind]);
        this->fOwnerT->fCounters.fFailed = 1;
        mEnd(kEndOwnLoss[kind]);
    }

    // Reports and the failure text are shown as kTextReport, objective lines as kTextAnnouncement.
    void mShow(std::int32_t text, eTextMode mode = kTextReport) const
    {
        mShowToPlayer(this->fRoster, text, mode);
    }
    void mEnd(std::int32_t endReason) const { mEndPlayerTeam(this->fRoster, endReason); }
    // Team 0 has won: the line of all objectives first when allMet (a mission that ends on its
    // primary objective shows it only with the secondary met too), then the end with every
    // objective met.
    void mWin(bool allMet, std::int32_t allObjectivesLine) const
    {
        if (allMet) {
            mAllObjectivesMet(allObjectivesLine);
        } else {
            mEnd(kEndObjectivesMet);
        }
    }
    // Every objective met: the line of all objectives and the win.
    void mAllObjectivesMet(std::int32_t allObjectivesLine) const
    {
        mShow(allObjectivesLine, kTextAnnouncement);
        mEnd(kEndObjectivesMet);
    }
    // An objective lost: the mission's failure line, then team 0's end.
    void mObjectiveLost(std::int32_t failedLine) const
    {
        mShow(failedLine);
        mEnd(kEndObjectiveLost);
    }
    // One of two objectives met: its line; once the other is met too, team 0 has won.
    void mObjectiveMet(std::int32_t line, bool otherMet, std::int32_t allObjectivesLine) const
    {
        mShow(line, kTextAnnouncement);
        if (otherMet) {
            mAllObjectivesMet(allObjectivesLine);
        }
    }
    // The counters of the condition (the state is only ever added to one).
    decltype(tVictory::fCounters)& mCounters() const { return this->fOwnerT->fCounters; }

private:
    void mOnLoss(tShipInfo* ship, eLossKind kind)
    {
        const tStoryTables& tables = mTables(this->fRoster);
        // The handlers act when team 0 exists (and, where the tables ask, is the player team).
        const bool team0 = tables.fTeam0MustBePlayerTeam ? mTeam0PlayerTeam(this->fRoster) != nullptr
                                                         : mTeam0(this->fRoster) != nullptr;
        if (!ship || !this->fOwnerT || !team0) {
            return;
        }
        const tSlotRow* row = mFindSlotRow(tables, ship->mGetCustomID());
        if (!row) {
            return;
        }
        if (row->fGroup == kPlayerShipGroup) {
            mOnPlayerShipLoss(*row, *ship, kind);
            return;
        }
        if (tables.fTargetNeedsOwner && !this->fRoster->mGetTeam(ship->mGetOwnerTeam())) {
            return;
        }
        if (!mTargetLossCounts(*row, *ship, kind)) {
            return;
        }
        mShow(row->fReport[kind]);
        mOnTargetLoss(*row, *ship, kind);
    }
};

}  // namespace nStory
