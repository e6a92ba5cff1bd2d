// The stargate assault's text table: 50 texts, shown by the stargate rules' teams, ships and
// victory states by index; and the names of its eight maps.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "ShipyardTexts.h"

#include <cstdint>

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Vortex01",
    // 1, 2: the attack and defend titles
    "Stargate Assault",
    "Stargate Assault",
    // 3: short order (the record's second text)
    "Neutralize the enemy base to eliminate the stargate.\n\nDismissed.\n\n",
    // 4: attackers' briefing
    "[PLAYER_RANK] [PLAYER_NAME],\n"
    "You are to enter enemy territory in sector [SYSTEM_NAME], where a [TEAM4_RACE] starbase\n"
    "guards a stargate. The gate draws its power from the base: neutralize the starbase and\n"
    "the stargate is eliminated with it.\n",
    // 5: defenders' briefing
    "[PLAYER_RANK] [PLAYER_NAME],\n"
    "An enemy force is entering sector [SYSTEM_NAME] to strike at our starbase. The base keeps\n"
    "the stargate open: defend the starbase and you defend the stargate.\n",
    // 6: attackers' opening log, a race without its own
    "[PLAYER_NAME]: [PLAYER_RANK]'s log, [STARDATE]\n"
    "The [TEAM4_RACE] base near the stargate is in sight.\n",
    // 7..14: attackers' opening logs of races 0 to 7
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Velmari command orders the [TEAM4_RACE] base taken down. Its stargate goes with it.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Trevask intelligence places the [TEAM4_RACE] base beside the gate. The Trevask strike now.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "For the Sorelian Empire! The [TEAM4_RACE_PLURAL] shall lose their gate today.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Pardan hunt the base of the [TEAM4_RACE_PLURAL]; the stargate is the prize.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Ketrel command has authorised a strike on the [TEAM4_RACE] base that holds the gate.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Thessk close on the [TEAM4_RACE] base. The gate will close with it.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "QSV command pays for one thing: the [TEAM4_RACE] base gone and its gate dark.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Vuldrans will not suffer the [TEAM4_RACE_PLURAL] a gate of their own.\n",
    // 15: defenders' opening log, a race without its own
    "[PLAYER_NAME]: [PLAYER_RANK]'s log, [STARDATE]\n"
    "Enemy ships are closing on the base. We hold it, and the stargate with it.\n",
    // 16..23: defenders' opening logs of races 0 to 7
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Velmari command has entrusted this base and its gate to us. The [TEAM1_RACE_PLURAL] will not pass.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Our orders are plain: the base stands and the Trevask keep the gate.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Sorelian Empire's gate will not fall to the [TEAM1_RACE_PLURAL].\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Pardan hands built this base. Let the [TEAM1_RACE_PLURAL] come and learn what guards it.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Ketrel command asks us to hold the base until relief comes through the gate.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Thessk guard their gate. The [TEAM1_RACE_PLURAL] will be unmade.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "QSV command is paid to keep this gate open. We keep the base standing.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Vuldrans hold this gate, and the [TEAM1_RACE_PLURAL] will break on its base.\n",
    // 24..27: the debriefs
    "Job well done. The enemy base has been destroyed, the stargate has now collapsed.\n\nVortex01",
    "Unfortunately, you were unsuccessful in your attempt to destroy the base, the stargate is lost.\n\nVortex01",
    "Congratulations. You successfully defended the base - we retain control of the stargate.\n\nVortex01",
    "Unfortunately, the enemy got the best of the base, the stargate is lost.\nVortex01",
    // 28: a team with no active ship left
    " ",
    // 29..33: the shipyard missions' level words
    SHIPYARD_LEVEL_WORDS,
    // 34: the debrief of a team that left
    "Mission ended\n\n",
    // 35..46: the shipyard missions' officer labels and ship announcements
    SHIPYARD_TEXTS_35_TO_46,
    // 47..49: the starbase lost
    "Starbase destroyed.\n\n",
    "Starbase captured.\n\n",
    "Starbase disengaged.\n\n",
};
extern const std::int32_t kMissionTextCount = sizeof kMissionTexts / sizeof kMissionTexts[0];
static_assert(sizeof kMissionTexts / sizeof kMissionTexts[0] == 50, "the stargate assault has 50 texts");

extern const char* const kMapVariantNames[] = {
    "Open Space", "Asteroids", "Sun", "Blackhole", "Blackhole planet", "Nebula", "Nebula planet", "Moon",
};
extern const std::int32_t kMapVariantCount = sizeof kMapVariantNames / sizeof kMapVariantNames[0];

MISSION_DATA_END
