// The values in which the twelve patrol deliverables Picket01_XR to Picket12_XR differ. A
// deliverable's build selects its own row with PICKET_VARIANT (1 to 12).
#pragma once

#include <cstdint>

namespace nPicketVariant {

// Where the patrol runs; it shapes the briefing and opening texts.
enum ePatrolSetting { kNeutralSpace, kEnemySpace, kHomeSpace };

// Which teams a player may take.
enum ePlayableTeams {
  kTwoTeamsFirstForm,   // teams 0 and 3, the enemy team's extra value 0.0
  kTwoTeamsSecondForm,  // teams 0 and 3, the enemy team's extra value 1.0
  kFourTeams,           // teams 0, 1, 3 and 4
  kSixTeams             // all six
};

struct tVariant {
  const char* fName;            // mission name, text 0
  ePatrolSetting fSetting;
  ePlayableTeams fPlayable;
  const char* fTeam0Title;      // `fTitleText` of team 0's spec
  std::int32_t fMetaMask2;      // second mask of the spec's location spec
  std::int32_t fSpecCode;
  std::int32_t fPrestige[2];    // value of result levels 0 and 1, every team
  std::int32_t fTeam2Prestige[2];  // the same for team 2
  std::int32_t fBriefingText;   // text copied into the spec's `fBriefing`
  bool fExtraLineBreak;         // texts 1 to 53 end with one more line break (see the text table)
};

inline constexpr tVariant kVariants[12] = {
  {"Picket01", kNeutralSpace, kTwoTeamsFirstForm, "Player vs Player", 5, 96, {500, 300}, {500, 300}, 1, false},
  {"Picket02", kEnemySpace, kFourTeams, "Standard Patrol", 2, 97, {600, 400}, {600, 400}, 1, false},
  {"Picket03", kNeutralSpace, kFourTeams, "Standard Patrol", 2048, 96, {600, 400}, {600, 400}, 1, false},
  {"Picket04", kEnemySpace, kTwoTeamsSecondForm, "Standard Patrol", 2, 97, {500, 300}, {500, 300}, 1, false},
  {"Picket05", kNeutralSpace, kTwoTeamsSecondForm, "Standard Patrol", 5, 96, {500, 300}, {500, 300}, 1, false},
  {"Picket06", kEnemySpace, kSixTeams, "Standard Patrol", 2, 97, {700, 500}, {700, 500}, 1, false},
  {"Picket07", kHomeSpace, kTwoTeamsSecondForm, "Standard Patrol", 5, 96, {500, 300}, {500, 300}, 53, true},
  {"Picket08", kHomeSpace, kSixTeams, "Standard Patrol", 5, 96, {600, 400}, {700, 500}, 1, false},
  {"Picket09", kHomeSpace, kFourTeams, "Standard Patrol", 5, 96, {600, 400}, {700, 500}, 1, false},
  {"Picket10", kHomeSpace, kTwoTeamsFirstForm, "Player vs Player", 5, 96, {500, 300}, {500, 300}, 53, true},
  {"Picket11", kNeutralSpace, kSixTeams, "Standard Patrol", 2048, 96, {700, 500}, {700, 500}, 1, false},
  {"Picket12", kEnemySpace, kTwoTeamsFirstForm, "Player vs Player", 2, 97, {500, 300}, {500, 300}, 1, false},
};

// Team-spec values that depend on the playable teams, per team 0 to 5.
struct tTeamSpecValues {
  std::int32_t fPlayable;
  std::int32_t fTeamCountValue;
  float fTeamExtraValue;
};

inline constexpr tTeamSpecValues kTeamSpecValues[4][6] = {
  // kTwoTeamsFirstForm
  {{1, 2, 0.0f}, {0, 1, 0.0f}, {0, 1, 0.0f}, {1, 3, 0.0f}, {0, 1, 0.0f}, {0, 1, 0.0f}},
  // kTwoTeamsSecondForm
  {{1, 2, 0.0f}, {0, 1, 0.0f}, {0, 1, 0.0f}, {1, 3, 1.0f}, {0, 1, 0.0f}, {0, 1, 0.0f}},
  // kFourTeams
  {{1, 2, 0.0f}, {1, 1, 1.0f}, {0, 1, 0.0f}, {1, 3, 1.0f}, {1, 1, 1.0f}, {0, 1, 0.0f}},
  // kSixTeams
  {{1, 2, 0.0f}, {1, 1, 1.0f}, {1, 1, 1.0f}, {1, 3, 1.0f}, {1, 1, 1.0f}, {1, 1, 1.0f}},
};

// Catalogue value of a playable team's start letter 'G' + team; other letters keep the default 0.
inline constexpr std::int32_t kStartLetterValue[6] = {16, 15, 15, 14, 14, 14};

// Several playable teams on each side (four or six) rather than one.
constexpr bool mHasManyPlayableTeams(const tVariant& variant) {
  return variant.fPlayable == kFourTeams || variant.fPlayable == kSixTeams;
}

#ifdef PICKET_VARIANT
static_assert(PICKET_VARIANT >= 1 && PICKET_VARIANT <= 12, "PICKET_VARIANT must be 1 to 12");
// The deliverable this build makes.
inline constexpr const tVariant& kThisVariant = kVariants[PICKET_VARIANT - 1];
#endif

}  // namespace nPicketVariant
