// Saga02's text table: 35 texts for the spec, the briefing and log, the debriefs, the level words,
// the science remarks and the reports.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0, 1: mission name and the spec's second text
    "Saga02",
    "",
    // 2: title
    "Man For Hire",
    // 3: briefing, with the objectives block first
    ">OBJECTIVES\n"
    "(1): Neutralize all enemy escorts\n"
    "(2): Capture the convoy freighters\n"
    "\n"
    "<"
    "The Trevasks have hired you for a quiet piece of work. A Velmari convoy is on its way to "
    "re-supply the colony the Trevasks have their eyes on, and they would rather it never "
    "arrived.\n"
    "\n"
    "Deal with the escorts, then stop the freighters before they reach the colony. Whatever you "
    "take intact is yours to sell.\n",
    // 4: the ship's log
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "\tLong range sensors have detected the convoy. We are to stop its escorts and take the "
    "freighters before they make the colony.\n\n",
    // 5 to 9: debriefs of levels 0 to 4
    "Perfect. The convoy is ours and not one escort got away. The Trevasks are delighted.\n\n",
    "You got the convoy, but not all of its escorts. The Velmari will know who did this.\n\n",
    "Some of the convoy got through, but some is better than none.\n\n",
    "Not one freighter stopped. A chance like that comes once in a million.\n\n",
    "Pathetic.\n\nJust pathetic.\n\n",
    // 10 to 15: level words
    "Astounding Victory!\n",
    "Victory!\n",
    "Draw.\n",
    "Defeat!\n",
    "Devastating Defeat!\n",
    "Disconnect.\n",
    // 16 to 18: science remarks on an escort, a freighter and the colony
    "Science Officer: An escort warship, shields up and weapons hot. It is prepared for "
    "battle.\n\n",
    "Science Officer: That is one of our targets. Its holds are full of supplies for the "
    "colony.\n\n",
    "Science Officer: The colony planet. Its troops are waiting for those supplies.\n\n",
    // 19 to 22: escort reports
    "Weapons Officer: Escort neutralized.\n\n",
    "Weapons Officer: Escort destroyed.\n\n",
    "Weapons Officer: Escort captured.\n\n",
    "Weapons Officer: Escort disengaged.\n\n",
    // 23 to 26: freighter reports
    "Security Officer: Freighter neutralized.\n\n",
    "Security Officer: Freighter destroyed.\n\n",
    "Security Officer: Freighter captured.\n\n",
    "Security Officer: Freighter disengaged.\n\n",
    // 27 to 30: colony reports
    "Weapons Officer: Colony neutralized.\n\n",
    "Weapons Officer: Colony destroyed.\n\n",
    "Weapons Officer: Colony captured.\n\n",
    "Weapons Officer: Colony disengaged.\n\n",
    // 31 to 34: objective lines and the failure text
    "All objectives complete\n",
    "Primary objective complete\n",
    "Secondary objective complete\n",
    "Mission failed\n\n",
};
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 35, "Saga02 has 35 texts");

MISSION_DATA_END
