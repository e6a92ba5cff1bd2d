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
struct tFrontShipRequest {
    std::int32_t fNumerator;
    std::int32_t fDenominator;
    std::int32_t fLowHull;
    std::int32_t fHighHull;
    std::int32_t fCustomID;
    std::int32_t fFlags;
};

// The generated ships of a computer team (or of a human one when fWhenHuman), all at one start
// slot: Random(fSlotLow, fSlotHigh) + fSlotOffset, drawn once after the budget query.
struct tFrontShipPlan {
    bool fWhenHuman = false;
    std::int32_t fSlotLow = 0;
    std::int32_t fSlotHigh = 2;
    std::int32_t fSlotOffset = 0;
    std::vector<tFrontShipRequest> fRequests;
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

// The mercenary ship of the state of fRole, for a team of fRace.
struct tFrontMercenary {
    bool fOn = true;
    eFrontRole fRole = kRoleDefend;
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

// The base team's installation, satellites and docks.
struct tFrontBase {
    bool fCountsAsAttack = true;  // its constructor counts it with the attack side
    std::int32_t fRaceTeam = 1;   // the team whose race picks the models (the base team's own without it)
    std::int32_t fInstallationSlot = 3;
    std::int32_t fInstallationID = 100;
    std::int32_t fInstallationFlags = 0x1001;
    std::vector<std::int32_t> fSatelliteSlots = {8, 9, 10, 11, 12, 14};
    const char* fSatelliteName = "DefSat";
    std::int32_t fSatelliteFlags = 0x2000;
    std::vector<std::int32_t> fDockSlots = {13, 15};
    const char* fDockName = "FRD";
    std::int32_t fDockFlags = 0x1001;
    std::int32_t fDestroyedText = 27;
    std::int32_t fCapturedText = 28;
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

    // Ships: the flagship id of the stores rule, by ship class.
    std::int32_t fAttackShipFlagshipID = 101;
    std::int32_t fDefendShipFlagshipID = 100;
    std::int32_t fBaseShipFlagshipID = 100;

    // Victory: the five level values and the capture bonus.
    std::int32_t fLevelValues[kLevels] = {4000, 1000, 150, 0, -150};
    std::int32_t fCaptureBonus = 120;

    const tFrontTeamValues& mValues(eFrontRole role) const { return fTeams[role]; }

    // The reference value of a budget: the team's total ship value, cut to 3/4 when the host
    // answers 0 to the game-request query; 0 for a team that does not exist.
    static std::int32_t mBudgetValue(std::int32_t team);
    // value x numerator / denominator in 32-bit integers, multiplication first (0 for a zero
    // denominator).
    static std::int32_t mBudgetShare(std::int32_t value, std::int32_t numerator, std::int32_t denominator);

    // Hooks with the planet assault's rules.
    //
    // A computer team's generated ships (and the mercenary), on the side with authority.
    virtual void mCreateTeamShips(tFrontTeam& team);
    // The timers a team state asks for on entry.
    virtual void mOnTeamStateEnter(tFrontTeamState& state);
    // A timer of a team state (after the draw, for the classes that draw).
    virtual void mOnTeamTimer(tFrontTeamState& state, std::int32_t timerID);
    // A ship destroyed or captured anywhere, as a team state sees it.
    virtual void mOnTeamShipLost(tFrontTeamState& state, tShipInfo* ship);
    // The base team's installation, satellites and docks, on the side with authority.
    virtual void mCreateBaseShips(tBaseTeam& team);
    // The map team's random map object, on the side with authority.
    virtual void mCreateMapObjects(tMapTeam& team);
    // Whether a ship is the installation: the base team's ship of the installation id.
    virtual bool mIsInstallation(const tShipInfo& ship) const;
    // Whether a team's level falls to 3 once the installation is lost (the attack side here).
    virtual bool mLosesWithInstallation(std::int32_t team) const;

    // Shows a text to every notice team.
    void mShowNotice(std::int32_t text) const;
    // The intro of a team state: the human team's flagship charged, its race's opening log shown.
    void mRunIntro(tFrontTeamState& state) const;
};

// The deliverable's rules; each front deliverable defines it once.
tFrontRules& FrontRules();
