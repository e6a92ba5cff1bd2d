// tBattle: one battle played on a loaded plug-in: the set-up from a scenario (or the default
// battle from the mission-spec record), then the virtual clock with the plug-in's timers, the
// scenario's timed events and answers and the random events, until every human team has its
// result or the time limit passes.
#pragma once

#include "RandomBattle.h"
#include "Scenario.h"
#include "Session.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nHost {

// The time limit of a battle whose scenario gives none.
constexpr double kDefaultTimeLimit = 3600.0;
// Timers delivered without the clock moving before the host calls it a loop and stops.
constexpr int kMaxTimersAtOneTime = 100000;

class tBattle {
public:
    enum class eOutcome {
        kEnded,      // every human team has its result (or, without human teams, all were reported)
        kTimeLimit,  // the limit passed, or nothing was left that could end the battle
        kFailed,     // the battle could not be set up (mError says why)
    };

    // The scenario must outlive the battle. The seed seeds the host's Random answers, the default
    // teams and the random events. `number` counts the battles of one load from 1; every battle
    // after the first begins with the session's mNewBattle (operation 0 rebuilds the mission), as
    // the game does between two battles without unloading the plug-in. The scenario's times and
    // limit count from the clock's time when the battle is set up.
    tBattle(tSession& session, const tScenario& scenario, std::uint32_t seed,
            std::optional<std::int32_t> mapRequest, std::int32_t number = 1);

    eOutcome mRun();
    const std::string& mError() const { return fError; }
    // Why the battle stopped ("every human team has its result", "time limit", ...).
    const std::string& mEndReason() const { return fEndReason; }

    // A team of the battle with what the plug-in reported for it.
    struct tTeamSummary {
        std::int32_t fTeam = 0;
        bool fHuman = false;
        tTeamOutcome fOutcome;
    };
    std::vector<tTeamSummary> mTeams() const;

    // One `result` entry per team of the battle, in index order, as the plug-in reported it.
    void mRecordResults();
    // One `warning` entry per scripted answer never used (in scenario order); returns how many.
    std::int32_t mRecordUnusedAnswers();

private:
    bool mSetUp();
    void mPlay();
    bool mEnded() const;
    void mAfterCall();
    void mApplyAction(const tScenarioAction& action);
    void mPlayRandomEvent();
    // What a human team's player does (`events random controls hails`): operates a control for
    // one of his ships in play, or chooses an option a hail menu offers his team.
    void mPlayPlayerAction();
    bool mPlayersAct() const { return fScenario.fRandomControls || fScenario.fRandomHails; }
    // The ship's host identifier, 0 when the reference names no ship the host has.
    std::int32_t mResolve(const tShipRef& ref) const;
    // Sends a host event: destroyed, disengaged and captured change the host's own view of the ship
    // first; a ship event goes out only while the ship is subscribed to it (raw events excepted).
    // `line` is the scenario line (0 for a random event).
    void mSendHostEvent(tShipSystemsInfo event, bool raw, int line, const std::string& what,
                        bool subscribed = false);
    void mSkipped(int line, const std::string& what, const std::string& reason);
    std::vector<tRandomShip> mShipsInPlay() const;
    // The human teams still without a result, whose players may leave in the random battle.
    std::vector<std::int32_t> mLeavers() const;

    tSession& fSession;
    const tScenario& fScenario;
    tScenario fDefault;       // teams and ships of `teams default`
    const tScenario* fSetup;  // where the teams and ships come from
    std::uint32_t fSeed;
    std::optional<std::int32_t> fMapRequest;
    std::int32_t fNumber;
    std::string fError;
    std::string fEndReason;
    std::vector<bool> fApplied;        // by position in the scenario's actions
    std::vector<std::int32_t> fTeams;  // indexes, ascending
    std::vector<std::int32_t> fHumans;
    std::map<std::string, std::int32_t> fLabels;  // label -> host identifier
    std::map<std::int32_t, float> fDamage;        // host identifier -> the damage answered
    std::optional<tRandomEvents> fRandom;
    double fLimit = kDefaultTimeLimit;
    double fStart = 0.0;      // the clock when the battle was set up: its times count from there
    std::string fStopReason;  // why a battle that did not end stopped
};

}  // namespace nHost
