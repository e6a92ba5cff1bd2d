// What every story mission is described by, on whichever story template it is built: the spec
// record's form, the team specs, the relation matrix, the map letters, the hail menus its ships
// offer the player and the result record that names the next mission of the campaign.
#pragma once

#include "Codes/Codes.h"

#include <cstdint>

class tVictoryCondition;
struct tTeamResult;

namespace nStory {

constexpr std::int32_t kMaxTeams = 6;
// The title of every team but the player team.
constexpr const char* kMysteryTitle = "Mystery?";
constexpr std::int32_t kNoText = -1;

// How a ship was lost to its team; the victory states' handlers switch on it.
enum eLossKind : std::int32_t { kLossDestroyed, kLossCaptured, kLossDisengaged, kLossKinds };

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

// The mission class's description: spec form, the story form's location spec (1, mask, last) and
// closing code, the team rows with their fTeamCount x fTeamCount relation codes (row i for team i),
// and the map letters.
struct tMissionForm {
    eSpecForm fForm;
    std::uint32_t fLocationMask;
    std::uint32_t fLocationLast;
    std::int32_t fSpecCode;
    const tTeamRow* fTeams;
    std::int32_t fTeamCount;
    // None: the mission sets no relations at the start, or no letter values.
    const char* const* fRelations = nullptr;
    const tMapLetter* fLetters = nullptr;
    std::int32_t fLetterCount = 0;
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
    eTextMode fMode;
};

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

// The award bits of the result record for a level and a bonus.
std::int32_t mAwardBits(const tResultRecord& record, std::int32_t level, std::int32_t bonus);

// A story mission's result record: the level the report set (-1 for a team that left, which earns
// no award), that level's value, the bonus, the reward, the next mission and the awards of `record`.
void mFillStoryResult(tTeamResult& result, tVictoryCondition& victory, std::int32_t level,
                      const tResultRecord& record);

}  // namespace nStory
