// The convoy raid's text table: 44 texts, shown by the convoy's teams and victory states by index;
// and the names of its four maps.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

#include <cstdint>

// Holds the mission's wording and map names as constant tables, with no logic of its own. Other
// code picks a text by its position, so the order is a contract: the mission's tables use 2 and 3
// for the briefings and 40 and 41 for the titles, and the debriefs are found by adding the level
// to 29 for raiders or 34 for the escort. An escort that loses one freighter of four is rated
// level 1 and so reads text 35. New texts belong at the end, since one put in the middle shifts
// those after it.
MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Foray04",
    // 1: record title
    "><A convoy has been intercepted in space.",
    // 2: raid briefing
    ">Destroy the enemy freighters and disengage.<\n"
    "[PLAYER_RANK] [PLAYER_NAME],\n"
    "We have caught an enemy convoy in open space. Destroy as many of its\n"
    "freighters as you can, then disengage before their escort regroups.\n"
    "Dismissed.\n"
    "\n"
    "Legend:\n"
    "Your ship is shown green, the [TEAM5_RACE] convoy red.\n",
    // 3: escort briefing
    ">Defend your freighters from the raiding party.<\n"
    "[PLAYER_RANK] [PLAYER_NAME],\n"
    "Raiders have found our convoy. The freighters carry vital cargo for the\n"
    "front: protect them until they reach their exit.\n"
    "Dismissed.\n"
    "\n"
    "Legend:\n"
    "Your ship is shown green, the enemy threat to the convoy red.\n",
    // 4..11: raiders' opening logs of races 0, 1, 2, 3, 5, 7, 4, 6
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Velmari command has ordered us to strike the enemy convoy.\n"
    "Every freighter that dies here is a shipment the front never sees.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Trevask intelligence was right: the convoy is here, lightly escorted.\n"
    "The Trevask take what the enemy cannot protect.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "For the Sorelian Empire! The convoy lies open before us.\n"
    "Let none of its freighters reach home.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Pardan hunt the convoy. The freighters are slow prey.\n"
    "Mind the escort, and the freighters that may not be freighters.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Thessk have sighted the convoy. Its freighters will be consumed.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Vuldrans deny the enemy its supplies. Strike the convoy now.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Ketrel command has approved the raid. Cut the convoy's supply line\n"
    "and withdraw before reinforcements come.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "QSV command pays by the freighter. The convoy is in sight.\n",
    // 12..19: escort's opening logs of races 0, 1, 2, 3, 5, 7, 4, 6
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Velmari command trusts us with this convoy. Raiders are on the scope.\n"
    "The freighters come first.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Raiders inbound. Trevask command orders: the convoy reaches its exit intact.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Sorelian Empire's cargo will not fall to raiders. Close on the freighters.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Pardan guard what is theirs. Let the raiders come to the convoy.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "The Thessk protect their convoy. The raiders shall not feed on it.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "This Vuldran convoy is under attack. Hold them off the freighters.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "Ketrel supplies ride in these freighters. Defend the convoy.\n",
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "QSV command insured this convoy. Keep the raiders off it.\n",
    // 20..22: the escort's notices
    "They have destroyed one of our freighters [PLAYER_RANK] [PLAYER_NAME]",
    "[PLAYER_RANK] three of our freighters have been destroyed!",
    "All the Freighters have been destroyed [PLAYER_RANK]!  We should disengage.",
    // 23..25: the raiders' notices
    "[PLAYER_RANK] we have destroyed one of the [TEAM5_RACE] freighters",
    "We have destroyed three of their freighters [PLAYER_RANK]",
    "We have destroyed all the freighters.  We have accomplished our mission [PLAYER_RANK]",
    // 26
    "Science Officer: The freighter exploded upon capture [PLAYER_RANK].",
    // 27, 28
    "Your team has disengaged.\nUse 'T' to view other players...",
    "All your ships have been destroyed!\nUse 'T' to view other players...",
    // 29..33: raiders' debriefs of levels 0 to 4
    "Astounding Victory\n\nThe convoy was wiped out: not one freighter got away.\n\nDismissed.",
    "Victory\n\nMost of the convoy's freighters were destroyed.\n\nDismissed.",
    "Draw\n\nSome of the convoy's freighters were destroyed, the rest got away.\n\nDismissed.",
    "Defeat\n\nOnly one freighter was destroyed; the convoy got through.\n\nDismissed.",
    "Devastating Defeat",
    // 34..38: escort's debriefs of levels 0 to 4
    "Astounding Victory\n\nEvery freighter of the convoy was brought through.\n\nDismissed.",
    "Victory\n\nThe convoy got through with the loss of a single freighter.\n\nDismissed.",
    "Draw\n\nSome freighters were brought through, the rest were lost.\n\nDismissed.",
    "Defeat\n\nMost of the convoy's freighters were lost.\n\nDismissed.",
    "Devastating Defeat",
    // 39
    "Forfeit\n\n",
    // 40, 41: the side titles
    "Convoy Raid",
    "Convoy Escort",
    // 42, 43
    "Beginning Scan...",
    "You have died.",
};

// The division works only here, where the array's full size is known; a file that sees just an
// extern declaration without bounds cannot use sizeof on it and needs this count. The word extern
// is required because a const at namespace scope is otherwise private to its file.
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
// Guards against a dropped comma: neighbouring string literals are joined by the compiler, so two
// texts would silently become one and the later ones would move down by one. The check sees only
// the total, not the order. Swapping two texts passes, and so does adding one while losing
// another. The opening logs need particular care, as their races run 0, 1, 2, 3, 5, 7, 4, 6: race
// 4 of the raiders is text 10, not 8, and race 4 of the escort is text 18.
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 44, "the convoy raid has 44 texts");

// Four names for the four variants, 0 to 3, that have a terrain mask of their own in
// mGetLocationMask. A fifth map would need a mask there as well, or its variant would fall back to
// the mask for any terrain.
extern const char* const kMapVariantNames[] = {
    "Convoy Raid Map",
    "Convoy Raid Map -- Asteroids",
    "Convoy Raid Map -- Nebula",
    "Convoy Raid Map -- BlackHole",
};

// Taken from the array itself, so the exported count follows when a name is added or removed.
extern const std::int32_t kMapVariantCount = sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]);
// Stops the build when the number of names changes, a reminder to bring the terrain masks of the
// mission class into line.
static_assert(sizeof(kMapVariantNames) / sizeof(kMapVariantNames[0]) == 4, "four map variants");

// Closes what MISSION_DATA_BEGIN opened; further tables and their counts go above this line, with
// the others.
MISSION_DATA_END
