// tFrontRules: everything in which one front mission differs from another, in one object the
// deliverable defines (FrontRules()): its team layout, the values of its six team classes (flagship
// start slot and id, budget team, intro, ship plan), its waves, mercenary and dialogue, its texts,
// its base team and its victory values, and hooks for the rules that are more than values. The
// defaults are the planet assault's (Front01); a mission sets other values in its rules'
// constructor and overrides a hook only where its rules differ.
#pragma once

#include "FrontLayout.h"

#include <cstdint>
#include <string>
#include <vector>

class tBaseTeam;
class tFrontTeam;
class tFrontTeamState;
class tMapTeam;
class tShipInfo;
class tTeamInfo;

// One generated ship: its budget fraction of the reference value, hull classes, custom id, flags.
// With fOneClass it is a ship of exactly hull class fLowHull of the team's own race; with
// fSecondEra it takes the world's second era value. It stands at the plan's start slot unless
// fSlotLow is a slot of its own: fixed when fSlotHigh equals it, else Random(fSlotLow, fSlotHigh)
// drawn just before the request.
struct tFrontShipRequest {
    static constexpr std::int32_t kPlanSlot = -1;

    std::int32_t fNumerator;
    std::int32_t fDenominator;
    std::int32_t fLowHull;
    std::int32_t fHighHull;
    std::int32_t fCustomID;
    std::int32_t fFlags;
    bool fOneClass = false;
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
    std::vector<tFrontShipRequest> fRequests;
    bool fNeedsLeadShips = false;
    bool fDrawSlot = true;
    bool fDrawBeforeBudget = false;
};

// The values of one of the six team classes.
struct tFrontTeamValues {
    std::int32_t fFlagshipSlot;  // the start slot of the flagship taken from a host record
    std::int32_t fFlagshipID;    // its custom id; the intro charges the ship of this id
    std::int32_t fBudgetTeam;    // the team whose total value the budgets are taken from
    std::int32_t fRecountIndex;  // authority granted recounts when the owner has this index
    float fIntroDelay;           // seconds from the state's entry to the intro (timer 0)
    bool fDrawAtTimers;          // every timer event first draws Random(0, 7)
    tFrontShipPlan fShips;
    tFrontShipPlan fHumanShips = {};  // a human team's own plan, when it has requests (else fShips decides)
};

// Task-force waves for the base team, run by the state of fRole.
struct tFrontWaves {
    bool fOn = true;
    eFrontRole fRole = kRoleAttack;
    std::int32_t fLaunchTimer = 2;
    std::int32_t fNoticeTimer = 3;
    float fPeriod = 900.0f;     // wave n comes n x fPeriod after wave n - 1
    float fNoticeDelay = 2.0f;  // the notice follows its wave by this
    std::int32_t fFirstShipID = 102;
    std::int32_t fBudgetTeam = 0;
    std::int32_t fSlotOffset = 4;              // start slot Random(0, 2) + fSlotOffset
    std::vector<tFrontShipRequest> fRequests;  // custom ids: the wave's next id + fCustomID
    std::int32_t fFirstNotice = 34;
    std::int32_t fLaterNotice = 35;
};

// The mercenary ship of the state of fRole, for a team of fRace: of the team's ship class, or of the
// framework's plain ship class (no state, no systems, not counted) with fPlainShip. Its loss and
// return are shown to fNoticeTeams (the rules' notice teams when empty).
struct tFrontMercenary {
    bool fOn = true;
    eFrontRole fRole = kRoleDefend;
    bool fPlainShip = false;
    std::vector<std::int32_t> fNoticeTeams;
    std::int32_t fRace = 3;
    const char* fModel = "W-CA2";
    std::int32_t fSlot = 16;
    std::int32_t fCustomID = 20;
    const char* fName = "Merc Drone Bmbrd";
    std::int32_t fFlags = 0x1001;
    std::int32_t fReturnTimer = 2;
    float fReturnDelay = 300.0f;
    std::int32_t fLostText = 36;
    std::int32_t fReturnText = 37;
};

// A line the state of a team class shows the notice teams after a delay.
struct tFrontDialogueLine {
    eFrontRole fRole;
    std::int32_t fTimer;
    float fDelay;
    std::int32_t fText;
};

// One dock of the base team: its start slot and flag word.
struct tFrontDock {
    std::int32_t fSlot;
    std::int32_t fFlags;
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
    std::int32_t fInstallationFlags = 0x1001;
    std::vector<std::int32_t> fSatelliteSlots = {8, 9, 10, 11, 12, 14};
    const char* fSatelliteName = "DefSat";
    std::int32_t fSatelliteFlags = 0x2000;
    std::vector<tFrontDock> fDocks = {{13, 0x1001}, {15, 0x1001}};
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

class tFrontRules {
public:
    static constexpr std::int32_t kLevels = 5;

    explicit tFrontRules(const tFrontLayout& layout = kFrontLayout);
    virtual ~tFrontRules() = default;
    tFrontRules(const tFrontRules&) = delete;
    tFrontRules& operator=(const tFrontRules&) = delete;

    const tFrontLayout& fLayout;
    tFrontTeamValues fTeams[kRoleCount];
    tFrontWaves fWaves;
    tFrontMercenary fMercenary;
    std::vector<tFrontDialogueLine> fDialogue;
    tFrontBase fBase;
    tFrontObjective fObjective;
    tFrontAnnouncement fAnnouncement;
    // The defend side holds the objective (the sides' roles exchanged): the recount ends the
    // defend side as loser when it is lost and as winner when no attack-side team has a ship, and
    // the defend side's levels fall to 3 with it.
    bool fDefendersHold = false;
    // The map team first tries for a planet on "T", "U" or "V" before its map object.
    bool fMapPlanet = false;

    // Texts: the teams that see the battle's notices and their display mode, the opening logs
    // (text fFirstOpeningLog + race for races 0..7), the debrief words by level.
    std::vector<std::int32_t> fNoticeTeams = {0, 1, 2, 3};
    std::int32_t fNoticeMode = 2;
    std::int32_t fAnnounceMode = 4;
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
    std::int32_t fLevelValues[kLevels] = {4000, 1000, 150, 0, -150};
    std::int32_t fCaptureBonus = 120;

    const tFrontTeamValues& mValues(eFrontRole role) const { return fTeams[role]; }

    // The flagship start slot and custom id of each class, in the order of eFrontRole.
    void mSetFlagships(const std::int32_t (&slotsAndIDs)[kRoleCount][2]);
    // The support waves of the missions whose defenders hold the objective: run by tDefendTeam's
    // state with timers 4 and 5 every 600 s and more, budgets from team 1's value, notices 32 and
    // 33, after the call for support (timers 2 and 3 at 20 s and 22 s, texts 30 and 31).
    void mUseSupportWaves(std::vector<tFrontShipRequest> requests, std::int32_t firstShipID);

    // The reference value of a budget: the team's total ship value, cut to 3/4 when the host
    // answers 0 to the game-request query; 0 for a team that does not exist.
    static std::int32_t mBudgetValue(std::int32_t team);
    // value x numerator / denominator in 32-bit integers, multiplication first (0 for a zero
    // denominator).
    static std::int32_t mBudgetShare(std::int32_t value, std::int32_t numerator, std::int32_t denominator);

    // Hooks with the planet assault's rules.
    //
    // A computer team's ships on the side with authority: the mercenary, then mRequestPlan.
    virtual void mCreateTeamShips(tFrontTeam& team);
    // The team's generated ships of its plan (mPlanRequests, or a human team's fHumanShips).
    virtual void mRequestPlan(tFrontTeam& team);
    // The framework's start of a front team has run.
    virtual void mOnTeamStart(tFrontTeam& team);
    // A human team's flagship from the host's record: the small-host-ship flag for a hull class
    // below 12, and the host-ship count of its side.
    virtual void mOnFlagship(tFrontTeam& team, tShipInfo& flagship);
    // A fighting team's victory condition: its tBaseVictory, kept and registered.
    virtual void mCreateVictory(tTeamInfo& team);
    // The requests of a team's plan; by default its class's fShips.fRequests.
    virtual const std::vector<tFrontShipRequest>& mPlanRequests(const tFrontTeam& team) const;
    // The mercenary ship, requested for a team of its class and race.
    void mRequestMercenary(tFrontTeam& team) const;
    // The timers a team state asks for on entry.
    virtual void mOnTeamStateEnter(tFrontTeamState& state);
    // A timer of a team state (after the draw, for the classes that draw).
    virtual void mOnTeamTimer(tFrontTeamState& state, std::int32_t timerID);
    // A ship destroyed or captured anywhere, as a team state sees it.
    virtual void mOnTeamShipLost(tFrontTeamState& state, tShipInfo* ship);
    // The base team's installation, satellites and docks, on the side with authority.
    virtual void mCreateBaseShips(tBaseTeam& team);
    // The map team's random map object (after its planet, with fMapPlanet), on the side with
    // authority.
    virtual void mCreateMapObjects(tMapTeam& team);
    // The map team's planet: one battle in four, a planet model on a free cell of "T", "U" or "V".
    void mPlaceMapPlanet(tMapTeam& team) const;
    // Whether a ship belongs to the objective: fObjective's team's ship of its custom id.
    virtual bool mIsInstallation(const tShipInfo& ship) const;
    // Whether a team's level falls to 3 once the objective is lost (the side that holds it).
    virtual bool mLosesWithInstallation(std::int32_t team) const;
    // The team index of the objective's team (-1 when it has none).
    std::int32_t mObjectiveTeam() const;
    // The objective's counter, kept by its team; null when that team does not exist.
    std::int32_t* mObjectiveCount() const;
    // A ship destroyed or captured: the objective's loss announced to teams 0 to 5 when the state
    // of `role` (-1 the base team's) is the announcing one.
    void mAnnounceLoss(std::int32_t role, const tShipInfo* ship, bool destroyed) const;

    // Shows a text to every notice team (or to the given teams).
    void mShowNotice(std::int32_t text) const;
    void mShowNotice(std::int32_t text, const std::vector<std::int32_t>& teams) const;
    // The teams that see the mercenary's loss and return.
    const std::vector<std::int32_t>& mMercenaryNoticeTeams() const
    {
        return fMercenary.fNoticeTeams.empty() ? fNoticeTeams : fMercenary.fNoticeTeams;
    }
    // The intro of a team state: the human team's flagship charged, its race's opening log shown.
    void mRunIntro(tFrontTeamState& state) const;
};

// The deliverable's rules; each front deliverable defines it once.
tFrontRules& FrontRules();
