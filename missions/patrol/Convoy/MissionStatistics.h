// tMissionStatistics: the convoy raid's statistics recorder and referee, one global object for
// the whole load (gMissionStatistics), begun afresh by each battle. It keeps a record per started
// ship, ends the battle when a side has no team left, rates both sides' objectives, scores the
// battle, sets the warship teams' end reasons and writes the statistics report of the load's last
// battle when the plug-in is unloaded.
#pragma once

#include "CampaignRecorder.h"
#include "ShipStatistics.h"

#include <cstdint>
#include <ostream>

class tShipInfo;
class tVictoryState;

// Every team slot 0..19 has its table entries: teams 0 and 2 attack, teams 1, 3, 4 and 5 defend,
// teams 6 to 19 have no side.
class tMissionStatistics final : public tCampaignRecorder<tShipStatistics, 20, 6, 2> {
public:
    static constexpr std::int32_t kFreighterTeam = 4;

    tMissionStatistics();
    // Writes the report file, then deletes every record, the last first.
    ~tMissionStatistics();

    // A new record for the ship (which may be none) at the end of the list.
    bool mAddShip(tShipInfo* ship);

    // A new battle begins: what the previous battle left (its records, counts, objectives and
    // scores) goes, so that this battle is refereed on its own.
    void mBeginBattle() override;

    std::int32_t mGetFreightersTotal() const { return fFreightersTotal; }
    std::int32_t mGetFreightersSurvived() const { return fFreightersSurvived; }

    // Code 64 marks internal damage; 8, 16 and 32 become the record's status. False without a
    // record.
    bool mRecordStatus(tShipInfo* ship, std::int32_t code) override;
    // The end check: true when it decided the battle (it decides again on every later run).
    bool mCheckSides() override;
    // A player left: the ships of the team are out of play with no loss reported, so the sides
    // are checked again once the battle has ships.
    void mOnTeamLeft();
    // Counts the records in play per start owner, but none of a team whose player left, and the
    // sides' teams with ships; true when a side has no team left.
    bool mCountSides();
    // The steps of a decided check: the objectives, the end damage (mRefreshDamage), the scores and
    // the end reasons.
    void mSetObjectives();
    // The bonus prestige and medal bits of every team; the victory states receive the bonuses
    // once per battle.
    void mScoreEnd();
    void mSetResults();

    void mWriteReport(std::ostream& out) const;
    void mWriteReportFile() const;

private:
    // The warship teams' victory states receive this battle's bonuses once.
    void mAddWarshipBonuses();

    std::int32_t fFreightersSurvived = 0;
    std::int32_t fFreightersTotal = 0;
    bool fBonusesAdded = false;  // this battle's bonuses went to the victory states
};

extern tMissionStatistics gMissionStatistics;
