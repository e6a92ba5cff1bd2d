// The convoy raid's text table: 23 texts for the mission spec, the team specs, the start messages
// and the debriefs.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

// Holds the convoy raid's texts as one table of string pointers, where a text's position is its
// number. The macros paste the shared log heading and objective blocks into the briefings, as the
// compiler joins neighbouring string literals into one. The names in square brackets are plain
// characters here, and nothing in the table fills them in. The count is computed from the table,
// and a compile-time check holds it to the expected number.
#define CONVOY_LOG_HEADING "[PLAYER_RANK]'s Log Stardate [STARDATE] \n"
// Shared by briefings 7 and 9, so an edit changes both attacking teams' texts. The leading line
// break leaves a blank line after the signature. The general briefing, text 5, does not use this
// block and spells out its primary objective itself.
#define CONVOY_RAID_OBJECTIVES                   \
  "\n"                                           \
  "PRIMARY OBJECTIVE: Destroy the freighters\n"  \
  "SECONDARY OBJECTIVE: Destroy all escorts\n"   \
  "\n"                                           \
  "Version 1.0\n"
// Shared by briefings 8 and 10, the two escorting teams.
#define CONVOY_ESCORT_OBJECTIVES                                                     \
  "\n"                                                                               \
  "PRIMARY OBJECTIVE: Protect the freighters until they can warp out of the system\n" \
  "SECONDARY OBJECTIVE: Destroy all hostiles\n"                                      \
  "\n"                                                                               \
  "Version 1.0\n"

// A comma ends each text, and literals without one between them run together. Inserting a text
// shifts the numbers of all that follow: the outcome headers for levels 0 to 4 sit at 17 to 21, so
// level 3 is text 20.
MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Sortie03",
    // 1 to 4: titles of teams 0 to 3
    "Convoy Raid",
    "Convoy Escort",
    "Assist in Convoy Raid",
    "Assist in Convoy Escort",
    // 5: general briefing, the spec's second text
    CONVOY_LOG_HEADING
    "\tLong-range sensors have detected an enemy freighter convoy in the\n"
    "[SYSTEM_NAME] system, protected by [TEAM5_RACE_PLURAL] warships.\n"
    "\t[TEAM1_RACE] High Command has ordered us to intercept the convoy\n"
    "before it can warp out of the system.\n"
    "[PLAYER_NAME] Commanding.\n"
    "\n"
    "PRIMARY OBJECTIVE: Destroy the freighters\n",
    // 6: empty
    "",
    // 7: briefing of Attacker1
    CONVOY_LOG_HEADING
    "\tA [TEAM5_RACE] freighter convoy has been detected in the [SYSTEM_NAME]\n"
    "system, escorted by [TEAM2_RACE_PLURAL] warships.\n"
    "\t[TEAM1_RACE] High Command has ordered us to intercept the convoy and\n"
    "keep its cargo from reaching the front.\n"
    "[PLAYER_NAME] Commanding.\n"
    CONVOY_RAID_OBJECTIVES,
    // 8: briefing of Defender1
    CONVOY_LOG_HEADING
    "\tA [TEAM5_RACE] freighter convoy in the [SYSTEM_NAME] system has sent a\n"
    "distress signal: it is under attack by [TEAM1_RACE] forces.\n"
    "\t[TEAM2_RACE] High Command has ordered us to intercept the enemy\n"
    "vessels and see the convoy safely out of the system.\n"
    "[PLAYER_NAME] Commanding.\n"
    CONVOY_ESCORT_OBJECTIVES,
    // 9: briefing of Attacker2
    CONVOY_LOG_HEADING
    "\tA [TEAM1_RACE] starship has asked for our assistance in the\n"
    "[SYSTEM_NAME] system. It is closing on a freighter convoy escorted by\n"
    "[TEAM2_RACE_PLURAL] warships and cannot take them on alone.\n"
    "\tWe are to join the raid and stop the convoy.\n"
    "[PLAYER_NAME] Commanding.\n"
    CONVOY_RAID_OBJECTIVES,
    // 10: briefing of Defender2
    CONVOY_LOG_HEADING
    "\tA [TEAM2_RACE] starship escorting a [TEAM5_RACE] freighter convoy in\n"
    "the [SYSTEM_NAME] system has asked for our assistance: [TEAM1_RACE]\n"
    "forces are attacking the convoy.\n"
    "\tWe are to join the escort and see the freighters safely out of the system.\n"
    "[PLAYER_NAME] Commanding.\n"
    CONVOY_ESCORT_OBJECTIVES,
    // 11: start message of the attacking teams
    "Entering the [SYSTEM_NAME] system. The convoy has detected us and is speeding up to warp out!\n",
    // 12: start message of the defending warship teams
    "Enemy warships have warped in and are pursuing the convoy at full impulse!\n",
    // 13 to 16: debrief objective lines
    "PRIMARY OBJ.:   Complete",
    "PRIMARY OBJ.:   Failed",
    "SECONDARY OBJ.: Complete",
    "SECONDARY OBJ.: Failed",
    // 17 to 22: outcome headers, levels 0 to 4 and -1
    "Astounding Victory!\n",
    "Victory!\n",
    "Draw.\n",
    "Defeat!\n",
    "Devastating Defeat!\n",
    "Disconnect.\n",
};

// The division works only where the whole array is visible, so the count is made here and
// exported. The extern is needed because a const at this level is otherwise local to its source
// file.
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
// A forgotten comma would merge two texts and leave 22, which stops the build here. Swapped texts
// keep the count and are not noticed.
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 23, "the convoy raid has 23 texts");

MISSION_DATA_END
