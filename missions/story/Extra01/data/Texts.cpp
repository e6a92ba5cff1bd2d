// Extra01's text table: 43 texts for the spec, the briefing and log, the debriefs, the hail menu,
// the level words, the design keys of the named ships, the science remarks and the reports.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0, 1: mission name and an empty text
    "Extra01",
    "",
    // 2: title, the spec's first text
    "Bonus Pirate 3",
    // 3: briefing, the spec's second text, with the legend of the ship colours
    "The Hit\n"
    "\n"
    "A gangster supership has been shaking down the Corsan fleets near the Ulvan homeworld. "
    "Both sides are fighting over the system right now, and neither will expect a third "
    "party. Destroy the supership and every pirate ship with it.\n"
    "\n"
    "Green ships: your squadron\n"
    "Red ships: the pirate fleet\n"
    "Yellow ship: the gangster supership\n",
    // 4: the ship's log
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "\tWe are entering the system. Long-range sensors show the gangsters locked in battle with "
    "the Corsans. The captain's orders are plain: take care of both of them.\n\n",
    // 5 to 9: debriefs of levels 0 to 4 (levels 1 to 3 have none)
    "Congratulations, [PLAYER_RANK]. The supership and the whole pirate fleet are gone, and the "
    "system is quiet at last.\n\n",
    "",
    "",
    "",
    "You have failed, and your squadron is lost. You are dismissed.\n\n",
    // 10, 11: hail label and its reply
    "Hail",
    "Communications Officer: I have opened all frequencies, [PLAYER_RANK]. There is only "
    "static.\n\n",
    // 12 to 17: level words
    "Astounding Victory!\n",
    "Victory!\n",
    "Draw.\n",
    "Defeat!\n",
    "Devastating Defeat!\n",
    "Disconnect.\n",
    // 18 to 22: design keys of the three player ships and of the supership, the planet's label
    "V-CAI",
    "V-NCL",
    "V-DDW",
    "M-INT",
    "PL5",
    // 23 to 25: science remarks on the pirates, the supership and the planet
    "Science Officer: Corsan pirate ships. Fast, well armed and without mercy.\n\n",
    "Science Officer: The gangsters' supership. Her shields are stronger than anything the "
    "Corsans field.\n\n",
    "Science Officer: Ulvia, the Ulvan homeworld. We have visited it before.\n\n",
    // 26 to 38: reports per role: neutralized, destroyed, captured, disengaged, and a group line
    "Weapons Officer: Pirate ship neutralized.\n\n",
    "Weapons Officer: Pirate ship destroyed.\n\n",
    "Weapons Officer: Pirate ship captured.\n\n",
    "Weapons Officer: Pirate ship disengaged.\n\n",
    "Weapons Officer: All pirate ships neutralized.\n\n",
    "Weapons Officer: Gangster supership neutralized.\n\n",
    "Weapons Officer: Gangster supership destroyed.\n\n",
    "Weapons Officer: Gangster supership captured.\n\n",
    "Weapons Officer: Gangster supership disengaged.\n\n",
    "Weapons Officer: Ulvan planet neutralized.\n\n",
    "Weapons Officer: Ulvan planet destroyed.\n\n",
    "Weapons Officer: Ulvan planet captured.\n\n",
    "Weapons Officer: Ulvan planet disengaged.\n\n",
    // 39 to 42: objective lines and the failure text
    "All objectives complete\n",
    "Primary objective complete\n",
    "Secondary objective complete\n",
    "Mission failed.\n\n",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 43, "Extra01 has 43 texts");

MISSION_DATA_END
