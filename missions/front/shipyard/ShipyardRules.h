// tShipyardRules: the rules of a shipyard battle in one object the deliverable defines
// (ShipyardRules()): the team slots and sides, the custom-id ranges that tell defenders, docks and
// attackers apart, the texts, the level values, and hooks for every body a mission built on the
// template may replace (the shipyard team's ships, the fighting teams' requests, which actors get
// a state, the ships' start, the victory state's handlers and level rule, the end rule). The
// defaults are the shipyard assault's (Foray05).
#pragma once

#include "ShipyardTally.h"

#include <cstdint>

class tBaseVictoryState;
class tOTDTeam;
class tShipInfo;
class tShipyardTeam;
class tTeamInfo;
struct tShipRecord;

// Team slots 0 to 2 are the attack teams (side 0), 3 to 5 the defend teams (side 1), 6 the
// shipyard team (side -1).
constexpr std::int32_t kShipyardFightingTeams = 6;
constexpr std::int32_t kShipyardTeam = 6;
constexpr std::int32_t kShipyardAttackSide = 0;
constexpr std::int32_t kShipyardDefendSide = 1;

constexpr bool IsShipyardAttackSlot(std::int32_t team)
{
    return team >= 0 && team <= 2;
}
constexpr bool IsShipyardDefendSlot(std::int32_t team)
{
    return team >= 3 && team <= 5;
}

// Whether a team exists and owns an active ship (in play, over every team's list).
bool IsActiveTeam(const tTeamInfo* team);

// What a ship is to the rules, told by its custom id (and by its class for announcements).
enum class eShipyardRole : std::int32_t { kDefender, kDock, kAttacker, kOther };

// A team's custom ids run over a range of its own: a ship beyond the range's end takes its last id,
// so that no team's counter reaches an id of another role.
struct tCustomIDRange {
    std::int32_t fFirst;
    std::int32_t fLast;

    constexpr bool mHolds(std::int32_t id) const { return id >= fFirst && id <= fLast; }
    constexpr std::int32_t mAt(std::int32_t ordinal) const
    {
        return ordinal < 0 ? fFirst : ordinal > fLast - fFirst ? fLast : fFirst + ordinal;
    }
};

// What the owner's victory state counts for a ship destroyed or captured: a bonus when the owner
// holds a slot of the ship's own side, a bonus when the owner is of the other side, a bonus for a
// dock when the owner is an attack team, and the end reason of an owner left without ships.
struct tLossValues {
    std::int32_t fOwnSideBonus;
    std::int32_t fOtherSideBonus;
    std::int32_t fDockBonus;
    std::int32_t fEndReason;
};
constexpr tLossValues kDestroyedValues = {50, 75, 80, 0x20000};
constexpr tLossValues kCapturedValues = {0, 130, 35, 0x40000};

// The event a ship's state announces.
enum class eShipLoss : std::int32_t { kDestroyed, kCaptured, kDisengaged };

class tShipyardRules {
public:
    static constexpr std::int32_t kLevels = 5;

    tShipyardRules() = default;
    virtual ~tShipyardRules() = default;
    tShipyardRules(const tShipyardRules&) = delete;
    tShipyardRules& operator=(const tShipyardRules&) = delete;

    tShipyardTally fTally;

    // Custom ids.
    tCustomIDRange fDefenderIDs = {1000, 1002};
    std::int32_t fDockID = 1003;
    tCustomIDRange fAttackerIDs = {1004, 1006};

    // Texts (indexes of the mission's table) and their display modes.
    std::int32_t fFirstAttackOpeningLog = 7;  // + race for races 0 to 7
    std::int32_t fOtherAttackOpeningLog = 6;
    std::int32_t fFirstDefendOpeningLog = 16;
    std::int32_t fOtherDefendOpeningLog = 15;
    std::int32_t fOpeningLogMode = 1;
    float fOpeningLogDelay = 5.0f;
    std::int32_t fAttackSuccessText = 24;
    std::int32_t fAttackFailureText = 25;
    std::int32_t fDefendSuccessText = 26;
    std::int32_t fDefendFailureText = 27;
    std::int32_t fForfeitText = 34;
    std::int32_t fSpectateText = 28;
    std::int32_t fDefenderLossTexts = 41;  // + the loss: destroyed, captured, disengaged
    std::int32_t fAttackerLossTexts = 44;
    std::int32_t fDockLossTexts = 47;
    std::int32_t fShipyardGoneText = 50;
    std::int32_t fAnnounceMode = 4;

    // Victory: the five level values, the level-value rise per capture, the bonuses.
    std::int32_t fLevelValues[kLevels] = {450, 450, 450, 0, 0};
    std::int32_t fCaptureLevelValue = 120;

    eShipyardRole mRoleOf(std::int32_t customID) const;
    // The text a human team sees for the opening log of its race.
    std::int32_t mOpeningLog(bool attackSide, std::int32_t race) const;
    // Shows a text to each of the teams 0 to 5 (human ones only, as the roster does).
    void mAnnounce(std::int32_t text) const;

    // Hooks with the shipyard assault's bodies.
    //
    // Whether an actor of the template (team, ship) whose team is `team` gets its state.
    virtual bool mWantsState(const tTeamInfo* team) const;
    // The shipyard team's own ships (three docks), on the side with authority.
    virtual void mCreateShipyardShips(tOTDTeam& team);
    // A ship the host supplies for the shipyard team: none is created.
    virtual bool mAddShipyardShip(tOTDTeam& team, const tShipRecord* record);
    // A ship the host supplies for an attack or defend team, with the team's next custom id.
    virtual bool mAddTeamShip(tShipyardTeam& team, const tShipRecord* record);
    // A ship of the template starts; nothing here.
    virtual void mOnShipStart(tShipInfo& ship);
    // A ship's state is entered; nothing here.
    virtual void mOnShipStateEnter(tShipInfo& ship);
    // A ship's state sees the loss of its own ship: the announcement to teams 0 to 5.
    virtual void mAnnounceLoss(eShipyardRole shipClass, eShipLoss loss);
    // The victory state: entered, the three ship events, the level of a team.
    virtual void mOnVictoryEnter(tBaseVictoryState& state);
    virtual void mOnVictoryShipDestroyed(tBaseVictoryState& state, tShipInfo* ship);
    virtual void mOnVictoryShipCaptured(tBaseVictoryState& state, tShipInfo* ship);
    virtual void mOnVictoryShipDisengaged(tBaseVictoryState& state, tShipInfo* ship);
    // The level of team `team` in the eyes of a victory state: 2 for a team that does not exist;
    // 3 when the state's own team rates as lost (mOwnTeamLost); an attack team 1 once the target is
    // lost (mIsTargetLost) while it has an active ship, else 3; a defend team 3 while an attack
    // team has an active ship, else 1 when it has one itself and 3 when not; 2 for another side.
    std::int32_t mLevelOf(const tBaseVictoryState& state, std::int32_t team) const;
    // Whether the state's own team rates as lost whatever else happens: never here.
    virtual bool mOwnTeamLost(const tBaseVictoryState& state) const;
    // Whether the attackers' target is lost: the shipyard gone.
    virtual bool mIsTargetLost() const;
    // The end rule, after every handled loss and once at the start of the battle.
    virtual void mEvaluate();

protected:
    // A team out of ships after its own loss: the spectate hint, then the end reason.
    void mEndOutOfShips(tTeamInfo& owner, std::int32_t endReason) const;
    // A ship destroyed or captured, as its owner's condition counts it; then the end rule.
    void mCountLoss(tBaseVictoryState& state, tTeamInfo& owner, const tShipInfo& ship,
                    const tLossValues& values);
};

// The deliverable's rules; each shipyard deliverable defines it once.
tShipyardRules& ShipyardRules();
