// tMissionStatistics: the convoy raid's statistics recorder and referee, one global object for
// the whole load (gMissionStatistics). It keeps a record per started ship, ends the battle when a
// side has no team left, rates both sides' objectives, scores the battle, sets the warship teams'
// end reasons and writes the statistics report when the plug-in is unloaded.
#pragma once

#include "ShipStatistics.h"

#include <cstdint>
#include <ostream>

class tShipInfo;
class tVictoryState;

class tMissionStatistics {
public:
    static constexpr std::int32_t kTeams = 20;    // every team slot
    static constexpr std::int32_t kSides = 2;     // 0 attackers, 1 defenders
    static constexpr std::int32_t kFreighterTeam = 4;

    static constexpr bool mIsTeam(std::int32_t team) { return team >= 0 && team < kTeams; }
    static constexpr bool mIsSide(std::int32_t side) { return side >= 0 && side < kSides; }

    tMissionStatistics() = default;
    // Writes the report file, then deletes every record, the last first.
    ~tMissionStatistics();
    tMissionStatistics(const tMissionStatistics&) = delete;
    tMissionStatistics& operator=(const tMissionStatistics&) = delete;

    // A new record for the ship (which may be none) at the end of the list.
    bool mAddShip(tShipInfo* ship);
    // Appends a record made elsewhere; the recorder owns it from now on.
    void mAppend(tShipStatistics* record);
    tShipStatistics* mFindShip(const tShipInfo* ship) const;
    tShipStatistics* mGetFirstRecord() const { return fShips; }

    // A new mission object is about to start its battle: what the previous battle left (its
    // records, counts, objectives and scores) goes, so that this battle is refereed on its own.
    void mBeginBattle();
    // The mission object is going with its ships and states: no record keeps referring to a ship
    // of it, and no state of it is kept.
    void mOnMissionGone();

    void mSetAttacker1VictoryState(tVictoryState* state) { fAttacker1VictoryState = state; }
    void mSetAttacker2VictoryState(tVictoryState* state) { fAttacker2VictoryState = state; }
    void mSetDefender1VictoryState(tVictoryState* state) { fDefender1VictoryState = state; }
    void mSetDefender2VictoryState(tVictoryState* state) { fDefender2VictoryState = state; }
    void mSetFreighterVictoryState(tVictoryState* state) { fFreighterVictoryState = state; }
    void mSetQShipVictoryState(tVictoryState* state) { fQShipVictoryState = state; }

    // Side 0 or 1 (false for any other); the side of a team, -1 for none; the medal bits of a team.
    bool mIsPrimaryComplete(std::int32_t side) const;
    bool mIsSecondaryComplete(std::int32_t side) const;
    std::int32_t mGetTeamSide(std::int32_t team) const;
    std::int32_t mGetMedal(std::int32_t team) const;
    std::int32_t mGetBonusPrestige(std::int32_t team) const;
    std::int32_t mGetShipsRemaining(std::int32_t team) const;
    std::int32_t mGetTeamsLeft(std::int32_t side) const;
    std::int32_t mGetFreightersTotal() const { return fFreightersTotal; }
    std::int32_t mGetFreightersSurvived() const { return fFreightersSurvived; }

    // Code 64 marks internal damage; 8, 16 and 32 become the record's status. False without a
    // record.
    bool mRecordStatus(tShipInfo* ship, std::int32_t code);
    // The end check: true when it decided the battle (it decides again on every later run).
    bool mCheckSides();
    // Counts the records in play per start owner and the sides' teams with ships; true when a side
    // has no team left.
    bool mCountSides();
    void mSetObjectives();
    void mRefreshDamage();
    // The bonus prestige and medal bits of every team; the victory states receive the bonuses
    // once per battle.
    void mScoreEnd();
    void mSetResults();

    void mWriteReport(std::ostream& out) const;
    void mWriteReportFile() const;

private:
    void mAddBonuses();
    void mDeleteRecords();

    tShipStatistics* fShips = nullptr;
    tShipStatistics* fShipsTail = nullptr;
    std::int32_t fTeamSide[kTeams] = {0, 1, 0, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::int32_t fShipsRemaining[kTeams] = {};
    std::int32_t fTeamsLeft[kSides] = {};
    bool fPrimaryComplete[kSides] = {false, false};
    bool fSecondaryComplete[kSides] = {false, false};
    std::int32_t fBonusPrestige[kTeams] = {};
    std::int32_t fMedal[kTeams] = {};
    std::int32_t fFreightersSurvived = 0;
    std::int32_t fFreightersTotal = 0;
    tVictoryState* fAttacker1VictoryState = nullptr;
    tVictoryState* fAttacker2VictoryState = nullptr;
    tVictoryState* fDefender1VictoryState = nullptr;
    tVictoryState* fDefender2VictoryState = nullptr;
    tVictoryState* fFreighterVictoryState = nullptr;
    tVictoryState* fQShipVictoryState = nullptr;
    bool fBonusesAdded = false;   // this battle's bonuses went to the victory states
};

extern tMissionStatistics gMissionStatistics;
