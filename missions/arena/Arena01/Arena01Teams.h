// The historical co-operative mission's teams and its one ship class: the human teams bring the
// players' ships; the enemy blocks build the scenarios' fleets and show the briefing; the allied
// team brings the escorted starship or the allied base and speaks the opening radio message; the
// prop team places planets and bases. What each does beyond the framework depends on the
// scenarios the settings switch on.
#pragma once

#include "FamilyClasses.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace nArena01 {

// Team indexes.
constexpr std::int32_t kFirstHumanTeam = 0;
constexpr std::int32_t kLastHumanTeam = 5;
constexpr std::int32_t kEnemyBlock1 = 6;
constexpr std::int32_t kAlliedTeam = 10;
constexpr std::int32_t kPropTeam = 11;

// Custom ids of the marked ships.
constexpr std::int32_t kAlliedBaseID = 800;
constexpr std::int32_t kEscortedShipID = 900;
constexpr std::int32_t kDorsmaBattleshipID = 1200;
constexpr std::int32_t kHideAwayBaseID = 1400;

// Shows a text to each of the human teams 0 to 5 (display parameter 1, no ship).
void mTellHumanTeams(const tTeamRoster* roster, const char* text);

}  // namespace nArena01

class tHumanTeamBaseState;
class tEnemyTeamBaseState;
class tAlliedTeamBaseState;
class tPropTeamBaseState;
class tFarraechBaseState;
class tHumanTeamVictory;

// The rules of each class, on which the class itself is built with the shapes of every family
// (its base state entered when it is registered; the human teams' victory condition).
class tHumanTeamRules : public tTeamInfo {
public:
    // The record's design and ship name on the record's start slot, as a flagship.
    bool mAddShipFromRecord(const tShipRecord* record) override;
    // The standing text: "Winner!" at levels 0 and 1, "Loser!" at 3 and 4, "Disconnect." for a
    // team that left, "Draw." otherwise.
    void mOnDebrief(std::int32_t level) override;
};

class tEnemyTeamRules : public tTeamInfo {
public:
    // Reloads the settings, then runs the builder of every scenario that is on, in order.
    void mCreateShips() override;
};

class tAlliedTeamRules : public tTeamInfo {
public:
    // Reloads the settings: scenario 5 brings the escorted ship, scenario 6 the allied base.
    void mCreateShips() override;
    void mRequestEscortedShip();
    void mRequestAlliedBase();
};

class tPropTeamRules : public tTeamInfo {
public:
    // Reloads the settings, then places the props.
    void mCreateShips() override;
    void mPlaceProps();
};

class tFarraechRules : public tShipInfo {
public:
    // Reloads the settings; heads for cell (13, 2) in reverse at speed 20, subscribes to its
    // arrival, and loads its stores by era.
    void mOnStart() override;
};

// Teams 0 to 5.
class tHumanTeam final
    : public tCreatesVictory<tEntersBaseState<tHumanTeamRules, tHumanTeamBaseState>, tHumanTeamVictory> {};
// Teams 6 to 9.
class tEnemyTeam final : public tEntersBaseState<tEnemyTeamRules, tEnemyTeamBaseState> {};
// Team 10.
class tAlliedTeam final : public tEntersBaseState<tAlliedTeamRules, tAlliedTeamBaseState> {};
// Team 11.
class tPropTeam final : public tEntersBaseState<tPropTeamRules, tPropTeamBaseState> {};
// The escorted starship of scenario 5.
class tFarraech final : public tEntersBaseState<tFarraechRules, tFarraechBaseState> {};

class tHumanTeamBaseState : public tChildActorState<tTeamInfo> {
    MISSION_STATE(tHumanTeamBaseState)
};

// The briefing, 3 seconds after the start; the end check when this side gains authority.
class tEnemyTeamBaseState : public tChildActorState<tTeamInfo> {
    MISSION_STATE(tEnemyTeamBaseState)

public:
    static constexpr std::int32_t kBriefingTimer = 3;
    // The longest briefing text shown, its terminator not counted.
    static constexpr std::size_t kMaxBriefing = 511;

    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
    void mOnAuthorityGranted() override;

    // The briefing of scenario n with the settings as last loaded.
    static std::string mBriefingText(std::int32_t scenario);
};

// The radio message, 1.5 seconds after the start.
class tAlliedTeamBaseState : public tChildActorState<tTeamInfo> {
    MISSION_STATE(tAlliedTeamBaseState)

public:
    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
};

// The marked ships' end rules (see Arena01Victory.h).
class tPropTeamBaseState : public tChildActorState<tTeamInfo> {
    MISSION_STATE(tPropTeamBaseState)

public:
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
};

// The escorted ship's call for an escort, 2 seconds after the start, and its way out once it
// arrives.
class tFarraechBaseState : public tChildActorState<tShipInfo> {
    MISSION_STATE(tFarraechBaseState)

public:
    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
    void mOnShipArrived(tShipInfo* ship) override;

private:
    // The allied team's ship of custom id 900; none when it is absent.
    tShipInfo* mEscortedShip() const;
};
