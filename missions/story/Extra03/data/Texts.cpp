// Extra03's text table: 44 texts for the spec, the title and briefing, the log, the debriefs, the
// hail replies of the pirates and the guard ship, the level words, the design keys, the science
// remarks and the reports.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0, 1: mission name and the spec's second text
    "Extra03",
    "",
    // 2: title (not shown by the mission)
    "Bonus Pirate 2",
    // 3: briefing (not shown by the mission), with the map legend
    "Bonus Pirate 2\n"
    "Strange disturbances have been reported in an asteroid field near the Sigma Ulvia system. "
    "Travel there and find out what causes them. This is an intelligence mission: use no force "
    "unless you must, and learn what the ones you meet know.\n"
    "\n"
    "Green ship: your ship\n"
    "Red ships: Corsan cartel ships\n"
    "Yellow base: the spacedock\n"
    "Purple ship: the guard ship\n",
    // 4: the ship's log
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "\x09We are en route to an asteroid field near the Sigma Ulvia system, where something is said "
    "to be hiding.\n\n",
    // 5 to 9: debriefs of levels 0 to 4
    "Excellent work. You left no trace behind, and we now know what has been causing the "
    "disturbances.\n\nDismissed.\n\n",
    "The information you brought back helped us. The other pirates should have been destroyed as "
    "well, though.\n\nDismissed.\n\n",
    "",
    "Destroying ships on an intelligence mission before learning what their crews know was a bad "
    "mistake.\n\nDismissed.\n\n",
    "You are an embarassment to the [TEAM1_RACE_EMPIRE]!Dismissed.\n\n",
    // 10 to 12: labels (not shown by the mission)
    "Hail",
    "Hail",
    "Hail",
    // 13: the pirates' reply
    "Corsan Captain: You are not welcome here.\n\n"
    "[PLAYER_RANK] [PLAYER_NAME]: State your business in this field.\n\n"
    "Corsan Captain: My business is my own. Turn around while you still can.\n\n",
    // 14: the guard's warning; 15: the guard's surrender
    "Guard Captain: I will give my life to protect this spot. Leave now!\n\n",
    "Guard Captain: Enough! I surrender. The spacedock holds something on its way here, to help "
    "take over the planet.\n\n",
    // 16 to 21: level words
    "Astounding Victory!\n",
    "Victory!\n",
    "Draw.\n",
    "Defeat!\n",
    "Devastating Defeat!\n",
    "Disconnect.\n",
    // 22, 23: design keys of the player ship and the spacedock
    "V-CAI",
    "W-FRD",
    // 24 to 26: science remarks on a pirate, the spacedock and the guard ship
    "Science Officer: These [TEAM3_RACE_PLURAL] seem to be in our way. They are armed. Be careful!\n\n",
    "Science Officer: It is a [TEAM4_RACE] spacedock. The only one.\n\n",
    "Science Officer: I wonder why this vessel is guarding the spacedock?\n\n",
    // 27 to 31: pirate reports and both pirates gone
    "Weapons Officer: [TEAM3_RACE] ship neutralized.\n\n",
    "Weapons Officer: [TEAM3_RACE] ship destroyed.\n\n",
    "Weapons Officer: [TEAM3_RACE] ship captured.\n\n",
    "Weapons Officer: [TEAM3_RACE] ship disengaged.\n\n",
    "Weapons Officer: First [TEAM3_RACE] attack wave neutralized.\n\n",
    // 32 to 35: spacedock reports
    "Weapons Officer: Spacedock neutralized.\n\n",
    "Weapons Officer: Spacedock destroyed.\n\n",
    "Weapons Officer: Spacedock captured.\n\n",
    "Weapons Officer: Spacedock disengaged.\n\n",
    // 36 to 39: guard ship reports
    "Weapons Officer: [TEAM5_RACE] guard ship neutralized.\n\n",
    "Weapons Officer: [TEAM5_RACE] guard ship destroyed.\n\n",
    "Weapons Officer: [TEAM5_RACE] guard ship captured.\n\n",
    "Weapons Officer: [TEAM5_RACE] guard ship disengaged.\n\n",
    // 40 to 42: objective lines (not shown by the mission); 43: the player ship lost
    "All objectives complete\n",
    "Primary objective complete\n",
    "Secondary objective complete\n",
    "Mission failed.\n\n",
};
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 44, "Extra03 has 44 texts");

MISSION_DATA_END
