// Saga06's text table: 40 texts for the spec, the briefing and log, the debriefs, the allies' hail
// menu, the level words, the science remarks and the reports.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0, 1: mission name and the spec's second text
    "Saga06",
    "",
    // 2: title
    "To Hell And Back",
    // 3: briefing, with the objectives block first, then the map legend
    ">OBJECTIVES\n"
    "(1): Neutralize the base station\n"
    "(2): Neutralize all enemy ships surrounding the base station\n"
    "\n"
    "<"
    "Payback. When our people lay ill, the QSV refused us passage to the only world that could "
    "have cured them. They will learn what that refusal costs.\n"
    "\n"
    "You lead a team of three allied ships against the QSV base station in this sector. Destroy "
    "it, and the ships that guard it if you can.\n"
    "\n"
    "Green ship: your ship\n"
    "Red ships: the QSV resistance\n"
    "Red base: the QSV base station\n"
    "Blue ships: your allies\n",
    // 4: the ship's log
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "\tThe insensitive QSV will pay for what they did. Taking out their base station will be a "
    "huge blow to them.\n\n",
    // 5 to 9: debriefs of levels 0 to 4
    "The base station and every one of its guards are gone. The QSV will remember this day.\n\n",
    "The base station is gone, but not all of its support ships. Still, the blow has landed.\n\n",
    "You came back alive, but without honour. The base station still stands.\n\n",
    "You took the base station, at the cost of your ship.\n\n",
    "You are a disgrace to the [TEAM1_EMPIRE].  Pack your bags!\n\n",
    // 10, 11: hail labels
    "Hail",
    "Attack Base",
    // 12, 13: an ally's greetings
    "Allied Officer: Howdy!\n\n",
    "Allied Officer: Once this is job is done, you want to go play some cards?\n\n",
    // 14: the ally takes the order to attack the base
    "Allied Officer: Orders acknowledged.\n\n",
    // 15 to 20: level words
    "Astounding Victory!\n",
    "Victory!\n",
    "Draw.\n",
    "Defeat!\n",
    "Devastating Defeat!\n",
    "Disconnect.\n",
    // 21 to 23: science remarks on an ally, a QSV warship and the base station
    "Science Officer: An ally, working with us against the QSV base.\n\n",
    "Science Officer: A QSV warship, one of the base station's guards.\n\n",
    "Science Officer: This is our primary target.  Let's take this base out.\n\n",
    // 24 to 27: ally reports
    "Security Officer: Ally has been neutralized.\n\n",
    "Security Officer: Ally has been destroyed.\n\n",
    "Security Officer: Ally has been captured.\n\n",
    "Security Officer: Ally has been disengaged.\n\n",
    // 28 to 31: escort reports
    "Weapons Officer: Enemy has been neutralized.\n\n",
    "Weapons Officer: Enemy has been destroyed.\n\n",
    "Weapons Officer: Enemy has been captured.\n\n",
    "Weapons Officer: Enemy has been disengaged.\n\n",
    // 32 to 35: base station reports
    "Weapons Officer: Base has been neutralized.\n\n",
    "Weapons Officer: Base destroyed.\n\n",
    "Weapons Officer: Base captured.\n\n",
    "Weapons Officer: Base disengaged.\n\n",
    // 36 to 39: objective lines and the failure text
    "All objectives complete\n",
    "Primary objective complete\n",
    "Secondary objective complete\n",
    "Mission failed\n\n",
};
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 40, "Saga06 has 40 texts");

MISSION_DATA_END
