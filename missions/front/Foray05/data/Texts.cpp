// The shipyard assault's text table: 51 texts, shown by the shipyard template's teams, ships and
// victory states by index; and the names of its three maps.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "ShipyardTexts.h"

#include <cstdint>

// Supplies the mission's strings and map names as plain arrays that other code reads by index,
// along with their lengths. A text has no identity but its position, so inserting or removing one
// shifts the meaning of all that follow. Race logs rely on this: the attackers' log of race r is
// text 7 + r and the defenders' is 16 + r, so race 5, the Thessk, has 12 and 21, while 6 and 15
// serve a race without its own. The dock losses 47 to 49 must stay together in their order,
// because the rules add the kind of loss to a base index.
MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Foray05",
    // 1, 2: the side titles
    "Shipyard Assault",
    "Shipyard Defense",
    // 3: short order (the record's second text)
    "Destroy the enemy shipyard.\n\nDismissed.\n\n",
    // 4: attackers' briefing
    "[PLAYER_RANK] [PLAYER_NAME],\n"
    "Our scouts have found an enemy shipyard of three repair docks in sector\n"
    "[SYSTEM_NAME]. Every ship it repairs returns to the line against us.\n"
    "Take your force in, break through the defence and destroy all three docks.\n"
    "\n"
    "Legend:\n"
    "Your ship is shown green, the enemy defence red, and the [TEAM7_RACE]\n"
    "shipyard a gold icon.\n",
    // 5: defenders' briefing
    "[PLAYER_RANK] [PLAYER_NAME],\n"
    "An enemy assault group is closing on our shipyard in sector [SYSTEM_NAME].\n"
    "Its three repair docks keep this front supplied with ships. Hold them:\n"
    "while one dock stands, the shipyard stands.\n"
    "\n"
    "Legend:\n"
    "Your ship is shown green, the enemy assault team red, and the [TEAM7_RACE]\n"
    "shipyard a gold icon.\n",
    // 6: attackers' opening log, a race without its own
    "[PLAYER_NAME]: [PLAYER_RANK]'s log, [STARDATE]\n"
    "We are in range of the [TEAM4_RACE] shipyard. Its docks are our target.\n",
    // 7..14: attackers' opening logs of races 0 to 7
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "By order of Velmari command we strike at the [TEAM4_RACE] shipyard.\n"
    "Three docks; none of them is to survive the day.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Trevask command wants the [TEAM4_RACE] shipyard gone.\n"
    "The docks fall first, then whatever stands to defend them.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "For the Sorelian Empire! The [TEAM4_RACE_PLURAL] build their ships here.\n"
    "We shall leave them nothing to build with.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Pardan hunt the shipyard of the [TEAM4_RACE_PLURAL] today.\n"
    "Burn the docks and the hunt is won.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Ketrel command has authorised a strike on the [TEAM4_RACE] shipyard.\n"
    "Its repair docks are the objective; keep losses low.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Thessk move against the [TEAM4_RACE] shipyard.\n"
    "The docks will be unmade, one after another.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "QSV command has contracted us for the [TEAM4_RACE] shipyard.\n"
    "Payment on delivery: three docks destroyed.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Vuldrans will not suffer the [TEAM4_RACE_PLURAL] their shipyard.\n"
    "We strike at its docks now.\n",
    // 15: defenders' opening log, a race without its own
    "[PLAYER_NAME]: [PLAYER_RANK]'s log, [STARDATE]\n"
    "Enemy ships are closing on our shipyard. We hold the docks.\n",
    // 16..23: defenders' opening logs of races 0 to 7
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Velmari command has entrusted this shipyard to us.\n"
    "The [TEAM1_RACE_PLURAL] are coming; they will not pass.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Our orders are plain: the shipyard stands.\n"
    "Every dock lost is a fleet lost to the Trevask.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Sorelian Empire's shipyard will not fall to the [TEAM1_RACE_PLURAL].\n"
    "Guard the docks with your lives.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Pardan hands built these docks. Let the raiders come and learn\n"
    "what guards them.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Ketrel command asks us to hold the shipyard until relief arrives.\n"
    "We will hold it.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Thessk defend their birthing docks. The [TEAM1_RACE_PLURAL]\n"
    "shall find no weakness.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "QSV command expects this shipyard intact at the end of the day.\n"
    "So do our shareholders.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "This Vuldran shipyard is under our guns. No enemy\n"
    "ship comes near the docks and lives.\n",
    // 24..27: debriefs
    "Job well done. The enemy shipyard has been destroyed.\n\n",
    "Unfortunately, you were unsuccessful in your attempt to destroy the shipyard.\n\n",
    "Congratulations. You successfully defended the shipyard.\n\n",
    "Unfortunately, the enemy got the best of the shipyard. Live to fight another day.",
    // 28: spectate hint
    "Press 'T' to spectate.\n",
    // 29..33: the shipyard missions' level words
    SHIPYARD_LEVEL_WORDS,
    // 34
    "Forfeit\n\n",
    // 35..46: the shipyard missions' officer labels and ship announcements
    SHIPYARD_TEXTS_35_TO_46,
    // 47..49: a dock lost
    "Drydock destroyed.\n\n",
    "Drydock captured.\n\n",
    "Drydock disengaged.\n\n",
    // 50
    "Shipyard is no more.\n\n",
};

// Dividing the array's size by that of one pointer counts the entries after the macros expand, so
// the texts from SHIPYARD_LEVEL_WORDS and SHIPYARD_TEXTS_35_TO_46 are included. A const at
// namespace scope is private to its source file by default; extern makes it visible to the others.
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
// Stops the build when the total changes. A comma lost between two texts joins them into one
// string and leaves 50, and a shared macro that grows or shrinks is caught as well. Only the total
// is checked: two texts swapped, or one dropped and another added, still pass, so compare the
// index comments after an edit.
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 51, "the shipyard assault has 51 texts");

// The position is the variant number, and tForay05Mission::mGetLocationMask picks its terrain mask
// by the same number: 0 gives 63, 1 gives 4032 and 2 gives 0x3f000. Reorder the names and the
// masks together.
extern const char* const kMapVariantNames[] = {"Open Space", "Asteroid Space", "Nebula Space"};

extern const std::int32_t kMapVariantCount = sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]);
// A fourth name fails here first. It also needs its own entry in mGetLocationMask, where variant 3
// would otherwise get the mask for any terrain.
static_assert(sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]) == 3, "three map variants");

// Closes what MISSION_DATA_BEGIN opened; both arrays and both counts have to stay between the two.
MISSION_DATA_END
