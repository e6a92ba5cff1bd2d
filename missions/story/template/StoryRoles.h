// The role classes of the story template: the computer teams that request their ships (on the
// side with authority), and the ship roles with a science remark when scanned and a hail menu
// offered to the player team. Each enters its one base state when registered.
#pragma once

#include "FamilyClasses.h"
#include "StoryCommon.h"
#include "StoryBudget.h"
#include "StoryMission.h"
#include "StoryTables.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"

#include <cstdint>
#include <typeinfo>

namespace nStory {

// A computer team of a story mission. Its ships are requested in mRequestRoleShips, on the side
// with authority only (the other side learns of them from the host).
class tRoleTeamBase : public tTeamInfo {
public:
    void mCreateShips() override;

protected:
    // The team's own requests; none by default.
    virtual void mRequestRoleShips() {}
};

template <class tState>
using tRoleTeam = tEntersBaseState<tRoleTeamBase, tState>;

// A ship of a role, numbered as in the deliverable's role table: after registration it adds its
// hail menu to the player team's menu, when team 0 exists, and offers the start level.
class tRoleShipBase : public tShipInfo {
public:
    explicit tRoleShipBase(std::int32_t role) : fRole(role) {}

    void mAfterRegistered() override;
    // The role of the mission's tables.
    const tShipRole& mGetRole() const;

protected:
    // Adds the role's hail menu to the player team's menu and offers startLevel; false (nothing
    // added) without a team 0 or without a menu.
    bool mAddHailMenu(std::int32_t startLevel);

private:
    std::int32_t fRole;
};

template <class tState>
using tRoleShip = tEntersBaseState<tRoleShipBase, tState>;

// A ship role whose first orders subscribe it to the damage event, for its state to follow.
template <class tState>
class tRoleShipWatchingDamage : public tRoleShip<tState> {
    using tBase = tRoleShip<tState>;

public:
    using tBase::tBase;
    void mOnStart() override { this->mSubscribe(kEvShipDamaged); }
};

// The remark timer: its id on each ship's own state (a timer of kind kTimerKindOnce) and its delay.
constexpr std::int32_t kRemarkTimer = 0;
constexpr float kRemarkDelay = 0.75f;

// The scan remark of a ship role's base state: a scan of this state's ship that starts arms the
// remark timer, one that stops cancels it; the timer shows the role's remark to team 0.
void mOnRemarkScan(::tState& state, const tShipInfo* own, tShipInfo* scanner, std::uint8_t scanning);
void mOnRemarkTimer(const ::tState& state, const tRoleShipBase* own, std::int32_t timerID);
// The remark timer of a ship outside the role table: the remark text given.
void mOnRemarkTimer(const ::tState& state, std::int32_t remarkText, std::int32_t timerID);

// The base state of a ship role T (a tRoleShipBase).
template <class T>
class tRoleShipState : public tChildActorState<T> {
public:
    void mOnScan(tShipInfo* ship, std::uint8_t scanning) override
    {
        mOnRemarkScan(*this, this->fOwnerT, ship, scanning);
    }
    void mOnTimer(std::int32_t timerID) override { mOnRemarkTimer(*this, this->fOwnerT, timerID); }

protected:
    // Whether an event's ship is this state's own.
    bool mIsOwn(const tShipInfo* ship) const
    {
        return ship && this->fOwnerT && ship->mGetHostID() == this->fOwnerT->mGetHostID();
    }
};

// Which ships of a team's list a rule reaches.
enum class eTeamShips { kEvery, kInPlay };

// Moves the menu, on team 0's menu, of every ship in a team's list (or of those in play) to a
// level; nothing without that team or a team 0.
void mSetTeamHailLevel(const tTeamRoster* roster, std::int32_t team, std::int32_t level, eTeamShips which);

// Three generated escorts of one team as `escort` describes them (class, start slot, first custom
// id, flags): team 0's total value sized by the rule and shared three ways (integer division),
// hull class 3 to 12, custom ids the escort's and the two after it. Nothing when roster team 0 is
// empty.
void mRequestThreeEscorts(tTeamInfo& team, const tBudgetRule& rule, tRequestedShip escort);

}  // namespace nStory
