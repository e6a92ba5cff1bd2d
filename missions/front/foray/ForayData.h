// tForayData: everything in which one foray patrol differs from another: its description tables
// (spec values, team specs, catalogue letters, relations), the strengths of its teams, the pirate
// ship's chance and budget, and the flags of the ships its first attack team takes from the
// host's records. A mission hands its data to its tForayMission.
#pragma once

#include "FrontLayout.h"
#include "TableMission.h"

#include "Ship/ShipRequest.h"

#include <cstdint>
#include <vector>

// The relative strength window of a team: hull classes 3 to 12 at these factors of its value.
struct tForayStrength {
    float fLow;
    float fHigh;
};

struct tForayData {
    static constexpr std::int32_t kLevels = 5;
    static constexpr std::int32_t kDifficulties = 3;
    static constexpr std::int32_t kRelativeTeams = 5;  // teams 1 to 5

    tFrontMissionData fMission = {};
    tForayStrength fStrengths[kRelativeTeams] = {};  // teams 1 to 5; team 0 gets fixed windows
    // The pirate ship comes when Random(1, 100) is above fPirateRoll; its budget is this share of
    // team 0's total value at difficulty 0, 1 and 2 (none at any other).
    std::int32_t fPirateRoll = 100;
    double fPirateShares[kDifficulties] = {};
    // The request flags of a ship tAttackTeam takes from the host's record (the other teams': a
    // fleet's flagship).
    std::int32_t fAttackTeamFlags = kShipFlagsFlagship;
};

// The texts the template shows by index: the opening logs of races 0 to 7 from kOpeningLog, the
// debrief words of levels 0 to 4 from kAttackDebrief and kDefendDebrief.
namespace nForayText {
constexpr std::int32_t kName = 0;
constexpr std::int32_t kTitle = 1;
constexpr std::int32_t kBriefing = 2;
constexpr std::int32_t kOpeningLog = 3;
constexpr std::int32_t kOpeningRaces = 8;
constexpr std::int32_t kWipedOut = 11;
constexpr std::int32_t kAttackDebrief = 12;
constexpr std::int32_t kDefendDebrief = 17;
constexpr std::int32_t kForfeit = 22;
constexpr std::int32_t kTeamTitle = 23;
constexpr std::int32_t kScan = 24;
constexpr std::int32_t kDisengaged = 26;
constexpr std::int32_t kCount = 27;
}  // namespace nForayText

// What a foray patrol's description differs in: its spec code (byte 212) and location spec, a race
// mask for each team spec in index order (six teams, or seven with the pirate team at 6) and the
// catalogue letters.
struct tForayDescription {
    std::int32_t fSpecCode = 0;
    std::uint32_t fLocationSpec[3] = {0, 1, 63};
    std::vector<std::int32_t> fMasks = {};
    std::vector<std::pair<char, std::int32_t>> fCatalogue = {};
};

// A foray patrol's description: texts 0 and 1 as name and title, text 2 as the briefing of teams
// 0 to 5, the spec's range 0 to 60, number 3 and flags 288, the team specs with their race masks,
// the catalogue letters and the relations among the teams.
tFrontMissionData ForayMissionData(const tForayDescription& description);
// The foray patrol's team specs in index order, with each team's race mask: the three defend and
// three attack teams, and with the pirates the pirate team at 6.
std::vector<tFrontTeamSpec> ForayTeamSpecs(const std::vector<std::int32_t>& masks);
// The relation matrix among `teams` team specs (6, or 7 with the pirates), row by row: allies on
// one side, war between the sides and with the pirates.
std::vector<const char*> ForayRelations(std::int32_t teams);

// A foray patrol's data: each patrol defines it once, for its mission and its data test.
extern const tForayData kForayData;
