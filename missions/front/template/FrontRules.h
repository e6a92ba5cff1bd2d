// The rules of a front battle. tFrontValues holds, by name, every value in which one front mission
// differs from another (its layout and era, the values of its six team classes, its waves,
// mercenary and dialogue, its base team, objective and texts, its victory values); the defaults are
// the planet assault's (Front01) but for its ship plans and waves, which PlanetAssaultValues adds:
// the installation missions start from those. tFrontRules is the interface of the decisions the installation
// missions and the squadron builds take differently; the steps they share are the plain functions
// below. A deliverable hands its rules and its world object to its mission (FrontMission.h), and the
// template's classes reach them through the battle's mission.
#pragma once

#include "FrontLayout.h"

#include "Ship/ShipRequest.h"

#include <array>
#include <utility>
#include <cstdint>
#include <vector>

class tBaseTeam;
class tFrontTeam;
class tFrontTeamState;
class tMapTeam;
class tShipInfo;
class tTeamInfo;
class tWorldConditions;

// One generated ship: its budget (fNumerator / fDenominator of the plan's reference value), its
// hull classes (the same class twice for a ship of exactly that class), custom id and flags; with
// fSecondEra it takes the world's second era value. It stands at the plan's start slot unless
// fSlotLow is a slot of its own: fixed when fSlotHigh equals it, else Random(fSlotLow, fSlotHigh)
// drawn just before the request. In a wave the custom id is the offset from the wave's next id.
struct tFrontShipRequest {
    static constexpr std::int32_t kPlanSlot = -1;

    std::int32_t fNumerator = 0;
    std::int32_t fDenominator = 8;
    std::int32_t fLowHull = kClassShuttle;
    std::int32_t fHighHull = kClassShuttle;
    std::int32_t fCustomID = 0;
    std::int32_t fFlags = 0;
    bool fSecondEra = false;
    std::int32_t fSlotLow = kPlanSlot;
    std::int32_t fSlotHigh = kPlanSlot;
};

// The generated ships of a computer team (or of a human one when fWhenHuman), all at one start
// slot: Random(fSlotLow, fSlotHigh) + fSlotOffset, drawn once after the budget query (before it
// with fDrawBeforeBudget; without fDrawSlot no draw, the slot is fSlotOffset). With
// fNeedsLeadShips the team requests them only while the defend side's first team has a ship.
struct tFrontShipPlan {
    bool fWhenHuman = false;
    std::int32_t fSlotLow = 0;
    std::int32_t fSlotHigh = 2;
    std::int32_t fSlotOffset = 0;
    std::vector<tFrontShipRequest> fRequests = {};
    bool fNeedsLeadShips = false;
    bool fDrawSlot = true;
    bool fDrawBeforeBudget = false;
};

// The values of one of the six team classes.
struct tFrontTeamValues {
    std::int32_t fFlagshipSlot = 0;  // the start slot of the flagship taken from a host record
    std::int32_t fFlagshipID = 100;  // its custom id; the intro charges the ship of this id
    std::int32_t fBudgetTeam = 0;    // the team whose total value the budgets are taken from
    std::int32_t fRecountIndex = 0;  // authority granted recounts when the owner has this index
    float fIntroDelay = 5.0f;        // seconds from the state's entry to the intro (timer 0)
    bool fDrawAtTimers = true;       // every timer event first draws Random(0, 7)
    tFrontShipPlan fShips = {};
    tFrontShipPlan fHumanShips = {};  // a human team's own plan, when it has requests (else fShips decides)
};

// The six team classes' values, in the order of eFrontRole; the front missions' (teams 0, 2, 3
// defend, 1, 4, 5 attack; each side's budgets from the other side's first team), without plans.
struct tFrontTeams {
    tFrontTeamValues fDefend = {
        .fFlagshipSlot = 16, .fBudgetTeam = 1, .fIntroDelay = 1.0f, .fDrawAtTimers = false};
    tFrontTeamValues fDefend2 = {.fFlagshipSlot = 17, .fBudgetTeam = 1, .fRecountIndex = 2};
    tFrontTeamValues fDefend3 = {.fFlagshipSlot = 18, .fBudgetTeam = 1, .fRecountIndex = 3};
    tFrontTeamValues fAttack = {.fFlagshipID = 101, .fRecountIndex = 1, .fIntroDelay = 1.0f};
    tFrontTeamValues fAttack2 = {.fFlagshipSlot = 1, .fRecountIndex = 4, .fDrawAtTimers = false};
    tFrontTeamValues fAttack3 = {.fFlagshipSlot = 2, .fRecountIndex = 5};

    const tFrontTeamValues& operator[](eFrontRole role) const;
    tFrontTeamValues& operator[](eFrontRole role);
};

// Task-force waves for the base team, run by the state of fRole: wave n comes n x fPeriod after the
// state's entry, its notice fNoticeDelay later; its ships' custom ids follow on from fFirstShipID.
struct tFrontWaves {
    bool fOn = true;
    eFrontRole fRole = kRoleAttack;
    std::int32_t fLaunchTimer = 2;
    std::int32_t fNoticeTimer = 3;
    float fPeriod = 900.0f;
    float fNoticeDelay = 2.0f;
    std::int32_t fFirstShipID = 102;
    std::int32_t fBudgetTeam = 0;
    std::int32_t fSlotOffset = 4;  // start slot Random(0, 2) + fSlotOffset
    std::vector<tFrontShipRequest> fRequests = {};
    std::int32_t fFirstNotice = 34;
    std::int32_t fLaterNotice = 35;
};

// The mercenary ship of the state of fRole, for a team of fRace: of the team's ship class, or of the
// framework's plain ship class (no state, no systems, not counted) with fPlainShip. Its loss and
// return are shown to fNoticeTeams (the battle's notice teams when empty).
struct tFrontMercenary {
    bool fOn = true;
    eFrontRole fRole = kRoleDefend;
    bool fPlainShip = false;
    std::vector<std::int32_t> fNoticeTeams = {};
    std::int32_t fRace = 3;
    const char* fModel = "W-CA2";
    std::int32_t fSlot = 16;
    std::int32_t fCustomID = 20;
    const char* fName = "Merc Drone Bmbrd";
    std::int32_t fFlags = kShipFlagsFleet;
    std::int32_t fReturnTimer = 2;
    float fReturnDelay = 300.0f;
    std::int32_t fLostText = 36;
    std::int32_t fReturnText = 37;
};

// A line the state of a team class shows the notice teams after a delay.
struct tFrontDialogueLine {
    eFrontRole fRole = kRoleDefend;
    std::int32_t fTimer = 0;
    float fDelay = 0.0f;
    std::int32_t fText = 0;
};

// One dock: its start slot and flag word.
struct tFrontDock {
    std::int32_t fSlot = 0;
    std::int32_t fFlags = kShipFlagsFleet;
};

// The base team's installation, satellites and docks.
struct tFrontBase {
    bool fCountsAsAttack = true;  // its constructor counts it with the attack side
    bool fHasVictory = true;      // it gets a victory condition (and so a result)
    std::int32_t fRaceTeam = 1;   // the team whose race picks the models (the base team's own without it)
    bool fHasInstallation = true;
    bool fPlainInstallation = false;  // of the framework's plain ship class: no state, not counted
    std::int32_t fInstallationSlot = 3;
    std::int32_t fInstallationID = 100;
    std::int32_t fInstallationFlags = kShipFlagsFleet;
    std::vector<std::int32_t> fSatelliteSlots = {8, 9, 10, 11, 12, 14};
    const char* fSatelliteName = "DefSat";
    std::int32_t fSatelliteFlags = kShipFlagRemoveWhenCaptured;
    std::vector<tFrontDock> fDocks = {{.fSlot = 13}, {.fSlot = 15}};
    std::int32_t fDockID = -1;
    const char* fDockName = "FRD";
    std::int32_t fDestroyedText = 27;
    std::int32_t fCapturedText = 28;
    // Base ships: their state on every side, whoever owns them (else as the other ships); the
    // value of ship-system items 1 to 5 of a computer-owned one.
    bool fShipStateEverywhere = false;
    std::int32_t fShipSystems = 5;
};

// The objective whose loss decides the battle: the ship of fCustomID that fTeam created (the base
// team when -1). With fCountdown 0 it is lost when destroyed, or captured by a condition's own
// team. With a countdown, every ship of the objective destroyed lowers the counter fTeam keeps
// (tBaseTeam::fDockCount or tFrontTeam::fDockCount, set to fCountdown when those ships are
// requested), and the objective is lost when the counter reaches fLostAt; captures count nothing.
struct tFrontObjective {
    std::int32_t fTeam = -1;
    std::int32_t fCustomID = 100;
    std::int32_t fCountdown = 0;
    std::int32_t fLostAt = 0;
};

// Who shows the objective's loss (fBase's texts) to teams 0 to 5: the base team's state (fRole -1)
// or the state of a team class; with fWhenCountZero only while the objective's counter is 0.
struct tFrontAnnouncement {
    bool fOn = true;
    std::int32_t fRole = -1;
    bool fWhenCountZero = false;
};

struct tFrontValues {
    static constexpr std::int32_t kLevels = 5;
    static constexpr std::int32_t kDefaultEraValue = 15;

    tFrontLayout fLayout = kFrontLayout;
    std::int32_t fEraValue = kDefaultEraValue;  // the world's era values
    tFrontTeams fTeams;
    tFrontWaves fWaves;
    tFrontMercenary fMercenary;
    std::vector<tFrontDialogueLine> fDialogue = {{.fTimer = 3, .fDelay = 20.0f, .fText = 30},
                                                 {.fTimer = 4, .fDelay = 22.0f, .fText = 31}};
    tFrontBase fBase;
    tFrontObjective fObjective;
    tFrontAnnouncement fAnnouncement;
    // The defend side holds the objective (the sides' roles exchanged): the recount ends the
    // defend side as loser when it is lost and as winner when no attack-side team has a ship, and
    // the defend side's levels fall to 3 with it.
    bool fDefendersHold = false;
    // The map team first tries for a planet on "T", "U" or "V" before its map object.
    bool fMapPlanet = false;

    // Texts: the teams that see the battle's notices, the opening logs (text fFirstOpeningLog +
    // race for races 0..7), the debrief words by level.
    std::vector<std::int32_t> fNoticeTeams = {0, 1, 2, 3};
    std::int32_t fFirstOpeningLog = 3;
    std::int32_t fAttackDebrief = 12;
    std::int32_t fDefendDebrief = 17;
    std::int32_t fForfeitText = 22;
    std::int32_t fScanText = 24;
    std::int32_t fWipedOutText = 11;
    std::int32_t fDisengagedText = 26;

    // Ships: attack and defend ships subscribe the damage event twice (as the template does) or
    // once; the flagship id of the stores rule, by ship class.
    bool fDoubleDamageSubscription = true;
    std::int32_t fAttackShipFlagshipID = 101;
    std::int32_t fDefendShipFlagshipID = 100;
    std::int32_t fBaseShipFlagshipID = 100;

    // Victory: the five level values and the capture bonus.
    std::array<std::int32_t, kLevels> fLevelValues = {4000, 1000, 150, 0, -150};
    std::int32_t fCaptureBonus = 120;
};

// The decisions of a front battle that the installation missions (tInstallationRules) and the
// squadron builds (tSquadronRules) take differently, over the battle's values.
class tFrontRules {
public:
    explicit tFrontRules(tFrontValues values) : fValues(std::move(values)) {}
    virtual ~tFrontRules() = default;
    tFrontRules(const tFrontRules&) = delete;
    tFrontRules& operator=(const tFrontRules&) = delete;

    const tFrontValues fValues;

    // A computer team's ships, on the side with authority.
    virtual void mCreateTeamShips(tFrontTeam& team) = 0;
    // The framework's start of a front team has run.
    virtual void mOnTeamStart(tFrontTeam& team) = 0;
    // A human team's flagship from the host's record.
    virtual void mOnFlagship(tFrontTeam& team, tShipInfo& flagship) = 0;
    // A team's victory condition, made, kept as the team's and registered.
    virtual void mCreateVictory(tTeamInfo& team) = 0;
    // The timers a team state asks for on entry, and a timer of a team state (after the draw, for
    // the classes that draw).
    virtual void mOnTeamStateEnter(tFrontTeamState& state) = 0;
    virtual void mOnTeamTimer(tFrontTeamState& state, std::int32_t timerID) = 0;
    // The map team's objects, on the side with authority.
    virtual void mCreateMapObjects(tMapTeam& team) = 0;
};

// The planet assault's values: the defaults with its ship plans and waves.
tFrontValues PlanetAssaultValues();

// ---- The steps the front missions share ------------------------------------------------------------

// The reference value of a budget: the team's total ship value, cut to 3/4 when the host answers 0
// to the game-request query; 0 for a team that does not exist.
std::int32_t BudgetValue(std::int32_t team);
// value x numerator / denominator in 32-bit integers, multiplication first (0 for a zero
// denominator).
std::int32_t BudgetShare(std::int32_t value, std::int32_t numerator, std::int32_t denominator);

// The requests of a team's plan: its class's fShips.fRequests.
const std::vector<tFrontShipRequest>& PlanRequests(const tFrontValues& values, const tFrontTeam& team);
// The team's generated ships: a computer team's (or a human one's, with fWhenHuman) are `requests`
// at its class's plan; a human team's are its class's fHumanShips when those have requests.
void RequestPlan(const tFrontValues& values, const tWorldConditions& world, tFrontTeam& team,
                 const std::vector<tFrontShipRequest>& requests);
// The same with the requests of the team's plan.
void RequestPlan(const tFrontValues& values, const tWorldConditions& world, tFrontTeam& team);
// The mercenary ship, requested for a team of its class and race.
void RequestMercenary(const tFrontValues& values, tFrontTeam& team);
// The mercenary's loss seen by the state of its class: its return timer, the cue and the notice.
void OnMercenaryLost(const tFrontValues& values, tFrontTeamState& state, const tShipInfo* ship);

// Shows a text to every notice team (or to the given teams).
void ShowNotice(const tFrontValues& values, std::int32_t text);
void ShowNotice(std::int32_t text, const std::vector<std::int32_t>& teams);
// The teams that see the mercenary's loss and return.
const std::vector<std::int32_t>& MercenaryNoticeTeams(const tFrontValues& values);
// The intro of a team state: the human team's flagship charged, its race's opening log shown.
void RunIntro(const tFrontValues& values, tWorldConditions& world, tFrontTeamState& state);

// The base team's installation, satellites and docks, on the side with authority.
void CreateBaseShips(const tFrontValues& values, tBaseTeam& team);
// The team index of the objective's team (-1 when it has none).
std::int32_t ObjectiveTeam(const tFrontValues& values);
// The objective's counter, kept by its team; null when that team does not exist.
std::int32_t* ObjectiveCount(const tFrontValues& values);
// Whether a ship belongs to the objective: the objective team's ship of its custom id.
bool IsInstallation(const tFrontValues& values, const tShipInfo& ship);
// Whether a team's level falls to 3 once the objective is lost (the side that holds it).
bool LosesWithInstallation(const tFrontValues& values, std::int32_t team);
// A ship destroyed or captured: the objective's loss announced to teams 0 to 5 when the state of
// `role` (-1 the base team's) is the announcing one.
void AnnounceLoss(const tFrontValues& values, std::int32_t role, const tShipInfo* ship, bool destroyed);

// The named changes the missions whose defenders hold the objective (Front02, Front03, Front06)
// share: the sides' roles exchanged; the flagships of the defend side at slots 0, 1, 2 (the lead
// ship with `leadFlagshipID`, the stores rule's id of defend and base ships) and of the attack side
// at 18, 17, 18, all of id 100; the waves become support waves (still the planet assault's ships
// unless the mission sets its own) run by tDefendTeam's state with timers 4 and 5 every 600 s and
// more, budgets from team 1's value, notices 32 and 33, after the call for support (timers 2 and 3
// at 20 s and 22 s, texts 30 and 31).
void HoldObjectiveWithDefenders(tFrontValues& values, std::int32_t leadFlagshipID);
// The four docks of a dockyard or a homeworld: at slots 13 and 15, twice each, with `flags`; the
// second pair in formation groups 3 and 4.
std::vector<tFrontDock> FourDocks(std::int32_t flags);
// The base team of the fifteen-map missions (Front06, Front07): four satellites at slots 9 to 12 of
// its own race, no installation, no docks and no victory condition.
tFrontBase SatelliteBase();
