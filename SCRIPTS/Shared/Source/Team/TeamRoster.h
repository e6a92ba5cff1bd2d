// tTeamRoster: the mission's 20 team slots, the set-up copies, ship lookup across teams and the
// host's random source.
#pragma once

#include <cstdint>
#include <typeinfo>

class tScript;
class tShipInfo;
class tTeamInfo;

class tTeamRoster {
public:
    static constexpr std::int32_t kSlots = 20;

    explicit tTeamRoster(tScript* mission);
    // Deletes the teams still in their slots.
    ~tTeamRoster();
    tTeamRoster(const tTeamRoster&) = delete;
    tTeamRoster& operator=(const tTeamRoster&) = delete;

    // Creates the team of that class in slot index (outside 0..19 nothing is created), initialises
    // it and posts kEvTeamCreated. A class that is no team leaves the slot empty.
    tTeamInfo* mCreateTeam(std::int32_t index, std::int32_t side, std::int32_t race, bool human,
                           const std::type_info* type);
    tTeamInfo* mGetTeam(std::int32_t index) const;
    void mDeleteTeams();
    bool mAllTeamsConfirmed() const;
    bool mHasLeft(std::int32_t index) const;
    tShipInfo* mFindShipByHostID(std::int32_t hostID) const;
    std::int32_t mGetRace(std::int32_t index) const;

    void mSetResultEntry(std::int32_t index, std::int32_t endReason);
    std::int32_t mGetResultEntry(std::int32_t index) const;

    void mSetSetupValue(std::int32_t value) { fSetupValue = value; }
    void mSetChoice(std::int32_t choice) { fChoice = choice; }
    void mSetSetupPair(std::int32_t first, std::int32_t second)
    {
        fSetupPair[0] = first;
        fSetupPair[1] = second;
    }
    std::int32_t mGetSetupValue() const { return fSetupValue; }
    std::int32_t mGetChoice() const { return fChoice; }

    // The mission text of that index; "" for an empty entry or an index outside the table.
    static const char* mMissionText(std::int32_t index);

    // The host's random source: an integer from lower to upper.
    std::int32_t mRandom(std::int32_t lower, std::int32_t upper) const;
    // Team a's relation number toward team b; 0 for an index outside 0..19 or an empty slot.
    std::int32_t mGetRelation(std::int32_t teamA, std::int32_t teamB) const;

    // The final report of the teams the filter selects (-1: all). The report messages are built by
    // the report code of the roster; until a roster has it, no report goes out.
    void mFinalReport(std::int32_t teamFilter, bool left, bool authority);

private:
    tScript* fMission;
    std::int32_t fResults[kSlots] = {};
    tTeamInfo* fTeams[kSlots] = {};
    std::int32_t fRaces[kSlots];
    std::int32_t fSetupValue = 0;
    std::int32_t fChoice = 0;
    std::int32_t fSetupPair[2] = {};
    std::uint8_t fAllReported = 0;
};
