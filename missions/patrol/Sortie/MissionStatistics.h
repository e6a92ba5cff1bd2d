// tMissionStatistics: the campaign-map patrol's statistics recorder, one global object for the
// whole load (gMissionStatistics), begun afresh by each battle. It keeps a record per started ship,
// decides the end of the battle, scores it, ends the teams, restrains the computer ships early on,
// and writes the statistics report of the load's last battle when the plug-in is unloaded.
#pragma once

#include "CampaignRecorder.h"
#include "ShipStatistics.h"

#include "Actor/Handle.h"

#include <cstdint>
#include <ostream>

class tShipInfo;
class tState;
class tTeamRoster;
class tVictoryState;
struct tMissionSetup;

// Team indexes 0 to 5 are the only teams of this mission: even ones attack, odd ones defend.
class tMissionStatistics final : public tCampaignRecorder<tShipStatistics, 6, 6, 2> {
public:
    static constexpr std::int32_t kResultTimer = 7;
    static constexpr float kResultDelay = 5.0f;
    static constexpr std::int32_t kAdjustTimer = 0;
    static constexpr float kAdjustDelay = 20.0f;
    static constexpr float kStartNoticeDelay = 3.0f;

    tMissionStatistics();
    // Writes the report file, then deletes every record.
    ~tMissionStatistics();

    // A new record for the ship at the end of the list (nothing for none).
    void mAddShip(tShipInfo* ship);

    // The campaign information of the set-up record, and the three game queries.
    void mRecordCampaignInfo(const tMissionSetup& setup);
    // The variant actually played (0-based), which the report prints as the terrain.
    void mSetTerrain(std::int32_t variant) { fTerrain = variant; }

    // A new battle begins: what the previous battle left (its records, counts, objectives, scores,
    // stage and team states, and whether Defender1 was human) goes, so that this battle is counted,
    // ended and reported on its own. The campaign information comes with each set-up.
    void mBeginBattle() override;

    // The base state of team 0..5, kept when it is entered; none for any other team.
    void mSetTeamState(std::int32_t team, tState* state);

    std::int32_t mGetStage() const { return fStage; }
    bool mIsDefender1Human() const { return fDefender1Human; }
    void mSetDefender1Human(bool human) { fDefender1Human = human; }

    // Status 8 captured, 16 disengaged, 32 destroyed, 64 internal damage; others are ignored.
    bool mRecordStatus(tShipInfo* ship, std::int32_t status) override;
    // Counts the ships and teams left; when at most one side has ships in play ends the battle
    // (objectives, scoring, the result timers) and returns true, once per battle.
    bool mCheckSides() override;
    void mSetObjectives();
    void mScoreEnd();
    // Ends every team by its victory state's level.
    void mSetResults();
    void mAdjustComputerShips();
    void mOnMissionStart();
    void mPlayStartVoice();

    // The seven stores queries of one ship: current and initial count per item.
    static void mQueryStores(tShipInfo& ship);

    // The whole report, and the report file in the current directory.
    void mWriteReport(std::ostream& out) const;
    void mWriteReportFile() const;

private:
    // Counts the records still in play per owner and the sides' teams with ships.
    void mCount();
    tState* mTeamStateOf(std::int32_t team) const;

    tHandle<tState> fTeamStates[kTeams];
    std::int32_t fDay = 0;
    std::int32_t fYear = 0;
    std::int32_t fCampaignYear = 0;
    std::int32_t fLocation = -1;
    std::int32_t fTerrain = 0;
    std::int32_t fSystem = 0;
    std::int32_t fPlayerRank = 0;
    std::int32_t fEra = 0;
    std::int32_t fDifficulty = 0;
    std::int32_t fStage = 1;
    bool fDefender1Human = false;
    bool fBattleEnded = false;  // this battle has been ended
};

extern tMissionStatistics gMissionStatistics;
