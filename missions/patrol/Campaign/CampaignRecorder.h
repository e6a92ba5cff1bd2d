// tCampaignRecorder<tRecord, kTableTeams, kMissionTeams, kSideCount>: what the statistics
// recorders of the campaign-map patrol and of the convoy raid keep alike: the list of ship records
// in the order the ships started, the side of each of kTableTeams team slots, the counts of the
// last end check, each of the kSideCount sides' objective flags, every team's bonus prestige and
// medal, and the victory states of the mission's kMissionTeams teams (handles: a state the host's
// refilling of a team slot deletes is simply gone). Each mission's tMissionStatistics derives from
// it, adds its own rules and report, and is the tCampaignReferee its teams, ships and states use.
// It is a record of one battle: each battle of a load begins it afresh (mBeginBattle, which the
// mission's recorder defines with mClearBattle and its own values).
#pragma once

#include "CampaignReferee.h"

#include "Actor/Handle.h"
#include "Script/BattleScope.h"
#include "Ship/ShipInfo.h"
#include "Victory/VictoryState.h"

#include <cstddef>
#include <cstdint>

template <class tRecord, std::int32_t kTableTeams, std::int32_t kMissionTeamCount, std::int32_t kSideCount>
class tCampaignRecorder : public tCampaignReferee, public tBattleRecord {
public:
    static constexpr std::int32_t kTeams = kTableTeams;               // team indexes with a table entry
    static constexpr std::int32_t kSides = kSideCount;                // 0 attackers, 1 defenders
    static constexpr std::int32_t kMissionTeams = kMissionTeamCount;  // the mission's teams 0..n-1

    static constexpr bool mIsTeam(std::int32_t team) { return team >= 0 && team < kTeams; }
    static constexpr bool mIsSide(std::int32_t side) { return side >= 0 && side < kSides; }

    tCampaignRecorder(const tCampaignRecorder&) = delete;
    tCampaignRecorder& operator=(const tCampaignRecorder&) = delete;

    // Appends a record made elsewhere (nothing for none); the recorder owns it from now on.
    void mAppend(tRecord* record)
    {
        if (!record) {
            return;
        }
        record->mSetPrevious(fShipsTail);
        if (fShipsTail) {
            fShipsTail->mSetNext(record);
        } else {
            fShips = record;
        }
        fShipsTail = record;
    }

    // The first record, from the head, that refers to the ship; none for none.
    tRecord* mFindShip(const tShipInfo* ship) const
    {
        if (!ship) {
            return nullptr;
        }
        for (tRecord* record = fShips; record; record = record->mGetNext()) {
            if (record->mGetShip() == ship) {
                return record;
            }
        }
        return nullptr;
    }

    tRecord* mGetFirstRecord() const { return fShips; }

    // A side of the table; false for any other side.
    bool mIsPrimaryComplete(std::int32_t side) const override
    {
        return mIsSide(side) && fPrimaryComplete[side];
    }
    bool mIsSecondaryComplete(std::int32_t side) const override
    {
        return mIsSide(side) && fSecondaryComplete[side];
    }
    // The side of a team; -1 for a team without one or outside the table.
    std::int32_t mGetTeamSide(std::int32_t team) const override
    {
        return mIsTeam(team) ? fTeamSide[team] : -1;
    }
    // The medal of a team; 0 outside the table.
    std::int32_t mGetMedal(std::int32_t team) const override { return mIsTeam(team) ? fMedal[team] : 0; }
    // The victory state of a team of the mission, kept when it is entered; none for any other team.
    void mSetVictoryState(std::int32_t team, tVictoryState* state) override
    {
        if (team >= 0 && team < kMissionTeams) {
            fVictoryStates[team] = state;
        }
    }
    std::int32_t mGetBonusPrestige(std::int32_t team) const
    {
        return mIsTeam(team) ? fBonusPrestige[team] : 0;
    }
    std::int32_t mGetShipsRemaining(std::int32_t team) const
    {
        return mIsTeam(team) ? fShipsRemaining[team] : 0;
    }
    std::int32_t mGetTeamsLeft(std::int32_t side) const { return mIsSide(side) ? fTeamsLeft[side] : 0; }

    // The end damage of every record that still has its ship, from the host; a destroyed ship's
    // record keeps its value.
    void mRefreshDamage()
    {
        for (tRecord* record = fShips; record; record = record->mGetNext()) {
            if (tShipInfo* ship = record->mGetShip()) {
                record->mSetEndDamage(ship->mQueryDamage());
            }
        }
    }

protected:
    explicit tCampaignRecorder(const std::int32_t (&teamSides)[kTableTeams])
    {
        for (std::int32_t team = 0; team < kTeams; ++team) {
            fTeamSide[team] = teamSides[team];
        }
    }
    // The mission's recorder writes its report first, then deletes the records.
    ~tCampaignRecorder() = default;

    // Deletes every record, the last first, and leaves the list empty.
    void mDeleteRecords()
    {
        while (fShipsTail) {
            tRecord* previous = fShipsTail->mGetPrevious();
            delete fShipsTail;
            fShipsTail = previous;
        }
        fShips = nullptr;
    }

    // What a battle leaves goes before the next one: its records, counts, objectives, bonuses,
    // medals and victory states.
    void mClearBattle()
    {
        mDeleteRecords();
        for (tHandle<tVictoryState>& state : fVictoryStates) {
            state.mReset();
        }
        for (std::int32_t side = 0; side < kSides; ++side) {
            fTeamsLeft[side] = 0;
            fPrimaryComplete[side] = fSecondaryComplete[side] = false;
        }
        for (std::int32_t team = 0; team < kTeams; ++team) {
            fShipsRemaining[team] = fBonusPrestige[team] = fMedal[team] = 0;
        }
    }

    // The end check's counts: the ships in play per team, each record counting for the team that
    // `teamOf` gives it (none when that is not a team of the table), then per side the teams with
    // ships in play (teams without a side count for none).
    template <class tTeamOf>
    void mCountShips(tTeamOf teamOf)
    {
        for (std::int32_t team = 0; team < kTeams; ++team) {
            fShipsRemaining[team] = 0;
        }
        for (std::int32_t side = 0; side < kSides; ++side) {
            fTeamsLeft[side] = 0;
        }
        for (const tRecord* record = fShips; record; record = record->mGetNext()) {
            const std::int32_t team = teamOf(*record);
            if (mIsTeam(team)) {
                ++fShipsRemaining[team];
            }
        }
        for (std::int32_t team = 0; team < kTeams; ++team) {
            if (fShipsRemaining[team] > 0 && mIsSide(fTeamSide[team])) {
                ++fTeamsLeft[fTeamSide[team]];
            }
        }
    }

    // The victory state of a team of the mission while it exists; none for any other team.
    tVictoryState* mVictoryStateOf(std::int32_t team) const
    {
        return team >= 0 && team < kMissionTeams ? fVictoryStates[team].mGet() : nullptr;
    }

    // Each known victory state of the teams, in the order given, receives its team's bonus.
    template <std::size_t N>
    void mAddBonuses(const std::int32_t (&teams)[N])
    {
        for (std::int32_t team : teams) {
            if (tVictoryState* state = mVictoryStateOf(team); state && mIsTeam(team)) {
                state->mAddBonus(fBonusPrestige[team]);
            }
        }
    }

    tRecord* fShips = nullptr;      // first record, in the order the ships started
    tRecord* fShipsTail = nullptr;  // last record
    std::int32_t fTeamSide[kTeams] = {};
    std::int32_t fShipsRemaining[kTeams] = {};
    std::int32_t fTeamsLeft[kSides] = {};
    bool fPrimaryComplete[kSides] = {};
    bool fSecondaryComplete[kSides] = {};
    std::int32_t fBonusPrestige[kTeams] = {};
    std::int32_t fMedal[kTeams] = {};
    tHandle<tVictoryState> fVictoryStates[kMissionTeams];
};
