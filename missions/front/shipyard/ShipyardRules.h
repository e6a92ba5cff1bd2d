// The rules of a shipyard battle: the values in which one shipyard mission differs from another
// (tShipyardValues, by name: the custom-id ranges that tell defenders, docks and attackers apart,
// the texts, the level values), the interface tShipyardRules of the decisions the shipyard assault
// (Foray05) and the stargate assault (Vortex01) take differently, and the steps they share. A
// deliverable hands its rules to its tShipyardMission.
#pragma once

#include "Codes/Codes.h"

#include <array>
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

// The event a ship's state announces.
enum class eShipLoss : std::int32_t { kDestroyed, kCaptured, kDisengaged };

struct tShipyardValues {
    static constexpr std::int32_t kLevels = 5;

    // Custom ids.
    tCustomIDRange fDefenderIDs = {1000, 1002};
    std::int32_t fDockID = 1003;
    tCustomIDRange fAttackerIDs = {1004, 1006};

    // Texts (indexes of the mission's table).
    std::int32_t fFirstAttackOpeningLog = 7;  // + race for races 0 to 7
    std::int32_t fOtherAttackOpeningLog = 6;
    std::int32_t fFirstDefendOpeningLog = 16;
    std::int32_t fOtherDefendOpeningLog = 15;
    eTextMode fOpeningLogMode = kTextReport;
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

    // Victory: the five level values, the level-value rise per capture.
    std::array<std::int32_t, kLevels> fLevelValues = {450, 450, 450, 0, 0};
    std::int32_t fCaptureLevelValue = 120;
};

class tShipyardRules {
public:
    explicit tShipyardRules(const tShipyardValues& values) : fValues(values) {}
    virtual ~tShipyardRules() = default;
    tShipyardRules(const tShipyardRules&) = delete;
    tShipyardRules& operator=(const tShipyardRules&) = delete;

    const tShipyardValues fValues;

    // Whether an actor of the template (team, ship) whose team is `team` gets its state.
    virtual bool mWantsState(const tTeamInfo* team) const = 0;
    // The shipyard team's own ships, once every record is in.
    virtual void mCreateShipyardShips(tOTDTeam& team) = 0;
    // A ship the host supplies for the shipyard team.
    virtual bool mAddShipyardShip(tOTDTeam& team, const tShipRecord* record) = 0;
    // A ship the host supplies for an attack or defend team.
    virtual bool mAddTeamShip(tShipyardTeam& team, const tShipRecord* record) = 0;
    // A ship of the template starts; a ship's state is entered.
    virtual void mOnShipStart(tShipInfo& ship) = 0;
    virtual void mOnShipStateEnter(tShipInfo& ship) = 0;
    // A ship's state sees the loss of its own ship.
    virtual void mAnnounceLoss(eShipyardRole shipClass, eShipLoss loss) = 0;
    // The victory state: entered, the three ship events.
    virtual void mOnVictoryEnter(tBaseVictoryState& state) = 0;
    virtual void mOnVictoryShipDestroyed(tBaseVictoryState& state, tShipInfo* ship) = 0;
    virtual void mOnVictoryShipCaptured(tBaseVictoryState& state, tShipInfo* ship) = 0;
    virtual void mOnVictoryShipDisengaged(tBaseVictoryState& state, tShipInfo* ship) = 0;
    // Whether the state's own team rates as lost whatever else happens.
    virtual bool mOwnTeamLost(const tBaseVictoryState& state) const = 0;
    // Whether the attackers' target is lost.
    virtual bool mIsTargetLost() const = 0;
    // The end rule, after every handled loss and once at the start of the battle.
    virtual void mEvaluate() = 0;
};

// ---- The steps the shipyard missions share ---------------------------------------------------------

eShipyardRole ShipyardRoleOf(const tShipyardValues& values, std::int32_t customID);
// The text a human team sees for the opening log of its race.
std::int32_t ShipyardOpeningLog(const tShipyardValues& values, bool attackSide, std::int32_t race);
// Shows a text to each of the teams 0 to 5 (human ones only, as the roster does).
void ShipyardAnnounce(std::int32_t text);
// The loss of a defender or attacker ship announced to teams 0 to 5 (nothing for another role).
void AnnounceFighterLoss(const tShipyardValues& values, eShipyardRole shipClass, eShipLoss loss);
// A ship the host supplies for an attack or defend team: requested with the team's next custom
// id, an attacker at the record's slot, a defender ten slots on, the first defender in formation
// group 9.
bool RequestTeamShip(tShipyardTeam& team, const tShipRecord* record);
// The level of team `team` in the eyes of a victory state: 2 for a team that does not exist; 3
// when the state's own team rates as lost (mOwnTeamLost); an attack team 1 once the target is
// lost (mIsTargetLost) while it has an active ship, else 3; a defend team 3 while an attack team
// has an active ship, else 1 when it has one itself and 3 when not; 2 for another side.
std::int32_t ShipyardLevel(const tShipyardRules& rules, const tBaseVictoryState& state, std::int32_t team);
