// The tables a story or bonus mission gives the template: its team specs, relation matrix, map
// letters, ship-slot table of the victory state and the values of its player team. Each
// deliverable defines one tStoryTables, kStoryTables, in its data folder.
#pragma once

#include <cstdint>

class tVictoryCondition;
struct tTeamResult;

namespace nStory {

constexpr std::int32_t kMaxTeams = 6;
// Ship slots are the custom ids 0 to 24; a ship outside them takes part in no rule.
constexpr std::int32_t kFirstSlot = 0;
constexpr std::int32_t kLastSlot = 24;
// The title of every team but the player team.
constexpr const char* kMysteryTitle = "Mystery?";

// The forms of the spec record: a story mission of the chain, a bonus mission titled by its title
// and briefing texts, or a bonus mission named by its name text and the empty text after it.
enum class eSpecForm : std::int32_t { kStory, kBonus, kBonusByName };

// One team spec, in team order. The title is a text of the table, or -1 for kMysteryTitle.
struct tTeamRow {
    const char* fName;
    std::int32_t fCount;
    float fSecondWeight;
    std::int32_t fRaceMask;
    std::int32_t fFlags;
    std::int32_t fTitleText;
    float fFirstWeight = 1.0f;
};

// A map letter and its catalogue value.
struct tMapLetter {
    char fLetter;
    std::int32_t fValue;
};

// How a ship was lost to its team; the victory state's handlers switch on it.
enum eLossKind : std::int32_t { kLossDestroyed, kLossCaptured, kLossDisengaged, kLossKinds };

// The group of the player ships in the slot table; missions number their target groups from 1.
constexpr std::int32_t kPlayerShipGroup = 0;
constexpr std::int32_t kNoText = -1;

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

// The result record of a story mission; a bonus mission writes none.
struct tResultRecord {
    bool fWritten;
    std::int32_t fReward;
    const char* fNextMission;
    // The award bits go to a level at most fAwardLevel, and, with fAwardNeedsBonus, only with a
    // bonus above 0; otherwise the award is 0.
    std::int32_t fAwardBits;
    std::int32_t fAwardLevel;
    bool fAwardNeedsBonus;
    std::int32_t fFurtherValue;
};

// One entry of a ship's hail menu on the player team's menu: offered at fLevel with the label text
// fLabel (also the option code); choosing it shows fReply (or, with fLastReply, one of the texts
// fReply to fLastReply) with fMode and moves the ship's menu to fNextLevel (-1: stays).
struct tHailRow {
    std::int32_t fLevel;
    std::int32_t fNextLevel;
    std::int32_t fLabel;
    std::int32_t fReply;
    std::int32_t fLastReply;
    std::int32_t fMode;
};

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

// The row of the slot table that covers a slot, or none.
const tSlotRow* mFindSlotRow(const tStoryTables& tables, std::int32_t slot);

// The ship role of that number; a role without remark or hail outside the table.
const tShipRole& mShipRole(const tStoryTables& tables, std::int32_t role);

// The award bits of the result record for a level and a bonus.
std::int32_t mAwardBits(const tResultRecord& record, std::int32_t level, std::int32_t bonus);

// A story mission's result record: the level the report set (-1 for a team that left), that
// level's value, the bonus, the reward, the next mission and the awards of `record`.
void mFillStoryResult(tTeamResult& result, tVictoryCondition& victory, std::int32_t level,
                      const tResultRecord& record);

}  // namespace nStory

// The deliverable's own tables, defined in its data folder.
extern const nStory::tStoryTables kStoryTables;
