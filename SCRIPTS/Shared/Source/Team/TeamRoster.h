// tTeamRoster: the mission's 20 team slots, the set-up copies, ship lookup across teams, the host's
// random source, texts for human players, relations from two-letter codes and the final report.
#pragma once

#include "Codes/Codes.h"

#include <cstdint>
#include <typeinfo>

class tScript;
class tShipInfo;
class tTeamInfo;

class tTeamRoster {
public:
    static constexpr std::int32_t kSlots = 20;

    explicit tTeamRoster(tScript* mission);
    // The mission whose roster this is: a template's teams, ships and states reach the rules their
    // deliverable handed the mission object through it.
    tScript* mGetMission() const { return fMission; }
    // Deletes the teams still in their slots (and their victory conditions).
    ~tTeamRoster();
    tTeamRoster(const tTeamRoster&) = delete;
    tTeamRoster& operator=(const tTeamRoster&) = delete;

    // Creates the team of that class in slot index (outside 0..19 nothing is created), initialises
    // it and posts kEvTeamCreated. A class that is no team leaves the slot empty.
    tTeamInfo* mCreateTeam(std::int32_t index, std::int32_t side, std::int32_t race, bool human,
                           const std::type_info* type);
    tTeamInfo* mGetTeam(std::int32_t index) const
    {
        return index >= 0 && index < kSlots ? fTeams[index] : nullptr;
    }
    // Deletes every team, slot 19 first. The teams' victory conditions go first, while the teams
    // they rate still exist: a condition never outlives the mission it belongs to.
    void mDeleteTeams();
    // The one way a team goes (its slot refilled, the mission's end): its victory condition unless
    // another team has it, then its ships while the team is whole, then the team itself, each ended
    // through tActor::mDeleteActor. The slot is empty afterwards; nothing for an empty slot.
    void mDeleteTeam(std::int32_t index);
    // Deletes the team's victory condition once no other team uses it.
    void mReleaseVictory(tTeamInfo* team);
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
    // Texts for a team's player: shown only when the slot holds a human-controlled team. The ship,
    // when given, is named by its host identifier (else 0).
    void mShowText(std::int32_t team, std::int32_t textIndex, std::int32_t displayParameter,
                   const tShipInfo* ship) const;
    void mShowTextRaw(std::int32_t team, const char* text, std::int32_t displayParameter,
                      const tShipInfo* ship) const;
    // A human team's standing text (kCmdTeamText), set and cleared.
    void mSetTeamText(std::int32_t team, std::int32_t textIndex) const;
    void mSetTeamTextRaw(std::int32_t team, const char* text) const;
    void mClearTeamText(std::int32_t team) const;
    // Voice clips.
    void mPlayVoice(std::int32_t clip, std::int32_t flag) const;
    std::int32_t mIsVoicePlaying() const;
    // Highlights every ship of a team on the map (cells 1-based).
    void mSetHighlight(std::int32_t team, std::int32_t mode, std::int32_t column, std::int32_t row) const;

    // Relations. A code's first letter gives the relation number ('-' 1, 'A' 2, 'F' 3, 'N' 4,
    // 'H' 5, 'W' 6, 'P' 7), its second the stance number ('-' 0, 'I' 0, 'C' 1, 'X' 2, 'D' 3); any
    // other or a missing letter gives 0.
    static eRelation mRelationNumber(char letter);
    static eStance mStanceNumber(char letter);
    // Team a's view of team b, and both ways also b's of a when b exists; nothing when a or b
    // lies outside 0..19 or slot a is empty.
    void mSetRelation(std::int32_t teamA, std::int32_t teamB, eRelation relation, eStance stance,
                      float weight, eRelationWay way) const;
    // Team a's relation number toward team b; 0 for an index outside 0..19 or an empty slot.
    std::int32_t mGetRelation(std::int32_t teamA, std::int32_t teamB) const;
    // An n x n table of codes (row: the team whose view it is) for the teams of `indexes`: one
    // relation per ordered pair, the diagonal included, in row order. A null code counts as "".
    void mLoadRelations(const std::int32_t* indexes, const char* const* codes, std::int32_t n) const;

    // Relations by side: `codes` is an n x n table indexed by the teams' sides (row: the side of the
    // team whose view it is). Every ordered pair of existing teams with a side, a team with itself
    // included, gets the code of its two sides, one way, weight 1.0. A team whose side is -1, or
    // lies outside the table, is left out.
    void mLoadRelationsBySide(const char* const* codes, std::int32_t n) const;

    // Later host services. Cells are 1-based here and travel 0-based.
    std::int32_t mQueryGameInfo() const;   // a2 of the answer: the difficulty level
    std::int32_t mQueryGameInfo0() const;  // a0 of the same answer
    std::int32_t mQueryGameRequest40() const;
    void mSendCode20(std::int32_t value) const;
    void mSendVoice0(std::int32_t clip) const;
    // A free cell for the glyph's kind of map object; false (-1, -1) when the host has none.
    bool mFindFreeCell(char glyph, std::int32_t& column, std::int32_t& row) const;
    // The most cells a map has along a side.
    static constexpr std::int32_t kMaxMapCells = 1000;
    // Whether the host's 0-based answer names a cell: column and row each from -1 to
    // kMaxMapCells - 1, and not both negative (the host's "no cell"). An answer outside any map
    // counts as no cell, so that a cell read from the host stays far from the int32 limits once
    // made 1-based and moved by a mission's offsets.
    static bool mIsHostCell(std::int32_t column, std::int32_t row);
    void mPlaceMapObject(char glyph, std::int32_t column, std::int32_t row) const;
    // Flashes, or stops flashing, an element of the host's interface named by the mission.
    void mFlashElement(const char* elementName) const;
    void mStopFlashElement(const char* elementName) const;
    // Shows a text to team 0 with display parameter 4, human or not.
    void mShowCard(const char* text) const;

    // The final report of the teams the filter selects (-1: all) that have an end reason and a
    // victory condition: level, the mission's hooks, highlights off, and for a team not yet reported
    // the result message (human teams) and the final message; then kCmdAllReported once every human
    // team has an end reason.
    void mFinalReport(std::int32_t teamFilter, bool left, bool authority);
    // True once every human team has an end reason; the first time, kCmdAllReported goes out.
    bool mAllReported();

private:
    // One direction of a relation from a two-letter code (null counts as ""), weight 1.0.
    void mSetRelationCode(std::int32_t teamA, std::int32_t teamB, const char* code) const;

    tScript* fMission;
    std::int32_t fResults[kSlots] = {};
    tTeamInfo* fTeams[kSlots] = {};
    std::int32_t fRaces[kSlots];
    std::int32_t fSetupValue = 0;
    std::int32_t fChoice = 0;
    std::int32_t fSetupPair[2] = {};
    std::uint8_t fAllReported = 0;
};
