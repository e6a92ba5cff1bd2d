// The tables a story or bonus mission gives the template: its team specs, relation matrix, map
// letters, ship-slot table of the victory state and the values of its player team (the types
// every story template shares are in StoryForm.h). Each deliverable defines one tStoryTables,
// kStoryTables, in its data folder, and hands it to its mission object (tStoryMission).
#pragma once

#include "StoryForm.h"

#include <cstdint>

namespace nStory {

// Ship slots are the custom ids 0 to 24; a ship outside them takes part in no rule.
constexpr std::int32_t kFirstSlot = 0;
constexpr std::int32_t kLastSlot = 24;

// The group of the player ships in the slot table; missions number their target groups from 1.
constexpr std::int32_t kPlayerShipGroup = 0;

// One row of the ship-slot table: the slots it covers, their group, and the report text each loss
// kind shows (kNoText: none).
struct tSlotRow {
    std::int32_t fFirstSlot;
    std::int32_t fLastSlot;
    std::int32_t fGroup;
    std::int32_t fReport[kLossKinds];
};

// Where the player team's ships come from: one per host ship record (without or with the record's
// ship name), or three named ships of design keys held in the text table.
enum class ePlayerShips : std::int32_t { kFromRecords, kFromRecordsWithName, kFromDesignTexts };

// What a ship role class shows the player: the science remark of a scan held for 0.75 s
// (kNoText: none), and the hail menu offered from fStartLevel (fHailCount 0: none).
struct tShipRole {
    std::int32_t fRemarkText;
    const tHailRow* fHail;
    std::int32_t fHailCount;
    std::int32_t fStartLevel;
};

struct tStoryTables {
    eSpecForm fForm;
    std::uint32_t fLocationMask;  // the story form's second mask
    const tTeamRow* fTeams;
    std::int32_t fTeamCount;
    const char* const* fRelations;  // fTeamCount x fTeamCount codes, row i for team i
    const tMapLetter* fLetters;
    std::int32_t fLetterCount;
    const tSlotRow* fSlots;
    std::int32_t fSlotRowCount;
    std::int32_t fLevelWordText;  // "Astounding Victory!\n"; "Disconnect.\n" follows the five words
    ePlayerShips fPlayerShips;
    std::int32_t fDesignTexts[3];  // with kFromDesignTexts; kNoText: no such ship
    tResultRecord fRecord;
    const tShipRole* fShipRoles;  // by the mission's own role numbers
    std::int32_t fShipRoleCount;
    // The victory handlers' first checks: team 0 must be a tPlayerTeam, not only exist; a target
    // ship's current owner team must exist.
    bool fTeam0MustBePlayerTeam;
    bool fTargetNeedsOwner;
    // The story form's location spec ends in this value.
    std::uint32_t fLocationLast = 63;
    // The events every player ship subscribes at the start (0: none).
    std::int32_t fPlayerShipEvents = 0;
};

// The mission class's form of these tables: the story form closes its spec record with code 1, the
// bonus forms with 0.
tMissionForm mMissionForm(const tStoryTables& tables);

// The row of the slot table that covers a slot, or none.
const tSlotRow* mFindSlotRow(const tStoryTables& tables, std::int32_t slot);

// The ship role of that number; a role without remark or hail outside the table.
const tShipRole& mShipRole(const tStoryTables& tables, std::int32_t role);

// Counts member `index` of a group of n (at most 32) once: its bit in `counted` is set and `count`
// grows by one. False when it was counted before or lies outside 0 to n - 1.
bool mCountOnce(std::int32_t& counted, std::int32_t& count, std::int32_t index, std::int32_t n);

}  // namespace nStory

// The deliverable's own tables, defined in its data folder; its mission class hands them to the
// template.
extern const nStory::tStoryTables kStoryTables;
